/*
 * Checks the gimmicks that turn player input into flag values, and the paired objects that swap
 * places. Each test builds a room, sets up gimmicks under its views, calls Init, then drives
 * inputs, page turns or view moves and reads the flags and objects back. DialTest and SwapTest add
 * helpers that wire a gimmick to its pager or swapper; call them after Build, which creates the
 * views, and before Init, which starts what they added.
 */
#include <gtest/gtest.h>

#include "app/pager/Pager.h"
#include "app/pager/Swapper.h"
#include "core/gimmicks/BaseFlagInputGimmickUI.h"
#include "core/gimmicks/FlagInputGimmick.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/PagerGimmick.h"
#include "core/gimmicks/QueueInputGimmick.h"
#include "core/gimmicks/SwapGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/gimmicks/GimmickRoom.h"

using namespace EG;
using namespace GimmickTest;

namespace {

// Sits on the same object as the input gimmick and notes the calls it receives, which makes the
// order of inputs and resets visible in the journal.
struct JournalInputUI : BaseFlagInputGimmickUI {
    void Sync(int onNum) override { g_journal.push_back("ui sync " + std::to_string(onNum)); }
    void Input(int num) override { g_journal.push_back("ui input " + std::to_string(num)); }
    void Reset() override { g_journal.push_back("ui reset"); }
};

class InputGimmicksTest : public ::testing::Test, public GimmickRoom {};

TEST_F(InputGimmicksTest, KeypadKeepsTheLastThreeSymbolsAndTriesTheLockAfterEachKey) {
    Build();
    auto* unlocker = Add<UnlockerGimmick>("Desk", "UL__Pad");
    unlocker->unlockFlag.SetID("Unlock");
    unlocker->flagEquals.groups.resize(1);
    // ValS compares a text flag with a fixed string, so the unlocker opens when Input equals
    // "234".
    unlocker->flagEquals.groups[0].type = FlagInputType::ValS;
    unlocker->flagEquals.groups[0].valueStringL = Str("Input");
    unlocker->flagEquals.groups[0].valueStringR = "234";
    std::vector<QueueInputGimmick*> keys;
    for (const char* word : {"1", "2", "3", "4"}) {
        auto* key = Add<QueueInputGimmick>("Desk", std::string("QI__Pad_") + word);
        key->inputFlag.SetID("Input");
        key->inputWord = word;
        // With a length of 3 the fourth key pushes out the oldest symbol: "1", "12", "123", then
        // "234".
        key->inputLength = 3;
        auto* post = key->GetObject()->AddComponent<GimmickPost>();
        // The post effect runs the unlocker after each key, so no separate confirm step is needed.
        // The first three tries fail because the flag does not match yet.
        post->unlock = true;
        post->unlockers = {unlocker};
        keys.push_back(key);
    }
    Init();
    const char* after[] = {"1", "12", "123", "234"};
    for (int i = 0; i < 4; ++i) {
        // The player is still in Main although the unlocker hangs under Desk. Its viewIDs list is
        // empty, so the current view does not stop it.
        keys[i]->Input();
        EXPECT_EQ(flags->Read<std::string>("Input"), after[i]);
        EXPECT_EQ(flags->Read("Unlock"), i == 3) << "after key " << i + 1;
    }
}

TEST_F(InputGimmicksTest, FlagInputSlidesOrStartsOverWhenFull) {
    struct Case {
        bool useReset;
        std::vector<std::string> after;  // the flag after each of five inputs
    };
    // The cases part at the fifth input, when four symbols are already stored. With reset the text
    // starts over at "7"; without it the oldest symbol drops out, and since all symbols are equal
    // the text stays "7777".
    const Case kCases[] = {
        {true, {"7", "77", "777", "7777", "7"}},
        {false, {"7", "77", "777", "7777", "7777"}},
    };
    for (const Case& c : kCases) {
        Build();
        auto* input = Add<FlagInputGimmick>("Main", "FI__Lamp");
        // The symbol to append is read from the Ref flag, which Build sets to "7".
        input->refFlag.SetID("Ref");
        input->inputFlag.SetID("Input");
        input->inputLength = 4;
        input->useReset = c.useReset;
        input->GetObject()->AddComponent<JournalInputUI>();
        Init();
        for (size_t i = 0; i < c.after.size(); ++i) {
            input->Input();
            EXPECT_EQ(flags->Read<std::string>("Input"), c.after[i]) << c.useReset << " input " << i + 1;
        }
        // The fifth input first reports a reset and then counts from 1 again, so the reset has to
        // come between "ui input 4" and the second "ui input 1".
        if (c.useReset) {
            EXPECT_EQ(g_journal, (std::vector<std::string>{"ui input 1", "ui input 2", "ui input 3", "ui input 4",
                                                           "ui reset", "ui input 1"}));
        }
        g_journal.clear();
        // Writing the flag directly goes round Input, so the one journal entry that follows comes
        // from Sync alone.
        flags->Write("Input", "7777");
        input->Sync();  // a full input with reset shows as none entered
        EXPECT_EQ(g_journal, std::vector<std::string>{c.useReset ? "ui sync 0" : "ui sync 4"});
    }
}

class DialTest : public InputGimmicksTest {
protected:
    PagerGimmick* Dial() {
        auto* dial = Add<PagerGimmick>("Desk", "PG__Dial");
        dial->pagerFlag.SetID("Dial");
        // The pager shares the object with its gimmick and gets its own Init here, ahead of the
        // room's. The pointer is kept in the fixture, so after a second Build this helper must be
        // called again.
        pager = dial->GetObject()->AddComponent<Ember::Pager>();
        pager->repeat = true;
        pager->Init(nullptr);
        return dial;
    }
    Ember::Pager* pager = nullptr;
};

TEST_F(DialTest, TheDialValueRoundTripsThroughItsFlag) {
    Build();
    Dial();
    Init();
    Move("Desk");
    // Three turns take the dial from 0 to 3, and each turn is stored as text. One turn back then
    // leaves "2".
    for (int i = 0; i < 3; ++i) pager->PageNext(1);
    EXPECT_EQ(flags->Read<std::string>("Dial"), "3");
    pager->PageBack(1);
    EXPECT_EQ(flags->Read<std::string>("Dial"), "2");
    // This must turn the dial without touching the flag. If it stored 0, entering the view again
    // would show 0 and not 2.
    pager->ResetDial(0);  // leave and re-enter: the flag sets the dial
    Move("Main");
    Move("Desk");
    EXPECT_EQ(pager->GetCurrentNum(), 2);

    Build(true);  // after a reload the dial shows the stored value
    Dial();
    Init();
    // No view move comes first here: Init alone has to bring the new pager to the stored value.
    EXPECT_EQ(pager->GetCurrentNum(), 2);
}

TEST_F(DialTest, ALockedDialRunsTheAbortEffectsAndDoesNotTurn) {
    Build();
    PagerGimmick* dial = Dial();
    auto* lock = dial->GetObject()->AddComponent<GimmickLock>();
    lock->useFlag = true;
    // Type and right side keep their defaults, so the entry compares the flag with false. Open
    // starts as false, and the match means abort.
    lock->abortFlagEqualGroup.groups.resize(1);
    lock->abortFlagEqualGroup.groups[0].valueBoolL = Bool("Open");  // false == false: locked
    lock->abortAudio.clip.path = "sounds/locked.wav";
    Init();
    pager->PageNext(1);
    EXPECT_EQ(pager->GetCurrentNum(), 0);
    EXPECT_EQ(flags->Read<std::string>("Dial"), "0");
    // Comparing the whole list shows that the abort sound plays exactly once and that nothing else
    // sounds.
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/locked.wav"});
}

TEST_F(DialTest, AStoredValueThatIsNoNumberTurnsTheDialToItsStart) {
    Build();
    Dial();
    // A start page other than 0 tells a real return to the start from a dial that was simply never
    // turned.
    pager->initNum = 5;
    Init();
    flags->Write("Dial", "x");
    // The capture begins after Init and the write, so the single message counted below comes from
    // entering the view.
    Platform::LogCapture log;
    Move("Desk");
    EXPECT_EQ(pager->GetCurrentNum(), 5);
    EXPECT_EQ(log.Count("が数字ではないよ"), 1);
}

class SwapTest : public InputGimmicksTest {
protected:
    // A drawer on Desk: Closed (the off side) and Open, each with a SwapGimmick.
    void Pair() {
        Platform::SceneObject* closed = View("Desk")->CreateChild("SW__Closed");
        Platform::SceneObject* open = View("Desk")->CreateChild("SW__Open");
        closedSide = closed->AddComponent<Ember::Swapper>();
        openSide = open->AddComponent<Ember::Swapper>();
        closedSide->isOff = true;
        // The pair is registered in both directions, and both gimmicks are attached, before either
        // swapper's Init runs.
        closedSide->RegistarPair(openSide);
        openSide->RegistarPair(closedSide);
        closedGimmick = closed->AddComponent<SwapGimmick>();
        openGimmick = open->AddComponent<SwapGimmick>();
        closedSide->Init(nullptr);
        openSide->Init(nullptr);
    }
    // True needs the open side active and the closed side inactive. False also covers both or
    // neither being active.
    bool OpenShown() const { return openSide->GetObject()->ActiveSelf() && !closedSide->GetObject()->ActiveSelf(); }

