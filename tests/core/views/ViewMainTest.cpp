/*
 * Checks how moves between views run in a small hand-built room, from the start of a new or
 * continued game to the saved pair of views. Each test builds the scene first and then calls Init,
 * which enters the first view. Recording components write to one shared journal or keep what they
 * were given, so a test can press a button by calling a stored action and then read back the order
 * of steps, the button states and the saved record. A pair holds the current view first and the
 * previous one second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/save/JsonSaveModel.h"
#include "app/save/ViewData.h"
#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/main/EscGameMain.h"
#include "core/main/UnitGetter.h"
#include "core/views/BaseViewLeaveAborter.h"
#include "core/views/BaseViewMoveUI.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewScreenUI.h"
#include "core/views/ViewUnit.h"
#include "platform/log/Log.h"

using namespace EG;
using Platform::SceneObject;

namespace {

std::vector<std::string> g_journal;

// Keeps the three actions instead of wiring real buttons, so calling moveL() acts as a press of
// the left button. The states are kept in the order left, right, back: {true, true, false} means
// that only back is off.
struct RecordingMoveUI : BaseViewMoveUI {
    void SetMoveActions(Ember::Action l, Ember::Action r, Ember::Action b) override {
        moveL = std::move(l);
        moveR = std::move(r);
        moveB = std::move(b);
    }
    void SetActivation(bool l, bool r, bool b) override { active = {l, r, b}; }
    void HideUI() override { shown = false; }
    void ShowUI() override { shown = true; }
    Ember::Action moveL, moveR, moveB;
    std::vector<bool> active;
    bool shown = true;
};

struct JournalScreen : ViewScreenUI {
    void MoveView(ViewUnit* now, ViewUnit* pre, ViewMoveType type) override {
        ViewScreenUI::MoveView(now, pre, type);
        g_journal.push_back("screen " + Platform::EnumNames<ViewMoveType>::Name(type));
    }
};

struct SyncJournal : Platform::Component, ISyncable {
    void Sync() override { g_journal.push_back("sync " + GetObject()->Name()); }
};

// Being on the view's object is enough to stop a leave; OnLeave itself only notes the type of move
// that was attempted.
struct Aborter : BaseViewLeaveAborter {
    void OnLeave(ViewMoveType type) override { tried.push_back(type); }
    std::vector<ViewMoveType> tried;
};

// Reads the record back through the save model, so it checks what reached the store and not what
// ViewMain holds in memory. Without a record it returns a marker pair that matches no expected
// pair, so the comparison fails instead of reading an empty result.
Ember::StringPair SavedViews(Platform::DataStore& store, int slot) {
    auto record = Ember::JsonSaveModel(store).Load<Ember::ViewData>(slot);
    return record ? record->data : Ember::StringPair{"<none>", "<none>"};
}

class ViewMainTest : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    // The journal is global and outlives a fixture, so entries left by an earlier test in the same
    // process are dropped here.
    ViewMainTest() { g_journal.clear(); }

    // Main <-> Door (left) and Desk (right); Drawer is a close-up of Desk.
    void BuildRoom() {
        SceneObject* root = NewScene()->CreateRoot("EscGame");
        main = root->AddComponent<EscGameMain>();
        audio = root->AddComponent<CoreTest::RecordingAudio>();
        SceneObject* views = root->CreateChild("Views");
        store = views->AddComponent<ViewMain>();
        main->viewMain = store;
        // unitRoot has to be set before the first Unit() call, which hangs its object under
        // store->GetUnitRoot().
        views->AddComponent<UnitGetter>()->unitRoot = views->CreateChild("Units");
        screen = views->AddComponent<JournalScreen>();
        buttons = views->AddComponent<RecordingMoveUI>();
        store->defaultView.SetID("Main");
        store->SetPostViewMoveAction([] { g_journal.push_back("post-move"); });
        Unit("Main", "Door", "Desk", "");
        Unit("Door", "", "Main", "");
        Unit("Desk", "Main", "", "");
        Unit("Drawer", "", "", "Desk");
    }

    ViewUnit* Unit(const std::string& id, const std::string& l, const std::string& r, const std::string& b) {
        SceneObject* object = store->GetUnitRoot()->CreateChild("V__" + id);
        auto* unit = object->AddComponent<ViewUnit>();
        unit->leftView.SetID(l);
        unit->rightView.SetID(r);
        unit->backView.SetID(b);
        // Each view has its own clip path, such as sounds/step_Door.wav, so the played list tells
        // which view a sound belongs to.
        unit->stepAudio.clip.path = "sounds/step_" + id + ".wav";
        unit->OnEnter.AddListener([id] { g_journal.push_back("enter " + id); });
        unit->OnLeave.AddListener([id] { g_journal.push_back("leave " + id); });
        object->AddComponent<SyncJournal>();
        return unit;
    }

    bool Active(const std::string& id) { return store->GetUnit(id)->GetObject()->ActiveSelf(); }

    EscGameMain* main = nullptr;
    ViewMain* store = nullptr;
    JournalScreen* screen = nullptr;
    RecordingMoveUI* buttons = nullptr;
    CoreTest::RecordingAudio* audio = nullptr;
};

TEST_F(ViewMainTest, NewGameStartsAtTheDefaultViewAndSavesIt) {
    BuildRoom();
    main->Init();
    EXPECT_EQ(store->GetViewIDs(), (Ember::StringPair{"Main", ""}));
    EXPECT_EQ(SavedViews(data.Store(), 1), (Ember::StringPair{"Main", ""}));
    // Starting is an entry without a move: no leave, post-move or screen entry is written, yet the
    // view is saved.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"enter Main", "sync V__Main"}));
    EXPECT_TRUE(Active("Main"));
    EXPECT_FALSE(Active("Door"));
    EXPECT_EQ(buttons->active, (std::vector<bool>{true, true, false}));
}

TEST_F(ViewMainTest, AMoveRunsItsStepsInOrderAndSavesThePair) {
    BuildRoom();
    main->Init();
    g_journal.clear();
    buttons->moveL();
    // The old view is synced after the new one has been entered but before the post-move action,
    // and the new view only after that action. Changing the order of these steps breaks this exact
    // list.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"leave Main", "enter Door", "sync V__Main", "post-move",
                                                   "sync V__Door", "screen L"}));
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/step_Door.wav"});  // buttons play the destination's
    EXPECT_EQ(buttons->active, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Active("Door"));
    EXPECT_FALSE(Active("Main"));

    buttons->moveR();
    EXPECT_EQ(store->GetViewIDs(), (Ember::StringPair{"Main", "Door"}));
    EXPECT_EQ(SavedViews(data.Store(), 1), (Ember::StringPair{"Main", "Door"}));

    g_journal.clear();
    store->MoveView("Main", true, nullptr, ViewMoveType::F, nullptr);  // the current view: ignored
    store->MoveView("Nowhere", true, nullptr, ViewMoveType::F, nullptr);  // unknown: ignored
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(store->GetViewIDs(), (Ember::StringPair{"Main", "Door"}));
}

TEST_F(ViewMainTest, ALeaveAborterSwallowsEveryMove) {
    BuildRoom();
    auto* aborter = store->GetUnit("Main")->GetObject()->AddComponent<Aborter>();
    main->Init();
    g_journal.clear();
    // Init has already saved the starting view, so its file is removed here; if it is there again
    // at the end, a swallowed move has saved.
    std::filesystem::remove(data.Slot(1) + "/ViewData.json");

    buttons->moveR();
    // A move through a ViewID is reported as F, even though this ID was made with ViewIDType::R.
    ViewID("Door", ViewIDType::R).Move(true);
    EXPECT_EQ(aborter->tried, (std::vector<ViewMoveType>{ViewMoveType::R, ViewMoveType::F}));
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(audio->played.empty());
    EXPECT_FALSE(std::filesystem::exists(data.Slot(1) + "/ViewData.json"));
    EXPECT_EQ(store->GetViewIDs(), (Ember::StringPair{"Main", ""}));
}

TEST_F(ViewMainTest, BackThroughAViewIDAndStepSoundChoices) {
    BuildRoom();
    main->Init();
    ViewID drawer("Drawer", ViewIDType::R);
    drawer.SetMain(store);
    drawer.Move(false);  // forward, silent
    EXPECT_TRUE(audio->played.empty());
    EXPECT_EQ(buttons->active, (std::vector<bool>{false, false, true}));

    Ember::AudioID noClip;  // given, but without a clip: the destination's own plays
    ViewID back(ViewID::kBack, ViewIDType::R);
    g_journal.clear();
    back.Move(true, &noClip);
    EXPECT_EQ(store->GetViewIDs(), (Ember::StringPair{"Desk", "Drawer"}));
    EXPECT_EQ(g_journal.back(), "screen B");
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/step_Desk.wav"});

    Ember::AudioID own;
    own.clip.path = "sounds/creak.wav";
    store->MoveView("Main", true, &own, ViewMoveType::F, nullptr);
    EXPECT_EQ(audio->played.back(), "sounds/creak.wav");
}

TEST_F(ViewMainTest, ContinuedGameRestoresThePairOrFallsBackToTheDefault) {
    struct Case {
        const char* name;
        bool writeRecord;
        Ember::StringPair saved;
        Ember::StringPair expected;
        int warnings;
    };
    const Case kCases[] = {
        {"saved pair", true, {"Desk", "Main"}, {"Desk", "Main"}, 0},
        {"view removed from content", true, {"Attic", "Main"}, {"Main", ""}, 1},
        {"no record", false, {}, {"Main", ""}, 1},
    };
    for (const Case& c : kCases) {
        // All cases share slot 1, so it is recreated each time; otherwise the last case would find
        // the pair saved by the case before it.
        data.Saves().DeleteSlot(1);
        data.Saves().CreateSlot(1);
        if (c.writeRecord) {
            Ember::ViewData record(1);
            record.data = c.saved;
            ASSERT_TRUE(record.Save(data.Store()));
        }
        GameDefaults::Set(true, 1);
        engine.Scenes().UnloadAll();
        BuildRoom();
        // Capturing starts after the room is built, so only warnings from Init are counted.
        Platform::LogCapture log;
        main->Init();
        EXPECT_EQ(store->GetViewIDs(), c.expected) << c.name;
        // The fallback is also written back: with {Attic, Main} saved, Attic has no unit, so the
        // pair in memory and the record both become the default pair.
        EXPECT_EQ(SavedViews(data.Store(), 1), c.expected) << c.name;
        EXPECT_EQ(log.Count("ViewMain > "), c.warnings) << c.name;
        EXPECT_TRUE(Active(c.expected.item1)) << c.name;
    }
}

}  // namespace
