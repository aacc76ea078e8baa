/*
 * Starts a complete small room and checks how the root and its stores work together: the start
 * order, the debug preset, the refresh with another room's flags, and the message lookup. Build
 * only assembles and assigns the parts, so a test can still change settings before it calls Init
 * on the root. Probes on the views, the item, the hints and the message screen write to one global
 * journal, and their entries tell which stores had data at that moment.
 */
#include <gtest/gtest.h>

#include "app/scene/MonoEx.h"
#include "app/text/ScriptableTextData.h"
#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/items/DefaultItemListUI.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/DebugPreset.h"
#include "core/main/EscGameMain.h"
#include "core/main/IRoomStore.h"
#include "core/main/UnitGetter.h"
#include "core/messages/BaseMessageUI.h"
#include "core/messages/MessageMain.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewScreenUI.h"
#include "core/views/ViewUnit.h"

using namespace EG;
using Platform::SceneObject;

namespace {

// Emptied by the fixture's constructor, and again inside tests once the entries from the start are
// no longer of interest.
std::vector<std::string> g_journal;

// Notes, whenever it is synced, which stores are ready.
struct ReadinessProbe : Platform::Component, ISyncable {
    explicit ReadinessProbe(std::string tag) : tag(std::move(tag)) {}
    void Sync() override {
        // The root is looked up at sync time, so the probe needs no pointer handed to it when the
        // room is built.
        EscGameMain* main = Ember::MonoEx<EscGameMain>::GetOnlyOneComponent();
        // A word is added only for a store that has its data. For example, "view Main flags view"
        // means that the flags were loaded and a current view was set, but the items were not
        // there yet.
        g_journal.push_back(tag + (main->GetFlagMain()->GetFlagData() ? " flags" : "") +
                            (main->GetViewMain()->GetCurrentView() ? " view" : "") +
                            (main->GetItemMain()->GetItemData() ? " items" : ""));
    }
    std::string tag;
};

// Takes the place of the hint store, which the root holds through the IRoomStore interface. Its
// Init shows whether the items came first.
struct JournalHints : Platform::Component, IRoomStore {
    void Init(EscGameMain* main) override {
        g_journal.push_back(std::string("hints") + (main->GetItemMain()->GetItemData() ? " items" : ""));
    }
};

// Writes every call on the message screen to the journal. The "room" suffix shows that the screen
// was given the root.
struct JournalMessageUI : BaseMessageUI {
    // The expected journal after the start has no such entry, so a call during Init would fail
    // that test.
    void ShowInitMessage() override { g_journal.push_back("message start"); }
    void UpdateMessage(const std::string& jp, const std::string& en) override {
        g_journal.push_back("message [" + jp + "|" + en + "]");
    }
    void Reflesh() override { g_journal.push_back(std::string("message again") + (egMain ? " room" : "")); }
};

class RoomTest : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    RoomTest() { g_journal.clear(); }

    void Build() {
        SceneObject* root = NewScene()->CreateRoot("EscGame");
        main = root->AddComponent<EscGameMain>();
        // Collects the sounds so that the preset test can count the steps.
        root->AddComponent<CoreTest::RecordingAudio>();
        auto* table = root->AddComponent<ContentDefaultFlag>();
        CoreTest::FillDefaults(*table);
        main->flagMain = root->AddComponent<FlagMain>();

        SceneObject* views = root->CreateChild("Views");
        main->viewMain = views->AddComponent<ViewMain>();
        views->AddComponent<UnitGetter>()->unitRoot = views->CreateChild("Units");
        views->AddComponent<ViewScreenUI>();
        main->viewMain->defaultView.SetID("Main");
        // Both views carry a probe, but the start is expected to sync just the current one, so
        // "view Door" must not appear.
        for (const char* id : {"Main", "Door"}) {
            SceneObject* unit = main->viewMain->GetUnitRoot()->CreateChild(std::string("V__") + id);
            // Both views have the step sound, so a move to either one would be heard.
            unit->AddComponent<ViewUnit>()->stepAudio.clip.path = "sounds/step.wav";
            unit->AddComponent<ReadinessProbe>(std::string("view ") + id);
        }

        SceneObject* items = root->CreateChild("Items");
        main->itemMain = items->AddComponent<ItemMain>();
        items->AddComponent<UnitGetter>()->unitRoot = items->CreateChild("Units");
        items->AddComponent<DefaultItemListUI>();
        SceneObject* key = main->itemMain->GetUnitRoot()->CreateChild("I__Key");
        key->AddComponent<ItemUnit>();
        key->AddComponent<ReadinessProbe>("item Key");

        main->hintMain = root->CreateChild("Hints")->AddComponent<JournalHints>();
        SceneObject* messages = root->CreateChild("Message");
        main->messageMain = messages->AddComponent<MessageMain>();
        messages->AddComponent<JournalMessageUI>();
    }

