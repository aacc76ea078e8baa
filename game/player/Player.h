#pragma once
// The character standing in a room. Touched with a wearable item selected, it puts the
// item on (one piece at a time, kept in its equipment flag, so saved and shared with
// the other room); touched again, it takes it off and gives it back; touched with
// nothing selected, it opens the room's hint window. RoomSceneInit calls Init.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform
namespace Ember {
class BaseAudio;
struct ScriptableTextData;
}  // namespace Ember
namespace EG {
class EscGameMain;
class HintMain;
class ItemMain;
class MessageMain;
}  // namespace EG

namespace Quince {

class PlayerAnimation;

// The looks: entry 0 plain, 1 to 4 wearing the wearables in kWearables order, the last
// entry refusing; exactly one is active. The first character (equipment flag
// "Player1Equipment") never takes the energy drink; the drink, once taken, stays.
class Player : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<Player>& type);

    static constexpr std::array<const char*, 4> kWearables{"Glass", "RainCoat", "BannyHat", "EnergyDrink"};
    static constexpr const char* kFirstPlayerFlag = "Player1Equipment";
    // Seconds the refusing look stays before the worn look returns.
    static constexpr float kRefuseTime = 1.375f;

    void Init(EG::EscGameMain* main);
    // Shows the look that matches the equipment flag.
    void SwitchEquipment();
    // The character's touch action.
    void TouchPlayer();

    EG::ItemMain* iMain() const;
    EG::HintMain* hMain() const;
    EG::MessageMain* mMain() const;
    // 0 to 3 for a wearable id, -1 for anything else.
    static int WearableIndex(const std::string& itemID);

    // Content fields.
    Ember::BaseAudio* audio = nullptr;
    PlayerAnimation* playerAnimation = nullptr;
    std::vector<Platform::SceneObject*> playerEquipments;
    EG::FlagID playerEquipmentFlagID = EG::FlagID::CreateString();
    std::vector<Ember::AudioID> equipmentAudioIDs;                                       // in kWearables order
    std::vector<std::shared_ptr<const Ember::ScriptableTextData>> equipmentMessages;  // in kWearables order
    EG::FlagID attachPencilInSketchBookFlag = EG::FlagID::CreateBool();

    // The pending return from the refusing look; null or ended when none.
    std::shared_ptr<Platform::Sequence> refuseSeq;
    EG::EscGameMain* egMain = nullptr;

private:
    void PutOn(const std::string& itemID);
    void Refuse();
    void TakeOff(const std::string& worn);
    void OpenHints();
    void PlayEquipmentSound(int index) const;
    void HideLooks();
    void ShowLook(size_t index);
    void LogOnce(bool& logged, const std::string& note) const;

    bool loggedNoLooks_ = false;
    bool loggedMissingLook_ = false;
    bool loggedNoHints_ = false;
    bool loggedNoGame_ = false;
    mutable bool loggedMissingSound_ = false;
};

}  // namespace Quince
