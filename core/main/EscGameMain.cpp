/*
 * Brings a room to life in a fixed sequence: settle new or continued game, initialise the
 * components, start the stores, connect the toucher to the views, then run the debug preset. The
 * settings must come first because stores such as ItemMain read GameDefaults during their own
 * Init. Reflesh repeats none of this; it drops the item selection and renews the flags, the
 * current view and the messages of a room already running.
 */
#include "core/main/EscGameMain.h"

#include <vector>

#include "core/flags/FlagMain.h"
#include "core/main/BaseEscGameInitTarget.h"
#include "core/items/ItemMain.h"
#include "core/messages/MessageMain.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"
#include "core/main/DebugPreset.h"
#include "core/main/GameDefaults.h"
#include "core/main/GameToucher.h"
#include "core/main/IRoomStore.h"
#include "core/main/Sync.h"
#include "platform/scene/SceneObject.h"

namespace EG {

GameToucher* EscGameMain::GetGameToucher() const { return GetComponent<GameToucher>(); }

Platform::SceneObject* EscGameMain::GetGameMainRoot() const { return gameMainRoot ? gameMainRoot : GetObject(); }

void EscGameMain::Init() {
    if (didInit) return;
    // Set before the work starts, so a nested call to Init returns at once.
    didInit = true;
    if (!gameMainRoot) gameMainRoot = GetObject();

    if (debug)
        GameDefaults::Set(isContinue, saveSlotNo);
    else {
        isContinue = GameDefaults::IsContinue();
        saveSlotNo = GameDefaults::SaveSlotNo();
    }

    InitTargets();
    InitStores();

    if (viewMain) {
        if (GameToucher* toucher = GetGameToucher()) {
            ViewMain* views = viewMain;
            toucher->SetViewUIVisibleActions([views] { views->ShowMoveUI(); }, [views] { views->HideMoveUI(); });
        }
    }
    if (debug && !isContinue && usePreset)
        if (DebugPreset* preset = GetComponent<DebugPreset>()) preset->Run(this);
}

void EscGameMain::InitTargets() {
    // Collected first: a DoInit may create objects (selection markers and the like).
    std::vector<BaseEscGameInitTarget*> targets = gameMainRoot->GetComponentsInChildren<BaseEscGameInitTarget>(true);
    // An object with two targets may be visited twice; that does no harm, as a target's Init acts
    // the first time only.
    for (BaseEscGameInitTarget* target : targets)
        for (BaseEscGameInitTarget* sibling : target->GetObject()->GetComponents<BaseEscGameInitTarget>())
            sibling->Init(this);
}

void EscGameMain::InitStores() {
    if (flagMain) flagMain->Init(this);
    if (viewMain) viewMain->Init(this);
    if (itemMain) itemMain->Init(this);
    if (auto* hints = dynamic_cast<IRoomStore*>(hintMain)) hints->Init(this);
    if (messageMain) messageMain->Init(this);
}

void EscGameMain::Reflesh(std::shared_ptr<Ember::FlagDictionary> flags) {
    if (itemMain) itemMain->Deselect();
    // The flags are replaced before the view is synced, so that the sync sees the new values.
    if (flagMain) flagMain->RewriteFlags(std::move(flags));
    if (viewMain)
        if (ViewUnit* current = viewMain->GetCurrentView()) Sync::EGSync(current->GetObject());
    if (messageMain) messageMain->Reflesh();
}

}  // namespace EG