    Ember::Swapper* closedSide = nullptr;
    Ember::Swapper* openSide = nullptr;
    SwapGimmick* closedGimmick = nullptr;
    SwapGimmick* openGimmick = nullptr;
};

TEST_F(SwapTest, ArrivingFromAPriorityViewShowsTheOtherSide) {
    Build();
    Pair();
    // The list is matched against the view the player comes from: Door to Desk shows the open
    // side, Main to Desk the closed one.
    openGimmick->priorityPreViews = {ViewID("Door", ViewIDType::R)};
    Init();
    Move("Door");
    Move("Desk");
    EXPECT_TRUE(OpenShown());
    Move("Main");
    Move("Desk");
    EXPECT_FALSE(OpenShown());
}

TEST_F(SwapTest, AutoPriorityFlagFollowsTheSwapsAndSync) {
    Build();
    Pair();
    openGimmick->priorityFlag.SetID("Prior");
    // With this set the gimmick writes Prior itself when the pair swaps, and the flag then decides
    // which side shows on the next visit.
    openGimmick->autoUpdatePriorityFlag = true;
    Init();
    Move("Desk");
    EXPECT_FALSE(OpenShown());
    closedGimmick->Swap(true);
    EXPECT_TRUE(OpenShown());
    EXPECT_TRUE(flags->Read("Prior"));
    Move("Main");
    Move("Desk");
    EXPECT_TRUE(OpenShown());
    // Swapping from the open side takes the other direction: it clears the flag and brings the
    // closed side back.
    openGimmick->Swap(true);
    EXPECT_FALSE(flags->Read("Prior"));
    EXPECT_FALSE(OpenShown());
}

}  // namespace
