#pragma once
// The room's view store: the current and the previous view, moves between views
// (move buttons, gimmicks, any view by identifier), the slot's ViewData record
// saved after every move and restored for a continued game, and the two screen
// components on its object (BaseViewScreenUI, BaseViewMoveUI). EscGameMain::Init
// initialises it after the flag store. Requires a UnitGetter on its object.
#include <memory>
#include <string>
#include <vector>

#include "app/Action.h"
#include "app/save/ViewData.h"
#include "core/main/UnitStore.h"
#include "core/views/ViewID.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class EscGameMain;
class ViewUnit;
class BaseViewMoveUI;

extern template class UnitStore<ViewUnit>;

class ViewMain : public UnitStore<ViewUnit> {
public:
    static void Describe(Platform::TypeBuilder<ViewMain>& type);

    // Loads or creates the view state and sets up both screens. A continued game
    // without a readable record, or whose saved view no longer exists, starts at
    // defaultView (one log line) and saves that.
    void Init(EscGameMain* root);

    // Moves to viewID. stepAudio (may be null) replaces the new view's own step
    // sound when it has a clip; vScreenUIOW (may be null) animates instead of the
    // store's view screen. Ignored for the current view or an unknown identifier;
    // swallowed (nothing happens) when the current view has a leave aborter.
    void MoveView(const std::string& viewID, bool playStepAudio, const Ember::AudioID* stepAudio,
                  ViewMoveType moveType, BaseViewScreenUI* vScreenUIOW);
    void MoveViewL(bool playStepAudio, const Ember::AudioID* stepAudio = nullptr);
    void MoveViewR(bool playStepAudio, const Ember::AudioID* stepAudio = nullptr);
    void MoveViewB(bool playStepAudio, const Ember::AudioID* stepAudio = nullptr);
    // For content buttons: a forward move to viewID with its step sound ("BACK": the back move).
    void MoveViewTo(const std::string& viewID);

    ViewUnit* GetCurrentView() const;
    // (nowID, preID).
    const Ember::StringPair& GetViewIDs() const { return vIDs; }

    void SetPostViewMoveAction(Ember::Action f);
    void AddPostViewMoveAction(Ember::Action f);
    void EnvokePostViewMove() const;

    void SetMoveUIActivation();
    void ShowMoveUI();
    void HideMoveUI();

    const Ember::ViewData* GetViewData() const { return viewData.get(); }
    EscGameMain* GetEGMain() const { return egMain; }

    // Content fields.
    ViewID defaultView = ViewID::Create();
    std::vector<Platform::SceneObject*> initSyncObjects;

private:
    BaseViewScreenUI* Screen() const;
    BaseViewMoveUI* MoveUI() const;
    bool RestoreSavedViews(int32_t slot);
    void Save();

    std::unique_ptr<Ember::ViewData> viewData;
    Ember::StringPair vIDs;  // item1 = nowID, item2 = preID
    std::vector<Ember::Action> PostViewMove;
    EscGameMain* egMain = nullptr;
};

}  // namespace EG
