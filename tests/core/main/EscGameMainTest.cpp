/*
 * Checks how the root starts a scene, how unit names become identifiers, how units are found, and
 * how sync passes and touch switching behave. Order is tested through a global journal: probe
 * components push their tag when they are called, and the fixture empties the journal before each
 * of its tests. Scenes are built by hand, so a root has only the stores that a test assigns to it.
 */
#include <gtest/gtest.h>

#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/main/BaseEscGameInitTarget.h"
#include "core/main/BaseUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/main/UnitGetter.h"
#include "platform/log/Log.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"

using namespace EG;
using Platform::SceneObject;

namespace {

// Global so that probes on different objects write into one sequence, which is what makes their
// order comparable.
std::vector<std::string> g_journal;

// Records when the init pass reaches it and what it could see of the flag store at that moment.
struct JournalTarget : BaseEscGameInitTarget {
    explicit JournalTarget(std::string tag) : tag(std::move(tag)) {}
    void DoInit() override {
        ++inits;
        // The stores are initialised after the pass: none has a slot record yet.
        sawFlags = GetFlagMain() && GetFlagMain()->GetFlagData() != nullptr;
        g_journal.push_back(tag);
    }
    std::string tag;
    int inits = 0;
    bool sawFlags = false;
};

// Notes each sync. Given a nested object, it also tries to start a pass from inside the running
// one.
struct SyncProbe : Platform::Component, ISyncable {
    explicit SyncProbe(std::string tag, SceneObject* nested = nullptr) : tag(std::move(tag)), nested(nested) {}
    void Sync() override {
        // The tag is pushed before the nested call, so a nested pass that did run would repeat it
        // in the journal. With the probe's own object as the target it would even recurse without
        // end.
        g_journal.push_back(tag);
        if (nested) Sync::EGSync(nested);  // must be dropped
    }
    std::string tag;
    SceneObject* nested;
};

// The smallest usable unit: it supplies a prefix and leaves Sync empty, so the tests see only the
// naming rules of the base.
struct ViewLikeUnit : BaseUnit {
    PrefixType GetPrefixType() const override { return PrefixType::V__; }
    void Sync() override {}
};

class EscGameMainTest : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    EscGameMainTest() { g_journal.clear(); }
};

TEST_F(EscGameMainTest, InitPassRunsOncePerTargetInHierarchyOrderBeforeTheStores) {
    SceneObject* root = NewScene()->CreateRoot("EscGame");
    auto* main = root->AddComponent<EscGameMain>();
    auto* table = root->AddComponent<ContentDefaultFlag>();
    CoreTest::FillDefaults(*table);
    main->flagMain = root->AddComponent<FlagMain>();
    auto* a = root->AddComponent<JournalTarget>("root-a");
    SceneObject* hidden = root->CreateChild("Hidden");
    // An inactive object, to show that the pass reaches it and its children all the same.
    hidden->SetActive(false);
    auto* h1 = hidden->AddComponent<JournalTarget>("hidden-1");
    auto* h2 = hidden->AddComponent<JournalTarget>("hidden-2");  // two targets on one object
    hidden->CreateChild("Inner")->AddComponent<JournalTarget>("inner");
    auto* b = root->CreateChild("Later")->AddComponent<JournalTarget>("later");
    b->Init(main);  // a store initialised it first: the pass leaves it alone

    main->Init();
    // The second call must add nothing to the journal.
    main->Init();

    // The tag "later" comes from the direct call above. The pass then goes parent before child,
    // with components on one object in the order they were added.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"later", "root-a", "hidden-1", "hidden-2", "inner"}));
    for (JournalTarget* t : {a, h1, h2, b}) {
        EXPECT_EQ(t->inits, 1) << t->tag;
        EXPECT_EQ(t->GetEGMain(), main);
    }
    // This target ran before the flag store had loaded, although the data is there once Init has
    // returned.
    EXPECT_FALSE(a->sawFlags);
    EXPECT_NE(main->GetFlagMain()->GetFlagData(), nullptr);
}

TEST_F(EscGameMainTest, ContinueAndSlotComeFromTheGameEntryUnlessDebug) {
    // The game entry says new game, slot 2, while the component below says continue, slot 5.
    // Without debug the entry wins.
    GameDefaults::Set(false, 2);
    data.Saves().CreateSlot(2);
    SceneObject* root = NewScene()->CreateRoot("EscGame");
    auto* main = root->AddComponent<EscGameMain>();
    main->isContinue = true;
    main->saveSlotNo = 5;
    main->Init();
    EXPECT_FALSE(main->GetIsContinue());
    EXPECT_EQ(main->GetSaveSlotNo(), 2);

    // With debug on, the direction is reversed: the component's values are written into the game
    // defaults, which change from false and 2 to true and 5.
    auto* debugMain = NewScene("Other")->CreateRoot("EscGame")->AddComponent<EscGameMain>();
    debugMain->debug = true;
    debugMain->isContinue = true;
    debugMain->saveSlotNo = 5;
    debugMain->Init();
    EXPECT_TRUE(GameDefaults::IsContinue());
    EXPECT_EQ(GameDefaults::SaveSlotNo(), 5);
}

