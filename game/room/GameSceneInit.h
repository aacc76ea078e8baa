#pragma once
// The initialiser of the host scene "GameScene": loads "Room1Scene" and then
// "Room2Scene" additively with activation held back (progress shown), lets both
// activate so that room 1 initialises completely before room 2, and from then on
// switches between the rooms and carries the one flag dictionary from room to room.
// The room initialisers (RoomSceneInit) call back into it.
#include <memory>
#include <string>
#include <vector>

#include "app/save/SaveGraph.h"
#include "app/scene/BaseSceneInit.h"
#include "game/hints/UnlockedHintList.h"

namespace Platform {
struct AsyncLoad;
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform
namespace Ember {
class BaseSceneLoaderUI;
}

namespace Quince {

class DebugContinue;
class RoomSceneInit;
class SceneCamera;

class GameSceneInit : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<GameSceneInit>& type);

    static constexpr const char* kRoom1Scene = "Room1Scene";
    static constexpr const char* kRoom2Scene = "Room2Scene";
    // The initialiser of room 1 or room 2 among the loaded scenes; null when absent.
    static RoomSceneInit* FindRoom(bool room1);

    // Whether a host scene has started in this run (never reset): rooms ask it to
    // know whether they run inside the host.
    static bool IsActive() { return isActive; }

    void SetFlags(std::shared_ptr<Ember::FlagDictionary> value) { flags = std::move(value); }
    std::shared_ptr<Ember::FlagDictionary> GetFlags() const { return flags; }

    // Both loads are allowed to activate, in the order they were started.
    void ActivateScenes();
    // Hides the loading window and starts room 1's first entry, or room 2's when it
    // stands at the open exit door (an escape begun before the game was left).
    void EnterScene();
    // A room has finished its initialisation; the second of the two runs the
    // checkpoint preset.
    void ActivateScene1();
    void ActivateScene2();
    // Applies the checkpoint preset and re-synchronises both rooms.
    void DebugContinue();

    // Shows the room that is hidden; nothing when neither is.
    void SwitchRoom();
    void ActivateRoom1();
    void ActivateRoom2();

    // Makes unlockedHints the list that both rooms' hint screens use, then starts the scene.
    void Awake() override;

    // Hints unlocked during this visit, in either room (not saved).
    void AddUnlockedHint(const std::string& hintID) { unlockedHints.AddUnlockedHint(hintID); }
    const std::vector<std::string>& GetUnlockedHintList() const { return unlockedHints.GetUnlockedHintList(); }

    // Hands `flags` to the room that is not the scene named fromRoom.
    void SyncFlagData(const std::string& fromRoom);

    bool Room1Activated() const { return activateScene1; }
    bool Room2Activated() const { return activateScene2; }

    // Content fields.
    class DebugContinue* debugContinue = nullptr;
    Platform::SceneObject* loadingWindow = nullptr;
    Ember::BaseSceneLoaderUI* loaderUI1 = nullptr;
    Ember::BaseSceneLoaderUI* loaderUI2 = nullptr;
    SceneCamera* mainCamera = nullptr;

protected:
    void DoInit() override;

private:
    // Step routines: wait a frame, load the room with activation held back, report
    // progress until it reaches 0.9, then go on to the next step.
    void LoadRoomScene1();
    void LoadRoomScene2();
    void LoadRoomScene(const char* sceneName, Ember::BaseSceneLoaderUI* loaderUI,
                       std::shared_ptr<Platform::AsyncLoad>& handle, void (GameSceneInit::*next)());
    // The room switch: the leaving room first, so the entering one is refreshed from
    // the flags it handed over.
    void ActivateRoom(bool room1);
    static std::vector<RoomSceneInit*> Rooms();

    static inline bool isActive = false;
    std::shared_ptr<Ember::FlagDictionary> flags;
    Quince::UnlockedHintList unlockedHints;
    std::shared_ptr<Platform::AsyncLoad> asyncOpr1;
    std::shared_ptr<Platform::AsyncLoad> asyncOpr2;
    bool activateScene1 = false;
    bool activateScene2 = false;
};

}  // namespace Quince
