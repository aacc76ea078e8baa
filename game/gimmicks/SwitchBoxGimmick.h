#pragma once
// The ten-switch box: after each entry content calls Match; four letters that spell
// the word once the refrigerator door is unlocked open the box, any other four clear
// the entry, reset the switch flags and, half a second later, flip the switches back.
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/groups/FlagEqualListGroup.h"

namespace Platform {
class Sequence;
}
namespace EG {
class SwapGimmick;
}

namespace Quince {

class SwitchBoxGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<SwitchBoxGimmick>& type);

    static constexpr const char* kCode = "OPEN";
    static constexpr size_t kEntryLength = 4;
    static constexpr float kResetDelay = 0.5f;

    void Match();
    void Sync() override {}
    // Letters of the entry (UTF-8 characters, not bytes).
    static size_t LetterCount(const std::string& text);

    // Content fields.
    EG::FlagID inputFlag = EG::FlagID::CreateString();
    EG::FlagID unlockRefrigeratorDoorFlag = EG::FlagID::CreateBool();
    EG::FlagID unlockFlag = EG::FlagID::CreateBool();
    Ember::AudioID unlockAudio;
    Ember::AudioID resetAudioID;
    Platform::SceneObject* unlockSyncObj = nullptr;
    EG::FlagEqualListGroup switchDefaultFlags{"Default Flags"};
    std::vector<EG::SwapGimmick*> switcheOffs;
    std::shared_ptr<const Ember::ScriptableTextData> unlockMessage;

protected:
    void DoInit() override;

private:
    void Reset();

    std::shared_ptr<Platform::Sequence> seq;
};

}  // namespace Quince
