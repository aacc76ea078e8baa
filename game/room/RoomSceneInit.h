#pragma once
// The initialiser of a room scene ("Room1Scene", "Room2Scene"), each a complete
// escape game of its own. Inside the host scene it gives up its own camera, starts
// hidden when it is room 2 (whose records live in slot N + 2), hands every flag write
// to the other room, and plays the room's entry, switch and lamp-on animations; room
// content calls StartRoomLampOnAnim and FinishGame. GameSceneInit drives the switches.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/audio/AudioID.h"
#include "app/save/SaveGraph.h"
#include "app/scene/BaseSceneInit.h"
#include "core/flags/FlagID.h"

namespace Platform {
class Canvas;
class Group;
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform
namespace Ember {
class BgmPlayer;
class ETButton;
class Modal;
struct ScriptableTextData;
}  // namespace Ember
namespace EG {
class EscGameMain;
}

namespace Quince {

class GameConfig;
class GameMenu;
class GameSceneInit;
class GameTips;
class ExitDoor2Gimmick;
class Player;
class RoomSceneResizer;
class SceneCamera;

class RoomSceneInit : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<RoomSceneInit>& type);

    // The preference key of the once-only tips.
    static constexpr const char* SHOW_TIPS = "ShowTips";

    // Timings of the first entry, the room switch and the lamp-on sequence, in seconds.
    static constexpr float kEnterCoverTime = 1.0f;
    static constexpr float kEnterFadeTime = 1.0f;
    static constexpr float kEnterSettleTime = 0.5f;
    static constexpr float kExitSqueezeTime = 0.2f;
    static constexpr float kEnterWaitTime = 0.3f;
    static constexpr float kEnterWidenTime = 0.5f;
    static constexpr float kLampSwitchDelay = 0.5f;
    static constexpr float kLampOnDelay = 1.0f;
    static constexpr float kLampMessageDelay = 0.5f;

    // The second room keeps its records in the slot of the game plus this offset.
    static constexpr int32_t kSecondRoomSlotOffset = 2;
    // The slot of the game that a room's slot belongs to: the first room's slot
    // itself, or the slot the second room's was made from.
    static int32_t GameSlotOf(int32_t roomSlot) {
        return roomSlot > kSecondRoomSlotOffset ? roomSlot - kSecondRoomSlotOffset : roomSlot;
    }

    // True from the start of the lamp-on sequence until the entering room has written
    // the lamp flags (shared by both rooms).
    static inline bool onRoomLampOn = false;

    bool RoomIsActive() const { return roomIsActive; }
    bool IsRoom1Scene() const;

    // The flag store's after-write action: hands this room's dictionary on.
    void SyncFlagData();
    // Makes this room's flag store hold that very dictionary (saved, not echoed).
    void SyncFlagData2(std::shared_ptr<Ember::FlagDictionary> flags);

    // The first entry of the game: the black covers fade out, then the room starts.
    void EnterScene();
    // The room stands at the open exit door: the game was left during the escape, the
    // ending or after it. The first entry then shows this room and opens the door
    // again, and the game goes on into the ending; the other room stays hidden.
    bool HasBegunEscape() const;
    void EnterEscape();
    void StayHidden();
    // The room switch: the leaving room closes sideways, the entering one opens.
    void EnterRoom();
    void ExitRoom();
    void EnableScene();
    void DisableScene();

    // Called by room content.
    void StartRoomLampOnAnim();
    void FinishGame();
    // The home dialog's confirmation.
    void ExitToTitle();

    void TouchRoomSwitchBtn();
    void ShowInitMessage();
    void ShowTipsOnce();
    void ShowAdNetBanner();
    void HideAdNetBanner();

    EG::EscGameMain* GetEGMain() const { return egMain; }
    GameSceneInit* GetGameScene() const { return gameScene; }

    // Content fields.
    EG::EscGameMain* egMain = nullptr;
    GameConfig* gameConfig = nullptr;
    GameTips* gameTips = nullptr;
    GameMenu* gameMenu = nullptr;
    SceneCamera* mainCamera = nullptr;
    Platform::SceneObject* eventSystems = nullptr;
    Platform::SceneObject* escGameRoot = nullptr;
    Platform::SceneObject* menu = nullptr;
    Platform::SceneObject* mainViewer = nullptr;
    Ember::ETButton* roomSwitchBtn = nullptr;
    std::shared_ptr<const Ember::ScriptableTextData> roomLampOnMessage;
    EG::FlagID firstRoom2LampOnFlag = EG::FlagID::CreateBoolNullable();
    EG::FlagID room2LampOnFlag = EG::FlagID::CreateBoolNullable();
    Ember::AudioID roomLampOnAudio;
    Ember::BgmPlayer* roomBgm = nullptr;  // the room's music: plays while the room is shown
    Player* player = nullptr;
    Ember::Modal* homeModal = nullptr;
    Platform::Group* fadeBlack = nullptr;
    Platform::Group* loadingBlack = nullptr;
    RoomSceneResizer* resizer = nullptr;
    Platform::Canvas* sceneCanvas = nullptr;

protected:
    void DoInit() override;

private:
    // Inside the host scene: the host's camera replaces the room's own.
    void UseHostCamera();
    // A new game started without the title has no slot N yet: room 1 makes it.
    void MakeFirstSlot();
    // Room 2 keeps its records in slot N + 2; a new game creates that slot.
    void MoveToSecondSlot();
    // The two flag stores of a game hold one dictionary: room 1 may restore its
    // record from room 2's slot, room 2 starts from room 1's loaded dictionary
    // unless its own is the newer, which room 1 then takes over.
    void ShareFlagsWithTwin();
    void AfterFlagsLoaded();
    void SetUpHomeModal();
    // The covers fade out over the room, then whenEntered runs with touches allowed.
    void FadeIn(std::function<void()> whenEntered);
    ExitDoor2Gimmick* BegunEscape() const;
    // The tail of the lamp-on sequence in the entering room.
    void PlayLampOn();
    void PlayRoomMusic();
    void SyncCurrentView();
    void BlockTouch();
    void AllowTouch();

    bool roomIsActive = true;
    GameSceneInit* gameScene = nullptr;
    std::shared_ptr<Platform::Sequence> seq;
    std::shared_ptr<Platform::Sequence> lampSeq;
};

}  // namespace Quince
