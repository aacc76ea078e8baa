/*
 * Touches gimmicks in a test room and checks what their locks, pre effects and post effects let
 * through and in which order. A test builds the room, adds and configures its components, calls
 * Init and then touches. The outcome is read from the action counter, from the journal of messages
 * and probes, and from the list of played clips. A rebuilt room starts with an empty journal and
 * no played clips, but the counter belongs to the fixture, so tests that loop over cases reset it
 * themselves.
 */
#include <gtest/gtest.h>

#include "core/gimmicks/ButtonGimmick.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/GimmickPre.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/gimmicks/VoidGimmick.h"
#include "core/gimmicks/GimmickRoom.h"
#include "platform/log/Log.h"

using namespace EG;
using namespace GimmickTest;

namespace {

class GimmickLockTest : public ::testing::Test, public GimmickRoom {
protected:
    // BT__Lid on Desk whose action counts; its lock plays "locked" and says so.
    ButtonGimmick* Button(GimmickLock** lockOut) {
        ButtonGimmick* button = Add<ButtonGimmick>("Desk", "BT__Lid");
        button->SetTouchAction([this] { ++actions; });
        // The button and its lock play different clips, so the list of played sounds tells a touch
        // that passed from one that was stopped.
        button->buttonAudio.clip.path = "sounds/button.wav";
        GimmickLock* lock = button->GetObject()->AddComponent<GimmickLock>();
        lock->abortAudio.clip.path = "sounds/locked.wav";
        lock->abortMessage = Text("locked");
        *lockOut = lock;
        return button;
    }
    int actions = 0;
};

// The touch that opens the lock does not reach the button's action, so opening and using take two
// touches. Afterwards the lock stays open whatever the keys become.
TEST_F(GimmickLockTest, UnlockerModeSpendsTheFirstRightTouchOnOpening) {
    Build();
    GimmickLock* lock = nullptr;
    ButtonGimmick* button = Button(&lock);
    UnlockerGimmick* unlocker = Add<UnlockerGimmick>("Desk", "UL__Box");
    unlocker->unlockFlag.SetID("Unlock");
    unlocker->flagEquals.groups.resize(1);
    // The left side names the flag and the right side is the value it must have: the keys are
    // right once "Open" is true.
    unlocker->flagEquals.groups[0].valueBoolL = Bool("Open");
    unlocker->flagEquals.groups[0].valueBoolR = true;
    unlocker->unlockAudio.clip.path = "sounds/unlock.wav";
    unlocker->unlockMessage = Text("opened");
    lock->useUnlock = true;
    lock->useFlag = true;  // ignored in unlocker mode
    lock->abortUnlocker = unlocker;
    Init();

    button->Touch();  // keys wrong: abort effects, no action
    EXPECT_EQ(g_journal, std::vector<std::string>{"message locked"});
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/locked.wav"});
    EXPECT_EQ(actions, 0);

    flags->Write("Open", true);
    g_journal.clear(), audio->played.clear();
    button->Touch();  // keys right: only opens
    EXPECT_TRUE(flags->Read("Unlock"));
    EXPECT_TRUE(unlocker->GetObject()->ActiveSelf());
    EXPECT_EQ(g_journal, std::vector<std::string>{"message opened"});
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/unlock.wav"});
    EXPECT_EQ(actions, 0);

    flags->Write("Open", false);  // once open the lock never locks again
    audio->played.clear();
    // The "Unlock" flag written earlier still holds, so both touches pass although "Open" is false
    // again, and the unlock sound is not repeated.
    button->Touch();
    button->Touch();
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"sounds/button.wav", "sounds/button.wav"}));
}

// The two conditions are joined by "or", and each counts only while its switch is on. The first
// case sets up a flag and a view that would both hit with the switches off, and the touch must
// pass.
TEST_F(GimmickLockTest, ConditionModeAbortsOnceWhateverHits) {
    struct Case {
        const char* name;
        bool useFlag, flagEntry, flagHits, useView, viewHits, locked;
    };
    const Case kCases[] = {
        {"nothing on", false, true, true, false, true, false},
        {"flag hits", true, true, true, false, false, true},
        {"flag misses", true, true, false, false, false, false},
        {"empty flag group never hits", true, false, false, false, false, false},
        {"view hits", false, false, false, true, true, true},
        {"view misses", false, false, false, true, false, false},
        {"both hit: one abort", true, true, true, true, true, true},
    };
    for (const Case& c : kCases) {
        Build();
        actions = 0;
        GimmickLock* lock = nullptr;
        ButtonGimmick* button = Button(&lock);
        lock->useFlag = c.useFlag;
        if (c.flagEntry) {
            lock->abortFlagEqualGroup.groups.resize(1);
            lock->abortFlagEqualGroup.groups[0].valueBoolL = Bool("Open");
            // A hit means that both sides are equal. With flagHits true the right side becomes
            // false, which equals "Open", so the lock holds; with flagHits false it becomes true
            // and misses.
            lock->abortFlagEqualGroup.groups[0].valueBoolR = !c.flagHits;  // Open is false
        }
        lock->useView = c.useView;
        // The room starts in "Main", so the first entry does not match and the second decides the
        // case. One matching view in the list is enough to lock.
        lock->abortViews = {ViewID("Door", ViewIDType::R), ViewID(c.viewHits ? "Main" : "Door", ViewIDType::R)};
        Init();
        button->Touch();
        EXPECT_EQ(actions, c.locked ? 0 : 1) << c.name;
        // A single message even where flag and view both hit shows that the abort effects run once
        // per touch, not once per condition.
        EXPECT_EQ(g_journal.size(), c.locked ? 1u : 0u) << c.name;
        EXPECT_EQ(audio->played.front(), c.locked ? "sounds/locked.wav" : "sounds/button.wav") << c.name;
    }
}

