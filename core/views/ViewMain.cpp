/*
 * Keeps the pair of current and previous view ids and carries out moves between views. Init fills
 * the pair from the save or from defaultView, then sets up the screen and the buttons. The left,
 * right and back moves look up the neighbour's id and end in MoveView, which changes the pair,
 * saves it, raises events, syncs both views and starts the animation. The pair must be set before
 * the buttons are updated, because they follow the current view.
 */
#include "core/views/ViewMain.h"

#include "app/audio/AudioID.h"
#include "app/audio/BaseAudio.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameDefaults.h"
#include "core/main/Sync.h"
#include "core/views/BaseViewLeaveAborter.h"
#include "core/views/BaseViewMoveUI.h"
#include "core/views/BaseViewScreenUI.h"
#include "core/views/ViewUnit.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace EG {

// Emits the code that the header's extern declaration promises to other files; without it their
// calls would not link.
template class UnitStore<ViewUnit>;

using Platform::Log;

BaseViewScreenUI* ViewMain::Screen() const { return GetComponent<BaseViewScreenUI>(); }
BaseViewMoveUI* ViewMain::MoveUI() const { return GetComponent<BaseViewMoveUI>(); }

void ViewMain::Init(EscGameMain* root) {
    egMain = root;
    defaultView.SetMain(this);
    const int32_t slot = GameDefaults::SaveSlotNo();
    viewData = std::make_unique<Ember::ViewData>(slot);
    // The save is read only for a continued game. A failed restore leaves the fresh record in
    // viewData, which then gets defaultView and an empty previous id.
    if (!GameDefaults::IsContinue() || !RestoreSavedViews(slot)) {
        viewData->data = {defaultView.GetID(), ""};
        Save();
    }
    vIDs = viewData->data;

    ViewUnit* current = GetCurrentView();
    if (!current) Log::Error("ViewMain > 最初のビュー " + vIDs.item1 + " がないよ");
    // The enter event comes before the syncs, so they already show whatever it changed.
    if (current) current->EnvokeOnEnterEvent();
    if (current) Sync::EGSync(current->GetObject());
    for (Platform::SceneObject* object : initSyncObjects) Sync::EGSync(object);

    if (BaseViewScreenUI* screen = Screen()) {
        screen->Init(root);
        screen->ShowInitView(GetUnits(), current);
    }
    if (BaseViewMoveUI* buttons = MoveUI()) {
        buttons->SetMoveActions([this] { MoveViewL(true); }, [this] { MoveViewR(true); },
                                [this] { MoveViewB(true); });
    }
    SetMoveUIActivation();
}

// Replaces viewData only after both checks pass, so returning false leaves the caller's record
// untouched.
bool ViewMain::RestoreSavedViews(int32_t slot) {
    std::unique_ptr<Ember::ViewData> record = viewData->Load(Platform::Engine::Get()->Files());
    if (!record) {
        Log::Warning("ViewMain > スロット" + std::to_string(slot) + "のViewDataが読めないので最初のビューから始めるよ");
        return false;
    }
    if (!HasUnit(record->data.item1)) {
        Log::Warning("ViewMain > 保存されたビュー " + record->data.item1 + " がないので最初のビューから始めるよ");
        return false;
    }
    viewData = std::move(record);
    viewData->saveSlotNo = slot;
    return true;
}

void ViewMain::Save() {
    if (viewData) viewData->Save(Platform::Engine::Get()->Files());
}

