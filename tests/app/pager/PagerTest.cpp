/*
 * Tests the pager in two layers: the stepping logic of Pager against a recording presentation, and
 * DefaultPagerUI with real pages and buttons. A step goes through the hooks, then the button
 * changes, then the page call, and a sound is started for it. The recorder and the hooks write to
 * one journal, so their order can be compared as a list of lines. Both scene helpers set up the
 * presentation before they call Init, because Init already shows the first page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/Audio.h"
#include "app/pager/DefaultPagerUI.h"
#include "app/pager/Pager.h"
#include "app/touch/ETButton.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "tests/app/AppTestSupport.h"

using namespace Ember;
using Platform::SceneObject;
using Lines = std::vector<std::string>;

namespace {

// Writes down every call the pager makes on its presentation.
struct RecordingPagerUI : BasePagerUI {
    // Keeps a reference, so the journal belongs to the scene and is shared with the hooks.
    explicit RecordingPagerUI(Lines& j) : journal(j) {}
    void ShowDefaultPage(int n) override { journal.push_back("show " + std::to_string(n)); }
    void PageBack(int n, int) override { journal.push_back("back " + std::to_string(n)); }
    void PageNext(int n, int) override { journal.push_back("next " + std::to_string(n)); }
    void DisablePageBackUI() override { journal.push_back("-back"); }
    void DisablePageNextUI() override { journal.push_back("-next"); }
    void EnablePageBackUI() override { journal.push_back("+back"); }
    void EnablePageNextUI() override { journal.push_back("+next"); }
    Lines& journal;
};

struct PagerScene {
    explicit PagerScene(bool repeat) {
        // The dial sounds below have a null audio and look for a component in the scene, so one
        // must exist.
        live.layer->CreateChild("Audio")->AddComponent<Audio>();
        object = live.layer->CreateChild("Dial");
        // Sits on the same object as the pager and is there before Init makes its first calls on
        // it.
        ui = object->AddComponent<RecordingPagerUI>(journal);
        pager = object->AddComponent<Pager>();
        pager->repeat = repeat;  // minNum 0, amount 10
        pager->dialNextAudio = {nullptr, {"sounds/next.wav"}, "next"};
        pager->dialBackAudio = {nullptr, {"sounds/back.wav"}, "back"};
        pager->SetPreNextAction([this] { journal.push_back("pre-next"); });
        pager->SetPostNextAction([this] { journal.push_back("post-next"); });
        pager->SetPreBackAction([this] { journal.push_back("pre-back"); });
        pager->SetPostBackAction([this] { journal.push_back("post-back"); });
        pager->Init(nullptr);
        // Init has already written its first page and button lines. Dropping them makes each test
        // start with an empty record.
        journal.clear();
        Audio::ClearStarted();
    }
    // The pager's calls, with the sounds started in between.
    Lines Take() {
        Lines out = journal;
        journal.clear();
        // Sounds are kept in a separate list and go after the journal lines. An expected list
        // therefore ends with the sound, whenever it was started during the step.
        for (const std::string& sound : Audio::Started()) out.push_back("sound " + sound);
        Audio::ClearStarted();
        return out;
    }
    AppTest::LiveScene live;
    SceneObject* object;
    Lines journal;
    RecordingPagerUI* ui;
    Pager* pager;
};

}  // namespace

TEST(PagerTest, StepsWrapOrStopAtTheEndsWithHooksSoundAndButtonsInOrder) {
    struct Case {
        const char* name;
        bool repeat;
        int from;
        bool next;
        int to;
        Lines calls;
    };
    // With minNum 0 and amount 10 the last value is 9. Without repeat, a step past an end stays
    // there but still runs the hooks, the page call and the sound. A button is shown again only
    // when the step leaves its end: 0 to 1 gives "+back", 4 to 5 gives nothing. With repeat the
    // value wraps, and no button is touched since both stay shown.
    const Case cases[] = {
        {"next at the end stays, hides next again", false, 9, true, 9,
         {"pre-next", "post-next", "-next", "next 9", "sound next"}},
        {"back at the start stays", false, 0, false, 0, {"pre-back", "post-back", "-back", "back 0", "sound back"}},
        {"next from the start brings back", false, 0, true, 1, {"pre-next", "post-next", "+back", "next 1", "sound next"}},
        {"back from the end brings next", false, 9, false, 8, {"pre-back", "post-back", "+next", "back 8", "sound back"}},
        {"next onto the end hides next", false, 8, true, 9, {"pre-next", "post-next", "-next", "next 9", "sound next"}},
        {"middle step touches no button", false, 4, true, 5, {"pre-next", "post-next", "next 5", "sound next"}},
        {"repeat: next from 9 gives 0", true, 9, true, 0, {"pre-next", "post-next", "next 0", "sound next"}},
        {"repeat: back from 0 gives 9", true, 0, false, 9, {"pre-back", "post-back", "back 9", "sound back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagerScene s(c.repeat);
        // Resetting writes its own show and button lines, so they are taken away before the step
        // that is tested.
        s.pager->ResetDial(c.from);
        s.Take();
        c.next ? s.pager->PageNext(1) : s.pager->PageBack(1);
        EXPECT_EQ(s.pager->GetCurrentNum(), c.to);
        EXPECT_EQ(s.Take(), c.calls);
    }
}

TEST(PagerTest, ResetSetsTheButtonsByPosition) {
    struct Case {
        bool repeat;
        int at;
        Lines calls;
    };
    // At an end the button leading out is hidden and the other one shown; elsewhere, or with
    // repeat, both are shown. A value such as 42 is neither clamped nor wrapped, and since it
    // equals neither end it is treated like a middle position.
    const Case cases[] = {
        {false, 0, {"show 0", "-back", "+next"}},
        {false, 9, {"show 9", "-next", "+back"}},
        {false, 5, {"show 5", "+back", "+next"}},
        {true, 0, {"show 0", "+back", "+next"}},
        {false, 42, {"show 42", "+back", "+next"}},  // taken without change
    };
    for (const Case& c : cases) {
        PagerScene s(c.repeat);
        s.pager->ResetDial(c.at);
        EXPECT_EQ(s.pager->GetCurrentNum(), c.at);
        EXPECT_EQ(s.Take(), c.calls) << "repeat " << c.repeat << " at " << c.at;
    }
}

TEST(PagerTest, ADisabledPagerIgnoresStepsSilently) {
    PagerScene s(false);
    // The function is asked on a step. When it returns false, the step ends before the hooks, so
    // there are no lines and no sound either.
    s.pager->SetEnabledFunc([] { return false; });
    s.pager->PageNext(1);
    s.pager->PageBack(1);
    EXPECT_EQ(s.pager->GetCurrentNum(), 0);
    EXPECT_TRUE(s.Take().empty());
}

namespace {

// A DefaultPagerUI with `pages` pages, a number text and back and next buttons.
struct DefaultPagerScene {
    // The number of pages and the amount are separate, so a test can also ask for values that have
    // no page.
    explicit DefaultPagerScene(int pages, int amount = 10) {
        SceneObject* dial = live.layer->CreateChild("Dial");
        root = dial->CreateChild("Pages");
        for (int i = 0; i < pages; ++i) root->CreateChild("Page" + std::to_string(i));
        // The buttons lie far apart so that a tap hits just one of them.
        back = live.Rect("Back", {-300, 0});
        next = live.Rect("Next", {300, 0});
        number = live.Rect("Number", {0, 300})->AddComponent<Platform::Text>();
        ui = dial->AddComponent<DefaultPagerUI>();
        ui->pagerRoot = root;
        ui->pagerNumText = number;
        ui->backBtn = TouchActionGroup(BaseTouchAction::Click, back->AddComponent<ETButton>());
        ui->nextBtn = TouchActionGroup(BaseTouchAction::Click, next->AddComponent<ETButton>());
        pager = dial->AddComponent<Pager>();
        pager->amount = amount;
        // Comes last, because it shows page 0 and hides the back button through the fields set
        // above.
        pager->Init(nullptr);
    }
    // Joins the names of the active pages. Two visible pages would give a text like "Page0Page1"
    // and fail the comparison; no visible page gives an empty text.
    std::string Shown() const {
        std::string shown;
        for (SceneObject* page : root->Children())
            if (page->ActiveSelf()) shown += page->Name();
        return shown;
    }
    AppTest::LiveScene live;
    SceneObject *root, *back, *next;
    Platform::Text* number;
    DefaultPagerUI* ui;
    Pager* pager;
};

}  // namespace

TEST(DefaultPagerUITest, ButtonsStepThePagesAndHideAtTheEnds) {
    // Three pages with amount 3 put the end at Page2, two taps from the start.
    DefaultPagerScene s(3, 3);
    EXPECT_EQ(s.Shown(), "Page0");
    EXPECT_FALSE(s.back->ActiveSelf());
    EXPECT_TRUE(s.next->ActiveSelf());
    s.live.Tap(*s.next);
    EXPECT_EQ(s.Shown(), "Page1");
    EXPECT_EQ(s.number->text, "1");
    EXPECT_TRUE(s.back->ActiveSelf()) << "back is shown again after one step";
    s.live.Tap(*s.next);
    EXPECT_EQ(s.Shown(), "Page2");
    EXPECT_FALSE(s.next->ActiveSelf());
    // Leaving the end has to bring the next button back, as leaving the start did for the back
    // button.
    s.live.Tap(*s.back);
    EXPECT_EQ(s.Shown(), "Page1");
    EXPECT_TRUE(s.next->ActiveSelf());
}

TEST(DefaultPagerUITest, AValueWithoutAPageShowsNoPageAndLogsOnce) {
    DefaultPagerScene s(10);
    Platform::LogCapture log;
    s.pager->ResetDial(12);
    // A second value without a page must not log again, although it is a different value.
    s.pager->ResetDial(-1);
    EXPECT_EQ(s.Shown(), "");
    EXPECT_EQ(s.ui->currentPage, nullptr);
    // The number text follows the value even when there is no page for it.
    EXPECT_EQ(s.number->text, "-1");
    EXPECT_EQ(log.Count("no page"), 1);
    // A missing page must not leave the UI stuck: the next valid value shows its page again.
    s.pager->ResetDial(3);
    EXPECT_EQ(s.Shown(), "Page3");
}
