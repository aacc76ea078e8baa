#pragma once
// The root of one room's escape game. The room's initialiser calls Init once when
// the room scene starts (after the scene initialiser has set the scene reference)
// and Reflesh each time the player comes back into the room. Init decides new or
// continued game and the save slot, initialises every BaseEscGameInitTarget under
// the root once, then the stores in the fixed order flags, views, items, hints,
// messages. Every room component reaches the stores through it.
#include <cstdint>
#include <memory>

#include "app/save/SaveGraph.h"
#include "app/scene/BaseSceneInitTarget.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class GameToucher;
class FlagMain;
class ViewMain;
class ItemMain;
class HintMain;
class MessageMain;

class EscGameMain : public Ember::BaseSceneInitTarget {
public:
    static void Describe(Platform::TypeBuilder<EscGameMain>& type);

    // The whole initialisation; later calls do nothing.
    void Init();
    // Brings a room that is entered again up to date with the shared flags.
    void Reflesh(std::shared_ptr<Ember::FlagDictionary> flags);

    GameToucher* GetGameToucher() const;
    FlagMain* GetFlagMain() const { return flagMain; }
    ViewMain* GetViewMain() const { return viewMain; }
    ItemMain* GetItemMain() const { return itemMain; }
    // The hint store; T defaults to HintMain (include its header to call this).
    template <class T = HintMain> T* GetHintMain() const { return dynamic_cast<T*>(hintMain); }
    MessageMain* GetMessageMain() const { return messageMain; }
    bool IsRealTime3D() const { return isRealTime3D; }
    Platform::SceneObject* GetGameMainRoot() const;
    bool GetIsContinue() const { return isContinue; }
    int32_t GetSaveSlotNo() const { return saveSlotNo; }
    bool GetIsDebug() const { return debug; }
    bool DidInit() const { return didInit; }

    // Content fields (didInit is set by Init).
    bool didInit = false;
    bool isRealTime3D = false;
    // The room takes isContinue and saveSlotNo from the two fields below and pushes
    // them into the game defaults, instead of the other way round.
    bool debug = false;
    // In debug mode, run the DebugPreset on this object after a new game starts.
    bool usePreset = false;
    bool isContinue = false;
    int32_t saveSlotNo = 1;
    // Root of the room's components; this object when left empty.
    Platform::SceneObject* gameMainRoot = nullptr;
    FlagMain* flagMain = nullptr;
    ViewMain* viewMain = nullptr;
    ItemMain* itemMain = nullptr;
    // A component implementing IRoomStore (the hint store).
    Platform::Component* hintMain = nullptr;
    MessageMain* messageMain = nullptr;

protected:
    void DoInit() override {}

private:
    void InitTargets();
    void InitStores();
};

}  // namespace EG
