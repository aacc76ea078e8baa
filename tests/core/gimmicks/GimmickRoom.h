/*
 * Wires an EscGameMain and its parts by hand and stops short of starting them, so the order is
 * Build, then Add, then Init, then moves and checks. Build replaces the scene and the member
 * pointers but leaves the save files alone, so Build(true) can continue from what an earlier room
 * saved. The journal and the sound player gather what happens, and Init empties both so that
 * start-up does not count.
 */
#pragma once
// A whole room for the gimmick tests: flags, three views (Main, Desk, Door), three
// items (Key, Coin, Gem), a message line and a touch switch. Tests put gimmicks on
// objects under the views before Init; a journal records messages and probe runs.
#include <memory>
#include <string>
#include <vector>

#include "app/text/ScriptableTextData.h"
#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/items/DefaultItemListUI.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemRoom.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/main/UnitGetter.h"
#include "core/messages/BaseMessageUI.h"
#include "core/messages/MessageMain.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewScreenUI.h"
#include "core/views/ViewUnit.h"
#include "platform/ui/HitTester.h"

namespace GimmickTest {

// Global because the components that write to it are created by AddComponent and hold no link to
// the fixture. Being inline, it is one object even when several test sources include this header.
inline std::vector<std::string> g_journal;

// Keeps the English text only; initial messages and refreshes leave no trace in the journal.
struct JournalMessageUI : EG::BaseMessageUI {
    void ShowInitMessage() override {}
    void UpdateMessage(const std::string&, const std::string& en) override { g_journal.push_back("message " + en); }
    void Reflesh() override {}
};

// Notes each run with the view that is current then.
struct ProbeGimmick : EG::BaseExtraGimmick {
    void DoGimmick() override {
        // An object named P that runs while Desk is current gives "probe P at Desk", so one string
        // checks both the run and its timing relative to a view move.
        g_journal.push_back("probe " + GetObject()->Name() + " at " + GetViewMain()->GetViewIDs().item1);
    }
};

// One row with ID 1 and the same text in both languages, so a test gets the same words whichever
// language is read.
inline std::shared_ptr<const Ember::ScriptableTextData> Text(const std::string& en) {
    auto table = std::make_shared<Ember::ScriptableTextData>();
    Ember::TextDataItem item;
    item.ID = "1";
    item.strJP = en;
    item.strEN = en;
    table->items.push_back(item);
    return table;
}

// Neither helper binds a store; the ID has to find the one in the loaded scene or be given one.
inline EG::FlagID Bool(const char* key) { return EG::FlagID(key, EG::FlagIDType::BR); }
inline EG::FlagID Str(const char* key) { return EG::FlagID(key, EG::FlagIDType::SR); }

class GimmickRoom : public CoreTest::CoreFixture {
public:
    // The journal outlives the fixture, so lines of an earlier test would otherwise still be in
    // it.
    GimmickRoom() { g_journal.clear(); }