void ViewMain::MoveView(const std::string& viewID, bool playStepAudio, const Ember::AudioID* stepAudio,
                        ViewMoveType moveType, BaseViewScreenUI* vScreenUIOW) {
    if (viewID == vIDs.item1) return;
    ViewUnit* preUnit = FindUnit(vIDs.item1);
    // The target is checked before anything changes, so an unknown id leaves the pair and the save
    // as they were.
    ViewUnit* nowUnit = GetUnit(viewID);  // logs an unknown identifier
    if (!nowUnit) return;
    if (preUnit) {
        // Stops ahead of the leave event, the new ids and the save, so a blocked attempt leaves no
        // trace here beyond the OnLeave call.
        if (auto* aborter = preUnit->GetComponent<BaseViewLeaveAborter>()) {
            aborter->OnLeave(moveType);
            return;
        }
        preUnit->EnvokeOnLeaveEvent();
    }

    // From (Desk, Door) a move to Shelf gives (Shelf, Desk). The pair is set and saved before the
    // events and syncs below, so code they run sees the new view as current.
    vIDs = {viewID, vIDs.item1};
    if (viewData) viewData->data = vIDs;
    Save();

    nowUnit->EnvokeOnEnterEvent();
    // The order is old view, listeners, new view, so the new view's sync includes what the
    // listeners changed. If the move was started from inside a sync pass, both of these syncs are
    // dropped.
    if (preUnit) Sync::EGSync(preUnit->GetObject());
    EnvokePostViewMove();
    Sync::EGSync(nowUnit->GetObject());

    if (playStepAudio) {
        if (stepAudio && stepAudio->GetClip().IsSet()) {
            // Works on a copy, so giving it the room's audio leaves the caller's AudioID
            // unchanged.
            Ember::AudioID sound = *stepAudio;
            if (!sound.audio && egMain) sound.SetAudio(egMain->GetAudio());
            sound.Play();
        } else {
            nowUnit->PlayStepAudio();
        }
    }

    if (BaseViewScreenUI* screen = vScreenUIOW ? vScreenUIOW : Screen()) screen->MoveView(nowUnit, preUnit, moveType);
    SetMoveUIActivation();
}

void ViewMain::MoveViewL(bool playStepAudio, const Ember::AudioID* stepAudio) {
    if (ViewUnit* current = GetCurrentView())
        MoveView(current->GetViewIDL(), playStepAudio, stepAudio, ViewMoveType::L, nullptr);
}

void ViewMain::MoveViewR(bool playStepAudio, const Ember::AudioID* stepAudio) {
    if (ViewUnit* current = GetCurrentView())
        MoveView(current->GetViewIDR(), playStepAudio, stepAudio, ViewMoveType::R, nullptr);
}

void ViewMain::MoveViewB(bool playStepAudio, const Ember::AudioID* stepAudio) {
    if (ViewUnit* current = GetCurrentView())
        MoveView(current->GetViewIDB(), playStepAudio, stepAudio, ViewMoveType::B, nullptr);
}

// Goes through ViewID so that "BACK" is understood; binding it to this store keeps the move in
// this room.
void ViewMain::MoveViewTo(const std::string& viewID) {
    ViewID target(viewID, ViewIDType::R);
    target.SetMain(this);
    target.Move(true);
}

// An empty id gives null silently, while an id without a unit gives null and an error line.
ViewUnit* ViewMain::GetCurrentView() const {
    if (vIDs.item1.empty()) return nullptr;
    return GetUnit(vIDs.item1);
}

// Drops listeners added earlier, including those from AddPostViewMoveAction; an empty action just
// clears the list.
void ViewMain::SetPostViewMoveAction(Ember::Action f) {
    PostViewMove.clear();
    if (f) PostViewMove.push_back(std::move(f));
}

void ViewMain::AddPostViewMoveAction(Ember::Action f) {
    if (f) PostViewMove.push_back(std::move(f));
}

void ViewMain::EnvokePostViewMove() const {
    std::vector<Ember::Action> listeners = PostViewMove;  // a listener may change the list
    for (const Ember::Action& f : listeners) Ember::Run(f);
}

// Must run again whenever the current view changes, as the buttons keep no link to it. Without a
// current view all three are switched off.
void ViewMain::SetMoveUIActivation() {
    BaseViewMoveUI* buttons = MoveUI();
    if (!buttons) return;
    ViewUnit* current = GetCurrentView();
    if (!current) {
        buttons->SetActivation(false, false, false);
        return;
    }
    buttons->SetActivation(current->HasViewIDL(), current->HasViewIDR(), current->HasViewIDB());
}

void ViewMain::ShowMoveUI() {
    if (BaseViewMoveUI* buttons = MoveUI()) buttons->ShowUI();
}

void ViewMain::HideMoveUI() {
    if (BaseViewMoveUI* buttons = MoveUI()) buttons->HideUI();
}

}  // namespace EG
