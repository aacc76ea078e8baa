#pragma once
// One winder of a wall rack that slides along a rail of five stops: its trigger moves
// the rack one stop left or right. Two of them (L and R) sit on the rack's object;
// the stop lives in a text flag, and a lock on the rack refuses the winders. A move
// runs the rack's post effects (GimmickPost), so that what the stops open can follow.
#include <memory>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "platform/content/EnumNames.h"

namespace Ember {
class ETButton;
}

namespace Quince {

enum class MoveType { L = 0, R = 1 };

class WallRackGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<WallRackGimmick>& type);

    static constexpr int kLastStop = 4;
    static constexpr float kStopDistance = 70;
    // The local x of a stop: stops 0 to 4 at -140, -70, 0, 70, 140.
    static float StopX(int stop) { return kStopDistance * stop - 2 * kStopDistance; }

    // One stop in moveType's direction unless the rack is at the end of the rail; after
    // a move the post effects run.
    void TouchTrigger();
    // Places the rack at its stop (y and z kept).
    void Sync() override;
    // The stop in the flag; -1 (logged once) when it is no stop of the rail.
    int Stop() const;

    // Content fields.
    MoveType moveType = MoveType::L;
    Ember::ETButton* trigger = nullptr;
    EG::FlagID wallRackFlag = EG::FlagID::CreateString();
    Ember::AudioID moveAudioID;
    std::shared_ptr<const Ember::ScriptableTextData> moveMessage;

protected:
    void DoInit() override;

private:
    mutable bool reportedStop_ = false;
};

}  // namespace Quince

TWOROOMS_ENUM_NAMES(Quince::MoveType, {"L", Quince::MoveType::L}, {"R", Quince::MoveType::R})