TEST(PrefixRule, IdentifierIsTheTextAfterTheFirstPrefix) {
    struct Case {
        const char* name;
        const char* id;
        bool match;
    };
    // An empty identifier alone is ambiguous: "V__" has the prefix with nothing after it, while
    // "Desk" has no prefix. The match column tells them apart.
    const Case kCases[] = {
        {"V__Desk", "Desk", true},
        {"Room V__Desk", "Desk", true},  // not anchored
        {"V__A_V__B", "A_V__B", true},   // first occurrence only
        {"V__", "", true},
        {"Desk", "", false},
        {"v__Desk", "", false},  // case-sensitive
        {"IO__Key", "", false},
    };
    Platform::Engine engine{Platform::EngineServices{}};
    SceneObject object("x");
    auto* unit = object.AddComponent<ViewLikeUnit>();
    // The lookbehind keeps the prefix out of the result, and the rest of the name is taken whole,
    // so "V__A_V__B" gives "A_V__B".
    EXPECT_EQ(unit->GetPrefixRegex(), "(?<=V__)(.*)");
    for (const Case& c : kCases) {
        // One unit is renamed for every case, so the identifier must follow the current name and
        // not a remembered one.
        object.SetName(c.name);
        EXPECT_EQ(unit->GetUnitID(), c.id) << c.name;
        EXPECT_EQ(unit->PrefixIsMatch(), c.match) << c.name;
    }
    EXPECT_EQ(PrefixText(PrefixType::FA_S__), "FA_S__");
    EXPECT_EQ(PrefixText(PrefixType::EX__), "EX__");
}

TEST(PrefixRule, RenamePrefixAddsAMissingPrefix) {
    SceneObject object("Desk");
    auto* unit = object.AddComponent<ViewLikeUnit>();
    unit->RenamePrefix();
    EXPECT_EQ(object.Name(), "V__Desk");
    // A name that already has the prefix is left alone, so repeated calls do not stack it.
    unit->RenamePrefix();
    EXPECT_EQ(object.Name(), "V__Desk");
}

TEST_F(EscGameMainTest, UnitGetterFindsByExactIdentifierAndLogsMisses) {
    SceneObject* store = NewScene()->CreateRoot("Views");
    auto* getter = store->AddComponent<UnitGetter>();
    getter->unitRoot = store->CreateChild("Units");
    auto* desk = getter->unitRoot->CreateChild("V__Desk")->AddComponent<ViewLikeUnit>();
    getter->unitRoot->CreateChild("V__Door")->AddComponent<ViewLikeUnit>();
    getter->unitRoot->CreateChild("Room V__Desk")->AddComponent<ViewLikeUnit>();  // duplicate id
    getter->unitRoot->CreateChild("Note");  // no unit: left out, logged once

    Platform::LogCapture log;
    // Two units share this identifier, and the first in the hierarchy is returned. The list of ids
    // keeps both.
    EXPECT_EQ(getter->GetUnit<ViewLikeUnit>("Desk"), desk);
    EXPECT_EQ(getter->GetUnitIDs<ViewLikeUnit>(), (std::vector<std::string>{"Desk", "Door", "Desk"}));
    // Two lookups have run by now, yet the child without a unit is reported once.
    EXPECT_EQ(log.Count("Note"), 1);
    // Identifiers compare by exact case, so this is a miss: null plus an error entry.
    EXPECT_EQ(getter->GetUnit<ViewLikeUnit>("desk"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "EG  : Unit [ desk ] > "));
    EXPECT_FALSE(getter->HasUnit<ViewLikeUnit>("desk"));
    EXPECT_TRUE(getter->HasUnit<ViewLikeUnit>("Door"));
}

TEST_F(EscGameMainTest, SyncPassCoversInactiveObjectsInOrderAndDropsNestedPasses) {
    SceneObject* root = NewScene()->CreateRoot("View");
    SceneObject* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    // Added after the child was created, yet the object's own components still come before its
    // children.
    root->AddComponent<SyncProbe>("root", root);
    hidden->AddComponent<SyncProbe>("hidden", hidden);
    root->CreateChild("After")->AddComponent<SyncProbe>("after");

    Sync::EGSync(root);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"root", "hidden", "after"}));
    EXPECT_FALSE(Sync::onSync);
    // Would be dropped if the first pass had left its running mark set. The last entry was
    // "after", so "hidden" can only come from this call.
    Sync::EGSync(hidden);  // a pass after the first one runs again
    EXPECT_EQ(g_journal.back(), "hidden");
}

TEST_F(EscGameMainTest, GameToucherSwitchesHitsAndMoveButtons) {
    SceneObject* root = NewScene()->CreateRoot("EscGame");
    auto* toucher = root->AddComponent<GameToucher>();
    auto* tester = root->AddComponent<Platform::HitTester>();
    auto* group = root->AddComponent<Platform::Group>();
    // The empty entry checks that gaps in the list are skipped.
    toucher->targetGraphicHitTesters = {tester, nullptr};
    toucher->targetUIGroups = {group};
    int shown = 0, hidden = 0;
    toucher->SetViewUIVisibleActions([&] { ++shown; }, [&] { ++hidden; });

    // The argument decides whether the hide action runs as well. Hits are switched off either way.
    toucher->DisableTouch(false);
    EXPECT_FALSE(tester->IsOn());
    EXPECT_FALSE(group->blocksHits);
    EXPECT_EQ(hidden, 0);
    toucher->DisableTouch(true);
    EXPECT_EQ(hidden, 1);
    // One call undoes both disables, so they are not counted against each other.
    toucher->EnableTouch();
    EXPECT_TRUE(tester->IsOn());
    EXPECT_TRUE(group->blocksHits);
    EXPECT_EQ(shown, 1);
}

}  // namespace
