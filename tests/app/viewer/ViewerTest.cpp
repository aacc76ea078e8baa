/*
 * Runs viewers and modals in a live scene and checks what opening, closing, toggling and choosing
 * do. The scene structs wire the components, and one journal collects the actions, the movie's
 * steps and the modal's choices, so comparing a single list also proves their order. Sounds are
 * read separately, from the record that Audio keeps. Viewer tests call Init themselves because the
 * state right after Init is part of what they check, while the modal scene is already initialised
 * and open when a test gets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/Audio.h"
#include "app/touch/ETButton.h"
#include "app/viewer/BaseViewerMovie.h"
#include "app/viewer/DefaultViewer.h"
#include "app/viewer/Modal.h"
#include "app/viewer/TouchChoiceUI.h"
#include "app/viewer/Viewer.h"
#include "app/viewer/ViewerTouchUI.h"
#include "platform/log/Log.h"
#include "tests/app/AppTestSupport.h"

using namespace Ember;
using Platform::SceneObject;
using Lines = std::vector<std::string>;

namespace {

// Keeps its hide running until the test ends it, as an animation would; follows the
// contract: a new Show or Hide first ends the running one.
struct HeldViewerMovie : BaseViewerMovie {
    explicit HeldViewerMovie(Lines& j) : journal(j) {}
    void Show(SceneObject* obj, Action post) override {
        // A pending hide must finish before the panel is switched on. Ended after SetActive(true),
        // its SetActive(false) would turn the reopened panel off again.
        EndRunning();
        journal.push_back("show");
        obj->SetActive(true);
        Run(post);
    }
    void Hide(SceneObject* obj, Action post) override {
        EndRunning();
        journal.push_back("hide");
        // Nothing happens to the panel yet: the end of the hide is only stored. It captures obj
        // and post by value because both parameters are gone by the time EndRunning calls it.
        running = [obj, post] {
            Run(post);
            obj->SetActive(false);
        };
    }
    void EndRunning() {
        // The held action is taken out and the member cleared before it runs, so an action that
        // leads back into Show or Hide finds nothing held and cannot run the same end twice. Show
        // and Hide call this even with nothing held, and Run then gets an empty action.
        Action end = std::move(running);
        running = nullptr;
        Run(end);
    }
    Lines& journal;
    Action running;
};

// Opens in a scene with an audio component, so the viewer's sounds can be read back.
struct ViewerScene {
    ViewerScene() {
        audio = live.layer->CreateChild("Audio")->AddComponent<Audio>();
        // The record is reached through static calls and not through this scene's component, so
        // sounds started earlier could otherwise show up in the first comparison.
        Audio::ClearStarted();
    }
    Viewer* MakeViewer(const std::string& name, bool isDefault, bool withMovie) {
        SceneObject* panel = live.Rect(name);
        // The movie is optional: without it the viewer switches the panel at once and the journal
        // holds no "show" or "hide".
        if (withMovie) panel->AddComponent<HeldViewerMovie>(journal);
        auto* viewer = panel->AddComponent<Viewer>();
        viewer->isDefault = isDefault;
        viewer->openAudio.clip.path = "sounds/open.wav";
        // The IDs, not the clip paths, are what the tests find in the list of started sounds.
        viewer->openAudio.ID = "open";
        viewer->closeAudio.clip.path = "sounds/close.wav";
        viewer->closeAudio.ID = "close";
        viewer->SetPreOpenAction([this] { journal.push_back("pre-open"); });
        viewer->SetPostOpenAction([this] { journal.push_back("post-open"); });
        viewer->SetPreCloseAction([this] { journal.push_back("pre-close"); });
        viewer->SetPostCloseAction([this] { journal.push_back("post-close"); });
        return viewer;
    }
    // Reading also empties the record, so a call returns the sounds started since the previous
    // one. A test can call it just to drop what its setup played.
    Lines Sounds() {
        Lines started = Audio::Started();
        Audio::ClearStarted();
        return started;
    }
    AppTest::LiveScene live;
    Audio* audio;
    Lines journal;
};

}  // namespace

// After Init the panel is active but IsOn is false. The toggle goes by the open state and not by
// the visible panel, so the first tap opens; going by the panel, it would close a viewer that was
// never opened.
TEST(ViewerTest, ADefaultViewerStartsShownButClosedSoItsToggleOpensIt) {
    ViewerScene s;
    Viewer* viewer = s.MakeViewer("Menu", /*isDefault=*/true, /*withMovie=*/true);
    SceneObject* toggle = s.live.Rect("Toggle", {0, 400});
    auto* touchUI = viewer->GetObject()->AddComponent<ViewerTouchUI>();
    touchUI->toggleUI.touches = {TouchActionGroup(BaseTouchAction::Click, toggle->AddComponent<ETButton>())};
    viewer->Init(nullptr);
    EXPECT_TRUE(viewer->GetObject()->ActiveSelf());
    EXPECT_FALSE(viewer->IsOn());

    s.live.Tap(*toggle);
    EXPECT_TRUE(viewer->IsOn());
    EXPECT_EQ(s.journal, (Lines{"pre-open", "show", "post-open"}));
    EXPECT_EQ(s.Sounds(), (Lines{"open"}));
}

