#pragma once
// Content-set press sounds of a button: one on pointer down, one on click. Either may
// be left out (no sound at all).
#include "app/audio/AudioID.h"
#include "app/touch/BaseTouchAudio.h"

namespace Ember {

class ButtonAudio : public BaseTouchAudio {
public:
    static void Describe(Platform::TypeBuilder<ButtonAudio>& type);

    void PlayPushAudio() override { PlayOwn(pushAudio); }
    void PlayReleaseAudio() override { PlayOwn(releaseAudio); }

    AudioID pushAudio;
    AudioID releaseAudio;

protected:
    void DoInit() override {}

private:
    void PlayOwn(AudioID& sound);
};

}  // namespace Ember
