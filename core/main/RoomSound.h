#pragma once
// Plays a store's sound clip through its room's sound player (the scene
// initialiser's), or the first one in the loaded scenes when the room has none.
// Nothing plays for a clip that is not set.
#include "platform/audio/AudioOutput.h"

namespace EG {

class EscGameMain;

void PlayRoomSound(const EscGameMain* room, const Platform::AudioClip& clip);

}  // namespace EG