// The viewer's open state and the panel's active state part here: IsOn turns false within
// DisplayOff, while the panel stays active until the movie ends its hide.
TEST(ViewerTest, ClosingWithAnAnimationKeepsThePanelUntilTheHideEnds) {
    ViewerScene s;
    Viewer* viewer = s.MakeViewer("Menu", false, true);
    viewer->Init(nullptr);
    EXPECT_FALSE(viewer->GetObject()->ActiveSelf());
    viewer->DisplayOn();
    s.journal.clear();
    viewer->DisplayOff();
    EXPECT_EQ(s.journal, (Lines{"pre-close", "hide", "post-close"})) << "post-close does not wait for the animation";
    EXPECT_FALSE(viewer->IsOn());
    EXPECT_TRUE(viewer->GetObject()->ActiveSelf()) << "still hiding";
    // Stands for the end of the animation. It is the movie's stored action that deactivates the
    // panel, with no further call to the viewer.
    viewer->GetComponent<HeldViewerMovie>()->EndRunning();
    EXPECT_FALSE(viewer->GetObject()->ActiveSelf());
}

// A second DisplayOn is not skipped, so actions and sound come twice. The open state is still not
// a counter: after two openings a single toggle closes the viewer.
TEST(ViewerTest, OpeningAnOpenViewerRunsTheWholeOpeningAgain) {
    ViewerScene s;
    Viewer* viewer = s.MakeViewer("Menu", false, false);
    viewer->Init(nullptr);
    viewer->DisplayOn();
    viewer->DisplayOn();
    EXPECT_EQ(s.journal, (Lines{"pre-open", "post-open", "pre-open", "post-open"}));
    EXPECT_EQ(s.Sounds(), (Lines{"open", "open"}));
    EXPECT_TRUE(viewer->GetObject()->ActiveSelf());
    viewer->DisplayToggle();
    EXPECT_FALSE(viewer->GetObject()->ActiveSelf()) << "without an animation the panel goes at once";
    EXPECT_EQ(s.Sounds(), (Lines{"close"}));
}

TEST(ViewerTest, DefaultViewerHidesTheGivenOnesAndShowsItsOwnSilently) {
    ViewerScene s;
    Viewer* a = s.MakeViewer("A", true, true);
    Viewer* b = s.MakeViewer("B", false, true);
    a->Init(nullptr);
    b->Init(nullptr);
    a->DisplayOn();
    s.journal.clear();
    // The returned list is dropped on purpose; the call clears the sound of the opening above so
    // that the last check sees just the switch.
    s.Sounds();
    DefaultViewer defaults;
    // B is in both lists and ends up shown, A is only in the argument and gets hidden. A's own
    // isDefault does not keep it open, as the defaultViewers list decides here.
    defaults.defaultViewers = {b};
    defaults.DisplayDefaultViewers({a, b});
    // The held movie would keep A active until EndRunning, so an inactive panel at this point also
    // proves that the movie was passed by.
    EXPECT_FALSE(a->GetObject()->ActiveSelf());
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->GetObject()->ActiveSelf());
    EXPECT_TRUE(b->IsOn());
    EXPECT_TRUE(s.journal.empty()) << "no actions or animation";
    EXPECT_TRUE(s.Sounds().empty());
}

