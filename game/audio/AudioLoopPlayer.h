#pragma once
// Plays one looping sound of a room (a humming machine, running water) under its own
// control id through the audio component that content names; gimmicks start and stop it.
#include <string>

#include "app/audio/AudioID.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {
class Audio;
}

namespace Quince {

class AudioLoopPlayer : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<AudioLoopPlayer>& type);

    void PlayLoop();
    void StopLoop();

    Ember::Audio* audio = nullptr;
    Ember::AudioID loopAudioID;
    std::string loopID = "loop";
};

}  // namespace Quince
