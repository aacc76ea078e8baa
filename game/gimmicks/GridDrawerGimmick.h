#pragma once
// The 5 x 5 drawer cabinet: opening a drawer closes the others, the cabinet keeps the
// letters of the last four drawers opened, and the right word with both clue cards
// found springs the centre drawer open. Initialised with the room's gimmicks; the
// drawers' own swaps call it.
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"

namespace Platform {
class Sequence;
}
namespace EG {
class SwapGimmick;
}

namespace Quince {

class GridDrawerGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<GridDrawerGimmick>& type);

    static constexpr int kDoorCount = 25;
    static constexpr int kCenterDoor = 12;
    static constexpr size_t kRecordLength = 4;
    static constexpr const char* kCode = "IOBX";
    static constexpr float kOpenCenterDelay = 0.5f;  // seconds from the sound to the open drawer

    // The letter of drawer index (rows of five, A to X around the centre); empty for the
    // centre and for indexes outside the cabinet.
    static std::string DrawerLetter(int index);

    // Every drawer back to its default (closed) side.
    void CloseAllDoor();
    // Records the letter of a drawer just opened and checks the word.
    void OpenDoor(const std::string& pos);
    // Holds the room still, plays the sound, and 0.5 s later shows only the centre open.
    void OpenCenterDoorMovie();
    // The drawers keep their own state through their swaps.
    void Sync() override {}

    // Content fields: the closed side's swap of each drawer, in row order.
    std::vector<EG::SwapGimmick*> doors;
    EG::FlagID inputGridDrawerFlag = EG::FlagID::CreateString();
    EG::FlagID unlockGridDrawerFlag = EG::FlagID::CreateBool();
    EG::FlagID getBingoCardFlag = EG::FlagID::CreateBool();
    EG::FlagID scratchCardFlag = EG::FlagID::CreateBool();
    Ember::AudioID unlockAudio;

protected:
    void DoInit() override;

private:
    std::shared_ptr<Platform::Sequence> seq;
};

}  // namespace Quince