namespace {

// Three controls face two content events, which leaves choice 3 as a button that can be tapped but
// has no action of its own.
struct ModalScene {
    // A modal with three choice controls and two content events.
    ModalScene() {
        SceneObject* panel = live.Rect("Dialog", {}, {800, 600});
        viewer = panel->AddComponent<Viewer>();
        choiceUI = panel->AddComponent<TouchChoiceUI>();
        for (int i = 0; i < 3; ++i) {
            // The x positions are -250, 0 and 250; with a width of 200 the buttons stay 50 apart,
            // so a tap reaches one of them.
            SceneObject* button = live.Rect("Choice" + std::to_string(i + 1), {-250.0f + 250 * i, 0}, {200, 100}, panel);
            buttons.push_back(button);
            choiceUI->choices.push_back(TouchActionGroup(BaseTouchAction::Click, button->AddComponent<ETButton>()));
        }
        modal = panel->AddComponent<Modal>();
        modal->choiceEvents.resize(2);
        // The events are indexed from 0 and the choices numbered from 1: choiceEvents[0] belongs
        // to choice 1.
        modal->choiceEvents[0].AddListener([this] { journal.push_back("content 1"); });
        modal->choiceEvents[1].AddListener([this] { journal.push_back("content 2"); });
        viewer->Init(nullptr);
        modal->Init(nullptr);
        modal->DisplayOn();
    }
    AppTest::LiveScene live;
    Viewer* viewer;
    TouchChoiceUI* choiceUI;
    Modal* modal;
    std::vector<SceneObject*> buttons;
    Lines journal;
};

}  // namespace

// The owner's action for choice 1 runs instead of "content 1", not in addition to it, and choice 2
// keeps its event. These actions are set while the modal is already open and still take effect.
TEST(ModalTest, OwnerChoicesReplaceTheContentEventsOnlyForTheirNumbers) {
    ModalScene s;
    s.modal->SetChoiceAction(1, [&] { s.journal.push_back("owner 1"); });
    s.modal->SetChoiceAction(4, [&] { s.journal.push_back("owner 4"); });
    for (SceneObject* button : s.buttons) s.live.Tap(*button);
    EXPECT_EQ(s.journal, (Lines{"owner 1", "content 2"})) << "choice 3 has no action; no control triggers choice 4";
}

// Two wrong numbers give one log line in total, and neither disturbs the content events of choices
// 1 and 2.
TEST(ModalTest, ChoiceNumbersOutsideOneToFourAreIgnoredWithOneLog) {
    ModalScene s;
    Platform::LogCapture log;
    s.modal->SetChoiceAction(0, [&] { s.journal.push_back("zero"); });
    s.modal->SetChoiceAction(5, [&] { s.journal.push_back("five"); });
    for (SceneObject* button : s.buttons) s.live.Tap(*button);
    EXPECT_EQ(s.journal, (Lines{"content 1", "content 2"}));
    EXPECT_EQ(log.Count("does not exist"), 1);
}

// If the second binding were added to the first, one tap would journal "content 1" twice.
TEST(ModalTest, BindingTheChoicesAgainDoesNotDoubleThem) {
    ModalScene s;
    s.choiceUI->SetTriggerActions();  // an owner that binds the controls once more
    s.live.Tap(*s.buttons[0]);
    EXPECT_EQ(s.journal, (Lines{"content 1"}));
}
