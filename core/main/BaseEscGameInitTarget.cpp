/*
 * Stores the room's root once, runs the derived DoInit, and offers shortcuts that reach the root's
 * parts and give null while there is no root.
 */
#include "core/main/BaseEscGameInitTarget.h"

#include "app/scene/BaseSceneInitTarget.h"
#include "core/main/EscGameMain.h"

namespace EG {

void BaseEscGameInitTarget::Init(EscGameMain* root) {
    if (initOnce) return;
    // Set before DoInit, so an Init call coming back from inside it returns at once. Later calls
    // are ignored even with a different root.
    initOnce = true;
    // Must precede DoInit, which can then already use the getters below.
    egMain = root;
    DoInit();
}

Ember::BaseAudio* BaseEscGameInitTarget::GetAudio() const { return egMain ? egMain->GetAudio() : nullptr; }
Ember::BaseLocalizer* BaseEscGameInitTarget::GetLocalizer() const { return egMain ? egMain->GetLocalizer() : nullptr; }
Ember::SceneToucher* BaseEscGameInitTarget::GetSceneToucher() const {
    return egMain ? egMain->GetSceneToucher() : nullptr;
}
GameToucher* BaseEscGameInitTarget::GetGameToucher() const { return egMain ? egMain->GetGameToucher() : nullptr; }
FlagMain* BaseEscGameInitTarget::GetFlagMain() const { return egMain ? egMain->GetFlagMain() : nullptr; }
ViewMain* BaseEscGameInitTarget::GetViewMain() const { return egMain ? egMain->GetViewMain() : nullptr; }
ItemMain* BaseEscGameInitTarget::GetItemMain() const { return egMain ? egMain->GetItemMain() : nullptr; }
MessageMain* BaseEscGameInitTarget::GetMessageMain() const { return egMain ? egMain->GetMessageMain() : nullptr; }

}  // namespace EG
