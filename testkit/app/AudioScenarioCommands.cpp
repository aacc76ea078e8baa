// The scenario command that checks sounds: expect-sound <control id> passes when a
// sound of that id started since the previous expect-sound.
#include <algorithm>

#include "app/audio/Audio.h"
#include "testkit/app/AppTestkit.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Ember {
namespace {

bool ExpectSound(Platform::ScenarioRunner&, const Platform::ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 2) {
        failure = "usage: expect-sound <sound id>";
        return false;
    }
    std::vector<std::string> started = Audio::Started();
    Audio::ClearStarted();
    if (std::find(started.begin(), started.end(), line.args[1]) != started.end()) return true;
    std::string found;
    for (const std::string& id : started) found += (found.empty() ? "" : ", ") + id;
    failure = "expected sound " + line.args[1] + " to have started, found " + (found.empty() ? "none" : found);
    return false;
}

}  // namespace

void RegisterAudioScenarioCommands() {
    Platform::ScenarioRunner::Register("expect-sound", ExpectSound);
}

}  // namespace Ember
