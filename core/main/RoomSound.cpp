/*
 * Wraps the clip in a temporary AudioID, gives it the room's player or null, and plays it.
 */
#include "core/main/RoomSound.h"

#include "app/audio/AudioID.h"
#include "core/main/EscGameMain.h"

namespace EG {

void PlayRoomSound(const EscGameMain* room, const Platform::AudioClip& clip) {
    if (!clip.IsSet()) return;
    Ember::AudioID sound;
    sound.clip = clip;
    sound.SetAudio(room ? room->GetAudio() : nullptr);
    sound.Play();
}

}  // namespace EG