    // A fresh room in a new scene (the earlier ones unloaded); continued reads slot 1.
    void Build(bool continued = false) {
        // Unloading first leaves the new room as the only one that scene-wide lookups can find.
        // Pointers taken from the earlier room must not be used after this.
        engine.Scenes().UnloadAll();
        // Only records the choice; the flags are filled later, in Init, so this has to be set
        // before that.
        EG::GameDefaults::Set(continued, 1);
        Platform::SceneObject* root = NewScene("Room" + std::to_string(++builds))->CreateRoot("EscGame");
        main = root->AddComponent<EG::EscGameMain>();
        audio = root->AddComponent<CoreTest::RecordingAudio>();
        hits = root->AddComponent<Platform::HitTester>();
        toucher = root->AddComponent<EG::GameToucher>();
        toucher->targetGraphicHitTesters = {hits};
        auto* table = root->AddComponent<EG::ContentDefaultFlag>();
        // Starting values of a new game. A continued one takes its flags from the saved record
        // instead.
        table->flags = {{"Open", EG::FlagValueKind::Bool, "false"},  {"Seen", EG::FlagValueKind::Bool, "false"},
                        {"Done", EG::FlagValueKind::Bool, "false"},  {"Prior", EG::FlagValueKind::Bool, "false"},
                        {"Unlock", EG::FlagValueKind::Bool, "false"}, {"Attach", EG::FlagValueKind::Bool, "false"},
                        {"GetKey", EG::FlagValueKind::Bool, "false"}, {"GetCoin", EG::FlagValueKind::Bool, "false"},
                        {"Input", EG::FlagValueKind::Text, ""},       {"Ref", EG::FlagValueKind::Text, "7"},
                        {"Dial", EG::FlagValueKind::Text, "0"},       {"ItemIn", EG::FlagValueKind::Text, ""}};
        flags = root->AddComponent<EG::FlagMain>();
        main->flagMain = flags;

        Platform::SceneObject* viewsObject = root->CreateChild("Views");
        views = viewsObject->AddComponent<EG::ViewMain>();
        main->viewMain = views;
        // Assigned before the loop below, which asks views for its unit root to hang the three
        // views on.
        viewsObject->AddComponent<EG::UnitGetter>()->unitRoot = viewsObject->CreateChild("Units");
        viewsObject->AddComponent<EG::ViewScreenUI>();
        views->defaultView.SetID("Main");
        for (const char* id : {"Main", "Desk", "Door"}) {
            Platform::SceneObject* unit = views->GetUnitRoot()->CreateChild(std::string("V__") + id);
            auto* view = unit->AddComponent<EG::ViewUnit>();
            // Every view goes back to Main, Main itself included.
            view->backView.SetID("Main");
            // A separate clip for each view, such as sounds/step_Desk.wav, lets Sounded tell which
            // view's step was played.
            view->stepAudio.clip.path = std::string("sounds/step_") + id + ".wav";
        }

        Platform::SceneObject* itemsObject = root->CreateChild("Items");
        items = itemsObject->AddComponent<EG::ItemMain>();
        main->itemMain = items;
        itemsObject->AddComponent<EG::UnitGetter>()->unitRoot = itemsObject->CreateChild("Units");
        itemsObject->AddComponent<EG::DefaultItemListUI>();
        items->obtainSE.path = "sounds/obtain.wav";
        for (const char* id : {"Key", "Coin", "Gem"})
            items->GetUnitRoot()->CreateChild(std::string("I__") + id)->AddComponent<EG::ItemUnit>();

        Platform::SceneObject* messageObject = root->CreateChild("Message");
        main->messageMain = messageObject->AddComponent<EG::MessageMain>();
        messageObject->AddComponent<JournalMessageUI>();
    }

    // Call after the gimmicks are added. The clearing comes last so that messages, probe runs and
    // sounds caused by start-up are not taken for results of the test.
    void Init() {
        main->Init();
        g_journal.clear();
        audio->played.clear();
    }

    // Takes the bare ID, Desk for the object V__Desk, and works before Init. The result is used
    // unchecked, so the ID must be one of the three views.
    Platform::SceneObject* View(const std::string& id) const { return views->GetUnit(id)->GetObject(); }
    // A new object under the view, carrying T.
    template <class T> T* Add(const std::string& view, const std::string& name) {
        return View(view)->CreateChild(name)->AddComponent<T>();
    }
    void Move(const std::string& id) { views->MoveView(id, false, nullptr, EG::ViewMoveType::F, nullptr); }
    // Matches the full path exactly and tells neither how often nor when the clip was played since
    // Init.
    bool Sounded(const std::string& clip) const {
        for (const std::string& played : audio->played)
            if (played == clip) return true;
        return false;
    }

    // Numbers the scenes, so a second Build in one test gets a new name.
    int builds = 0;
    // This and the pointers below are null until Build and are set anew by each one. The scene's
    // objects own the components; the fixture only refers to them.
    EG::EscGameMain* main = nullptr;
    EG::FlagMain* flags = nullptr;
    EG::ViewMain* views = nullptr;
    EG::ItemMain* items = nullptr;
    EG::GameToucher* toucher = nullptr;
    Platform::HitTester* hits = nullptr;
    CoreTest::RecordingAudio* audio = nullptr;
};

}  // namespace GimmickTest
