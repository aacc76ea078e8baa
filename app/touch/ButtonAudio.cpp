#include "app/touch/ButtonAudio.h"

namespace Ember {

void ButtonAudio::PlayOwn(AudioID& sound) {
    if (sound.IsNone()) return;
    sound.SetAudio(GetAudio());  // the scene's audio component, fetched again each time
    sound.Play();
}

}  // namespace Ember