    EscGameMain* main = nullptr;
};

TEST_F(RoomTest, StoresStartInTheFixedOrder) {
    Build();
    main->Init();
    // Read from left to right, this gives the order flags, views, items, hints: the view is synced
    // without items, the item sees all three, and the hints already find the items.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"view Main flags view", "item Key flags view items", "hints items"}));
    g_journal.clear();
    main->messageMain->Reflesh();
    EXPECT_EQ(g_journal, std::vector<std::string>{"message again room"});  // the screen got the root
}

TEST_F(RoomTest, ThePresetPreparesOnlyANewDebugGame) {
    struct Case {
        const char* name;
        bool debug, isContinue, usePreset, expectRun;
    };
    // Each refused case changes a single switch of the first one, so every condition is shown to
    // matter by itself.
    const Case kCases[] = {
        {"new debug game", true, false, true, true},
        {"continued debug game", true, true, true, false},
        {"preset switched off", true, false, false, false},
        {"not debug", false, false, true, false},
    };
    for (const Case& c : kCases) {
        // All cases run in one test, so the previous room has to go before the next one is built
        // and its root looked up.
        engine.Scenes().UnloadAll();
        data.Saves().DeleteSlot(1);  // a continued case must not find the last case's save
        data.Saves().CreateSlot(1);
        Build();
        main->debug = c.debug;
        main->isContinue = c.isContinue;
        main->usePreset = c.usePreset;
        // Placed on the root's own object before Init, since the preset is applied during the
        // start.
        auto* preset = main->GetObject()->AddComponent<DebugPreset>();
        preset->initFlags.groups.resize(1);
        preset->initFlags.groups[0].valueBoolL.SetID("GetKey1");
        preset->initFlags.groups[0].valueBoolR = true;
        // Two keys, to tell the preset's amount apart from a plain single item.
        preset->initItems.groups = {{"Key", 2}};
        preset->initView.SetID("Door");
        preset->flagRandoms.groups.resize(1);
        preset->flagRandoms.groups[0].flag.SetID("Code");
        // The upper bound is exclusive: with 4 and 5 the only possible draw is 4, which makes the
        // random flag predictable.
        preset->flagRandoms.groups[0].minNum = 4;
        preset->flagRandoms.groups[0].maxNum = 5;
        main->Init();
        EXPECT_EQ(main->GetFlagMain()->Read("GetKey1"), c.expectRun) << c.name;
        EXPECT_EQ(main->GetFlagMain()->Read<std::string>("Code"), c.expectRun ? "4" : "0") << c.name;
        EXPECT_EQ(main->GetItemMain()->GetItemAmount("Key"), c.expectRun ? 2 : 0) << c.name;
        // The preset's view replaces the default one, Main, only when the preset runs.
        EXPECT_EQ(main->GetViewMain()->GetViewIDs().item1, c.expectRun ? "Door" : "Main") << c.name;
        auto* audio = main->GetComponent<CoreTest::RecordingAudio>();
        // Placing the player in a view at the start is not a step, so no sound may play, even when
        // the preset opens Door.
        EXPECT_EQ(std::count(audio->played.begin(), audio->played.end(), "sounds/step.wav"), 0) << c.name;
    }
}

TEST_F(RoomTest, RefleshDeselectsAdoptsTheFlagsSyncsTheViewAndRestartsTheLine) {
    Build();
    main->Init();
    // Sets up a held and selected item, so that the refresh has a selection to clear.
    main->itemMain->Obtain("Key", 1, false, false);
    main->itemMain->Select("Key");
    auto shared = std::make_shared<Ember::FlagDictionary>();
    shared->Add("FromOtherRoom", true);
    g_journal.clear();
    main->Reflesh(shared);
    EXPECT_EQ(main->itemMain->GetSelectItemId(), "");
    // Compares the pointers: the flag store must use the very dictionary it was given, not a copy,
    // so that the rooms share later changes.
    EXPECT_EQ(main->flagMain->GetFlags(), shared);
    // Only the current view is synced, and the message restarts after it.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"view Main flags view items", "message again room"}));
}

TEST_F(RoomTest, MessagesTakeEntryOneInBothLanguages) {
    Build();
    main->Init();
    Ember::ScriptableTextData table;
    // Entry "1" is put second to show that the lookup goes by id and not by position.
    table.items = {{"2", "二", "two"}, {"1", "一", "one"}};
    Ember::ScriptableTextData noFirst;
    noFirst.items = {{"2", "二", "two"}};
    g_journal.clear();
    main->messageMain->UpdateMessage(&table);
    // With no entry "1", and likewise with no table at all, both languages are sent as empty text,
    // so the earlier line does not stay on screen.
    main->messageMain->UpdateMessage(&noFirst);
    main->messageMain->UpdateMessage(nullptr);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"message [一|one]", "message [|]", "message [|]"}));
}

}  // namespace
