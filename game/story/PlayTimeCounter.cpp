/*
 * Gathers unscaled frame time in pending_ and moves it in whole seconds to the slot that Awake
 * remembered.
 */
#include "game/story/PlayTimeCounter.h"

#include "app/slots/SlotPlayerData.h"
#include "core/main/GameDefaults.h"
#include "platform/engine/Engine.h"

namespace Quince {

void PlayTimeCounter::Awake() { slot_ = EG::GameDefaults::SaveSlotNo(); }

void PlayTimeCounter::Update(float) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    pending_ += engine->GetClock().UnscaledDeltaTime();
    if (pending_ >= kWriteEverySeconds) Flush();
}

void PlayTimeCounter::Flush() {
    // The cast drops the fraction: 10.4 pending writes 10 and keeps 0.4.
    const int seconds = static_cast<int>(pending_);
    // When OnDisable has already flushed, a following OnDestroy finds less than one second and
    // writes nothing.
    if (seconds <= 0) return;
    pending_ -= seconds;
    if (Platform::Engine* engine = Platform::Engine::Get())
        Ember::SlotPlayerData(engine->Files()).AddPlayTime(slot_, seconds);
}

}  // namespace Quince
