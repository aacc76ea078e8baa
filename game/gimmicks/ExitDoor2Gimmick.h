#pragma once
// The heavy exit door of room 2: only the second character with the energy drink
// inside her pushes it open. Content binds the door's touch to TouchDoor and what
// follows the door movie (the end of the game) to the movie's events. Opening moves
// the room to the open-door view, which is saved before the movie starts: a room
// found standing there has begun its escape, and its first entry opens the door again
// (RoomSceneInit), so a game left during the door movie, the ending or after it goes on
// into the ending.
#include <memory>

#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/views/ViewID.h"

namespace EG {
class BaseMovieGimmick;
}

namespace Quince {

class ExMessageUI;

class ExitDoor2Gimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<ExitDoor2Gimmick>& type);

    static constexpr const char* kOpenEquipment = "EnergyDrink";

    // Opens the door (no more room switching, the exit view, the door movie, the open
    // line and the message screen's door-open mode), or shows the refusal.
    void TouchDoor();
    // The door swings open, whoever pushed it: the opening branch of TouchDoor.
    void OpenDoor();
    // The room stands at the open door (the saved state of an escape that has begun).
    bool EscapeHasBegun() const;
    void Sync() override {}

    // Content fields.
    EG::FlagID player2EquipFlagID = EG::FlagID::CreateString();
    EG::ViewID exitViewID = EG::ViewID::Create();
    EG::BaseMovieGimmick* doorOpenMovieGimmick = nullptr;
    Platform::SceneObject* roomSwitchBtn = nullptr;
    std::shared_ptr<const Ember::ScriptableTextData> openMessage;
    std::shared_ptr<const Ember::ScriptableTextData> notOpenMessage;
    ExMessageUI* messageUI = nullptr;

protected:
    void DoInit() override;
};

}  // namespace Quince