// The lock passes when the selected item is in the group, and postUseAction then decides what
// becomes of it. A failed touch changes neither the amounts nor the selection, so the wrong item
// stays selected.
TEST_F(GimmickLockTest, UseItemPassesWithTheRightItemAndUsesItAsConfigured) {
    struct Case {
        const char* name;
        const char* selected;
        UseItemType use;
        bool passes;
        int keysLeft;
        const char* selectedAfter;
    };
    // Starting from one "Key", Discard leaves 0 and clears the selection, Deselect leaves 1 and
    // clears it, and None leaves both as they were.
    const Case kCases[] = {
        {"discarded", "Key", UseItemType::Discard, true, 0, ""},
        {"deselected", "Key", UseItemType::Deselect, true, 1, ""},
        {"left as it is", "Key", UseItemType::None, true, 1, "Key"},
        {"no item", "", UseItemType::Discard, false, 1, ""},
        {"wrong item", "Coin", UseItemType::Discard, false, 1, "Coin"},
    };
    for (const Case& c : kCases) {
        Build();
        actions = 0;
        GimmickLock* lock = nullptr;
        ButtonGimmick* button = Button(&lock);
        lock->useItem = true;
        lock->notSelectItemGroup.groups.resize(1);
        lock->notSelectItemGroup.groups[0].itemID.SetID("Key");
        lock->notSelectItemGroup.groups[0].postUseAction = c.use;
        Init();
        items->Obtain("Key", 1, false, false);
        items->Obtain("Coin", 1, false, false);
        // An empty name stands for a touch with nothing selected, so Select is not called at all.
        if (*c.selected) items->Select(c.selected);
        button->Touch();
        EXPECT_EQ(actions, c.passes ? 1 : 0) << c.name;
        EXPECT_EQ(items->GetItemAmount("Key"), c.keysLeft) << c.name;
        EXPECT_EQ(items->GetItemAmount("Coin"), 1) << c.name;
        EXPECT_EQ(items->GetSelectItemId(), c.selectedAfter) << c.name;
    }
}

TEST_F(GimmickLockTest, PostEffectsMoveTheViewBeforeTheirGimmicksAndShowTheMessageOncePerGame) {
    // Builds the same content for a new or a continued game. It returns the new button because a
    // pointer from the earlier room must not be used after a rebuild.
    auto build = [this](bool continued) {
        Build(continued);
        ButtonGimmick* button = Add<ButtonGimmick>("Main", "BT__Go");
        // The probe journals the view that is current when it runs. Used as both pre and post
        // gimmick, it shows on which side of the action the view moved.
        auto* probe = View("Main")->CreateChild("EX__Probe")->AddComponent<ProbeGimmick>();
        auto* pre = button->GetObject()->AddComponent<GimmickPre>();
        pre->doGimmick = true;
        pre->preGimmicks = {probe};
        auto* post = button->GetObject()->AddComponent<GimmickPost>();
        post->moveView = true;
        post->viewID.SetID("Desk");
        post->doGimmick = true;
        post->postGimmicks = {probe};
        post->updateMessage = true;
        post->message = Text("hello");
        // Showing the message sets this flag, and once it is set the message stays away. As flags
        // are saved, that also holds after continuing.
        post->messageFlag.SetID("Seen");
        post->writeFlag = true;
        post->flagLists.groups.resize(1);
        post->flagLists.groups[0].valueBoolL = Bool("Done");
        post->flagLists.groups[0].valueBoolR = true;
        button->SetTouchAction([] { g_journal.push_back("action"); });
        Init();
        return button;
    };
    ButtonGimmick* button = build(false);
    button->Touch();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"probe EX__Probe at Main", "action", "probe EX__Probe at Desk",
                                                   "message hello"}));
    EXPECT_TRUE(flags->Read("Done"));
    g_journal.clear();
    button->Touch();
    // The first touch left the room at "Desk", so now the pre probe reports "Desk" too, and no
    // message follows.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"probe EX__Probe at Desk", "action", "probe EX__Probe at Desk"}));

    button = build(true);  // quit and continue: the message flag was saved
    button->Touch();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"probe EX__Probe at Desk", "action", "probe EX__Probe at Desk"}));
}

TEST_F(GimmickLockTest, ATriggerLoopInContentIsCutOffWithALog) {
    Build();
    auto* a = Add<VoidGimmick>("Main", "VO__A");
    auto* b = Add<VoidGimmick>("Main", "VO__B");
    // Links the two both ways, A to B and B to A. Both also write "Done", so the check below shows
    // that the cut-off leaves flag writing working.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        auto* post = from->GetObject()->AddComponent<GimmickPost>();
        post->doGimmick = true;
        post->postGimmicks = {to};
        post->writeFlag = true;
        post->flagLists.groups.resize(1);
        post->flagLists.groups[0].valueBoolL = Bool("Done");
        post->flagLists.groups[0].valueBoolR = true;
    }
    Init();
    Platform::LogCapture log;
    // The call has to return, and the whole loop may leave one log line, not one per round.
    a->DoGimmick();  // would recurse until the stack ends
    EXPECT_TRUE(flags->Read("Done"));
    EXPECT_EQ(log.Count("ギミックの呼び出しが循環しているよ"), 1);
}

}  // namespace
