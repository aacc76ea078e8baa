// Every scenario command of the app layer's part of the test kit.
#include "testkit/app/AppTestkit.h"

namespace Ember {

void RegisterAppTestkit() {
    RegisterAudioScenarioCommands();
    RegisterAdScenarioChecks();
}

}  // namespace Ember
