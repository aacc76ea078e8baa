#pragma once
// The sign board by the garden gate: looking at it in the bunny hat plays the gate
// movie once (a rabbit lets the cat in, the view goes back, the gate swings open),
// after which the fence is open and its view leads into the garden.
#include <memory>

#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/views/ViewID.h"

namespace EG {
class BaseMovieGimmick;
}

namespace Quince {

class FenceGimmick;

class SignBoardGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<SignBoardGimmick>& type);

    static constexpr const char* kRabbitEquipment = "BannyHat";

    // On the sign board's view, fence closed, the first character in the bunny hat:
    // the two movies, then the fence opens.
    void Sync() override;

    // Content fields.
    EG::FlagID openFenceFlagID = EG::FlagID::CreateBool();
    EG::FlagID player1EquipFlagID = EG::FlagID::CreateString();
    EG::ViewID signBoardViewID = EG::ViewID::Create();
    EG::BaseMovieGimmick* openFanceMovie = nullptr;
    EG::BaseMovieGimmick* openFanceMovie2 = nullptr;
    FenceGimmick* fenceGimmick = nullptr;
    std::shared_ptr<const Ember::ScriptableTextData> rabbitMessage;

protected:
    void DoInit() override;

private:
    // From the start of the first movie to the end of the second: a sync meanwhile
    // does not start the movies a second time.
    bool playing_ = false;
};

}  // namespace Quince
