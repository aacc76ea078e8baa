/*
 * Checks the gimmicks that count, wait, play, show or move, with little setup around them. The
 * tests drive touches, view moves and flag writes, and probes and callbacks write to the journal,
 * so the order of effects can be compared as well as the outcome. Locks and post effects sit on
 * the same object as the gimmick they belong to and must be there before Init.
 */
#include <gtest/gtest.h>

#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/gimmicks/FlagActiveGimmick.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/PushActionGimmick.h"
#include "core/gimmicks/TimeLagGimmick.h"
#include "core/gimmicks/ViewMoveGimmick.h"
#include "core/gimmicks/GimmickRoom.h"

using namespace EG;
using namespace GimmickTest;

namespace {

// A movie that ends when the test says so.
struct HeldMovie : BaseMovieGimmick {
    // The completion action is stored and not called, so the movie counts as running until the
    // test calls end. Each new play replaces the stored action.
    void PlayMovie(Ember::Action complete) override {
        g_journal.push_back("play");
        end = std::move(complete);
    }
    Ember::Action end;
};

class SimpleGimmicksTest : public ::testing::Test, public GimmickRoom {};

TEST_F(SimpleGimmicksTest, PushFiresOnTheThirdPressInARowAndOnlyOncePerGame) {
    Build();
    // No number of presses is set, so the test relies on the default of three.
    auto* push = Add<PushActionGimmick>("Main", "PA__Bell");
    push->triggerFlag.SetID("Done");
    push->actionGimmicks = {View("Main")->CreateChild("EX__Probe")->AddComponent<ProbeGimmick>()};
    Init();
    push->Touch();
    push->Touch();
    // Two presses, a visit to Desk and two more make four presses without effect. The fifth is the
    // third in a row and fires the probe.
    Move("Desk");  // leaving the view starts the count again
    Move("Main");
    push->Touch();
    push->Touch();
    EXPECT_TRUE(g_journal.empty());
    push->Touch();
    EXPECT_EQ(g_journal, std::vector<std::string>{"probe EX__Probe at Main"});
    EXPECT_TRUE(flags->Read("Done"));
    // Once Done is set, neither a further press nor a new run of three after returning to the view
    // may fire again, so the journal stays at one entry.
    push->Touch();
    Move("Desk");
    Move("Main");
    for (int i = 0; i < 3; ++i) push->Touch();
    EXPECT_EQ(g_journal.size(), 1u);
}

TEST_F(SimpleGimmicksTest, TimeLagCountsViewMovesAndAMatchingLockStartsAgain) {
    Build();
    auto* lag = Add<TimeLagGimmick>("Main", "TL__Wait");
    lag->completeFlag.SetID("Done");
    lag->time = 3;
    auto* lock = lag->GetObject()->AddComponent<GimmickLock>();
    lock->useFlag = true;
    lock->abortFlagEqualGroup.groups.resize(1);
    lock->abortFlagEqualGroup.groups[0].valueBoolL = Bool("Open");
    // The lock matches while Open is true. It does not match at the start, when Open is false.
    lock->abortFlagEqualGroup.groups[0].valueBoolR = true;
    Init();
    // Moves count in either direction, into the gimmick's view or out of it, so these two give 2.
    Move("Desk");
    Move("Main");
    EXPECT_EQ(lag->GetCount(), 2);
    flags->Write("Open", true);
    // A matching lock does not just pause the count at 2: the move sets it back to 0.
    Move("Desk");
    EXPECT_EQ(lag->GetCount(), 0);
    flags->Write("Open", false);
    // The count starts from 0 again: this move makes 1 and the direct DoGimmick makes 2, still
    // short of 3. The move to Desk makes 3 and sets Done.
    Move("Main");
    lag->DoGimmick();
    EXPECT_FALSE(flags->Read("Done"));
    Move("Desk");
    EXPECT_TRUE(flags->Read("Done"));
}

TEST_F(SimpleGimmicksTest, AMovieBlocksTouchesUntilItEndsAndRunsItsPostEffectsThen) {
    Build();
    auto* movie = Add<HeldMovie>("Main", "MV__Show");
    movie->hideOnEnd = true;
    auto* post = movie->GetObject()->AddComponent<GimmickPost>();
    post->doGimmick = true;
    post->postGimmicks = {View("Main")->CreateChild("EX__Probe")->AddComponent<ProbeGimmick>()};
    // This action runs last. On end the order is the action given to StartPlayMovie, the post
    // gimmicks, then this one.
    movie->SetPostCompleteMovieAction([] { g_journal.push_back("after"); });
    Init();
    movie->StartPlayMovie(true, true, [] { g_journal.push_back("complete"); });
    // The movie is still held here, so touches must be off from the start until end is called.
    EXPECT_FALSE(hits->IsOn());
    EXPECT_EQ(g_journal, std::vector<std::string>{"play"});
    movie->end();
    EXPECT_TRUE(hits->IsOn());
    EXPECT_EQ(g_journal, (std::vector<std::string>{"play", "complete", "probe EX__Probe at Main", "after"}));
    EXPECT_FALSE(movie->GetObject()->ActiveSelf());

    // Started without pause (as by a lock), a later plain DoGimmick keeps not blocking.
    movie->StartPlayMovie(false, false, {});
    movie->end();
    movie->DoGimmick();
    // The movie is running again at this point, so touches being on shows that this run does not
    // block them.
    EXPECT_TRUE(hits->IsOn());
    movie->end();
}

TEST_F(SimpleGimmicksTest, FlagActiveFollowsItsConditions) {
    struct Case {
        FlagActiveGimmick::ActiveType type;
        bool withCondition, open, shown;
    };
    // Without conditions the factor counts as met, so Show shows and Hide hides. With the
    // condition Open == true, Show follows the flag, and Hide hides when it holds.
    const Case kCases[] = {
        {FlagActiveGimmick::ActiveType::Show, false, false, true},
        {FlagActiveGimmick::ActiveType::Hide, false, false, false},
        {FlagActiveGimmick::ActiveType::Show, true, true, true},
        {FlagActiveGimmick::ActiveType::Show, true, false, false},
        {FlagActiveGimmick::ActiveType::Hide, true, true, false},
    };
    for (const Case& c : kCases) {
        Build();
        auto* active = Add<FlagActiveGimmick>("Main", "FA__Lamp");
        active->type = c.type;
        Platform::SceneObject* glow = View("Main")->CreateChild("Glow");
        // Listed objects take the same state as the gimmick's own object.
        active->targetObjs = {glow};
        if (c.withCondition) {
            active->factorFlags.groups.resize(1);
            active->factorFlags.groups[0].valueBoolL = Bool("Open");
            active->factorFlags.groups[0].valueBoolR = true;
        }
        Init();
        flags->Write("Open", c.open);
        // The object is first put into the opposite state, so the check passes only if the sync
        // really changes it.
        active->GetObject()->SetActive(!c.shown);
        EG::Sync::EGSync(View("Main"));  // synced while inactive, too
        EXPECT_EQ(active->GetObject()->ActiveSelf(), c.shown);
        EXPECT_EQ(glow->ActiveSelf(), c.shown);
    }
}

TEST_F(SimpleGimmicksTest, ViewMoveWithOverwrittenBackViewReturnsWhereThePlayerCameFrom) {
    Build();
    auto* door = Add<ViewMoveGimmick>("Desk", "VM__Door");
    door->view.SetID("Door");
    // Build gives the view Door the back view Main. With the overwrite, going back leads to Desk,
    // where the door was touched.
    door->overwriteBackView = true;
    door->moveAudio.clip.path = "sounds/creak.wav";
    Init();
    Move("Desk");
    door->Touch();
    EXPECT_EQ(views->GetViewIDs().item1, "Door");
    // The gimmick's own sound is the only one heard; the step sound of the view Door is not added
    // to it.
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/creak.wav"});
    views->MoveViewB(false);
    EXPECT_EQ(views->GetViewIDs().item1, "Desk");
}

}  // namespace
