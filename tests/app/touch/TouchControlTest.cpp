/*
 * Checks which actions a touch control runs and in what order, for plain buttons, button movies,
 * groups and the long press. Actions write their names into a Journal, and the tests compare its
 * lines after simulated taps, presses and releases. Two things decide the outcome: the pointer
 * event an action is registered for, and its place among the actions of that event, which
 * registering an equal action again changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/touch/BaseTouchMovie.h"
#include "app/touch/ButtonEvent.h"
#include "app/touch/ETButton.h"
#include "app/touch/ETLongPressButton.h"
#include "app/touch/PointerButton.h"
#include "app/touch/TouchActionListGroup.h"
#include "tests/app/AppTestSupport.h"

using namespace Ember;
using Platform::SceneObject;

namespace {

struct Journal {
    std::vector<std::string> lines;
    void Note(std::string line) { lines.push_back(std::move(line)); }
    // One action per name, with an identity of its own: equal whenever made for the same name.
    BoundAction Act(const std::string& name) {
        // The journal's address and the name form the identity, so two calls with "a" give equal
        // actions, while the same name from another journal is a different action.
        return BoundAction(this, name, [this, name] { Note(name); });
    }
};

// Turns each movie call into a journal line, which makes its place among the other actions
// visible. It keeps a reference, so the journal must stay alive while the scene can still call it.
struct RecordingMovie : BaseTouchMovie {
    explicit RecordingMovie(Journal& j) : journal(j) {}
    void PlayPushMovie() override { journal.Note("push"); }
    void PlayReleaseMovie() override { journal.Note("release"); }
    void PlayRollOverMovie() override { journal.Note("over"); }
    void PlayRollOutMovie() override { journal.Note("out"); }
    Journal& journal;
};

enum class Control { ET, Pointer };

// Returns the common base so that one table of cases can run against both kinds of control.
BaseTouch* AddControl(SceneObject* o, Control control) {
    if (control == Control::ET) return o->AddComponent<ETButton>();
    return o->AddComponent<PointerButton>();
}

using Lines = std::vector<std::string>;

}  // namespace

// The registration rule: ETButton keeps an action once across kinds, PointerButton once per kind.
TEST(TouchRegistrationTest, EqualActionsAreRegisteredOnceByTheRulesOfEachControl) {
    struct Case {
        const char* name;
        Control control;
        std::function<void(BaseTouch&, Journal&)> setUp;
        Lines onTap;  // press and release on the control
    };
    // For the row b, a: the list goes from [a] to [a, b], and the second "a" removes the first and
    // is appended, giving [b, a]. In the last row the registration order is click, down, enter,
    // exit, yet the event order decides what runs first.
    const Case cases[] = {
        {"ET: a second kind moves the action", Control::ET,
         [](BaseTouch& t, Journal& j) {
             t.SetTouchAction(j.Act("a"));
             t.SetClickAction(j.Act("a"));
         },
         {"a"}},
        {"Pointer: a second kind adds the action", Control::Pointer,
         [](BaseTouch& t, Journal& j) {
             t.SetTouchAction(j.Act("a"));
             t.SetClickAction(j.Act("a"));
         },
         {"a", "a"}},
        {"ET: the same kind twice runs once", Control::ET,
         [](BaseTouch& t, Journal& j) {
             t.SetClickAction(j.Act("a"));
             t.SetClickAction(j.Act("a"));
         },
         {"a"}},
        {"Pointer: the same kind twice runs once", Control::Pointer,
         [](BaseTouch& t, Journal& j) {
             t.SetClickAction(j.Act("a"));
             t.SetClickAction(j.Act("a"));
         },
         {"a"}},
        {"ET: re-registering moves to the end", Control::ET,
         [](BaseTouch& t, Journal& j) {
             t.SetClickAction(j.Act("a"));
             t.SetClickAction(j.Act("b"));
             t.SetClickAction(j.Act("a"));
         },
         {"b", "a"}},
        {"Pointer: re-registering moves to the end", Control::Pointer,
         [](BaseTouch& t, Journal& j) {
             t.SetClickAction(j.Act("a"));
             t.SetClickAction(j.Act("b"));
             t.SetClickAction(j.Act("a"));
         },
         {"b", "a"}},
        {"ET: plain functions are never equal", Control::ET,
         [](BaseTouch& t, Journal& j) {
             // A plain lambda carries no identity to compare, so registering the same code twice
             // runs it twice.
             t.SetClickAction([&j] { j.Note("x"); });
             t.SetClickAction([&j] { j.Note("x"); });
         },
         {"x", "x"}},
        {"ET: down runs before click, enter before both", Control::ET,
         [](BaseTouch& t, Journal& j) {
             t.SetClickAction(j.Act("click"));
             t.SetTouchAction(j.Act("down"));
             t.SetRolloverAction(j.Act("enter"));
             t.SetRolloutAction(j.Act("exit"));
         },
         {"enter", "down", "click", "exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene and journal for each row keep registrations from one case out of the next.
        AppTest::LiveScene live;
        Journal journal;
        SceneObject* button = live.Rect("Button");
        BaseTouch* touch = AddControl(button, c.control);
        c.setUp(*touch, journal);
        live.Tap(*button);
        EXPECT_EQ(journal.lines, c.onTap);
    }
}

TEST(TouchRegistrationTest, MethodActionsMadeSeparatelyAreEqual) {
    struct Owner {
        void Hit() { ++hits; }
        int hits = 0;
    } owner, other;
    AppTest::LiveScene live;
    SceneObject* button = live.Rect("Button");
    auto* touch = button->AddComponent<ETButton>();
    // Equality rests on the object and the method, not on the BoundAction instance, so the second
    // call replaces the first and a tap hits the owner once.
    touch->SetClickAction(BoundAction::Of(&owner, &Owner::Hit));
    touch->SetClickAction(BoundAction::Of(&owner, &Owner::Hit));
    touch->SetClickAction(BoundAction::Of(&other, &Owner::Hit));
    live.Tap(*button);
    EXPECT_EQ(owner.hits, 1);
    EXPECT_EQ(other.hits, 1) << "another target is another action";
}

TEST(TouchMovieTest, ETButtonBindsItsMovieFirstAndPlaysReleaseOnlyForAClick) {
    AppTest::LiveScene live;
    Journal journal;
    SceneObject* button = live.Rect("Button");
    // The movie is added before the button, which looks for its siblings when it is created.
    button->AddComponent<RecordingMovie>(journal);
    auto* touch = button->AddComponent<ETButton>();
    touch->SetTouchAction(journal.Act("owner-down"));

    live.Tap(*button);
    // The movie's own "push" precedes "owner-down" because it was bound at creation, before the
    // owner registered.
    EXPECT_EQ(journal.lines, (Lines{"over", "push", "owner-down", "release", "out"}));

    journal.lines.clear();
    // Repeats the press but leaves the button before letting go, so "release" must be missing
    // while "out" still comes.
    live.PressAndSlideOff(*button);
    EXPECT_EQ(journal.lines, (Lines{"over", "push", "owner-down", "out"})) << "sliding off is no click";
}

TEST(TouchMovieTest, ETButtonOwnerRegisteredBeforeCreationStillComesAfterTheSiblings) {
    AppTest::LiveScene live;
    Journal journal;
    SceneObject* panel = live.layer->CreateChild("Panel");
    panel->SetActive(false);  // the button has not been created (woken) yet
    SceneObject* button = live.Rect("Button", {}, {200, 100}, panel);
    button->AddComponent<RecordingMovie>(journal);
    auto* event = button->AddComponent<ButtonEvent>();
    event->ClickEvent.AddListener([&] { journal.Note("content-click"); });
    auto* touch = button->AddComponent<ETButton>();
    // The owner registers while the button is still asleep and has bound nothing. Waking it must
    // nevertheless place the movie and ButtonEvent ahead of this action.
    touch->SetClickAction(journal.Act("owner-click"));
    panel->SetActive(true);
    live.Tap(*button);
    EXPECT_EQ(journal.lines, (Lines{"over", "push", "release", "content-click", "owner-click", "out"}));
}

TEST(TouchMovieTest, PointerButtonPlaysItsMovieOnlyOnceTouchOrClickActionsAreSet) {
    AppTest::LiveScene live;
    Journal journal;
    SceneObject* button = live.Rect("Button");
    button->AddComponent<RecordingMovie>(journal);
    auto* touch = button->AddComponent<PointerButton>();
    live.Tap(*button);
    EXPECT_TRUE(journal.lines.empty()) << "nothing is bound at creation";

    // A click action alone is enough to bind the movie for push, over and out as well.
    touch->SetClickAction(journal.Act("first"));
    // The click list is [release, first] before this call. Binding again moves release to the end,
    // giving [first, release], and then "second" is appended.
    touch->SetClickAction(journal.Act("second"));  // rebinds the movie after "first"
    live.Tap(*button);
    EXPECT_EQ(journal.lines, (Lines{"over", "push", "first", "release", "second", "out"}));
}

TEST(TouchMovieTest, RemoveAllActionsEmptiesTheSiblingBindingsToo) {
    AppTest::LiveScene live;
    Journal journal;
    SceneObject* button = live.Rect("Button");
    button->AddComponent<RecordingMovie>(journal);
    auto* touch = button->AddComponent<ETButton>();
    touch->SetClickAction(journal.Act("a"));
    // The movie was bound when the button was created, so an empty journal means that those
    // bindings went too, not just the owner's.
    touch->RemoveAllActions();
    live.Tap(*button);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(TouchSwitchTest, DisabledControlLetsTheTapThroughToTheOneBeneath) {
    AppTest::LiveScene live;
    Journal journal;
    SceneObject* below = live.Rect("Below");
    SceneObject* above = live.Rect("Above");  // drawn later, so on top
    live.Rect("Label", {}, {100, 50}, above);  // a child of the disabled control is transparent too
    below->AddComponent<ETButton>()->SetClickAction(journal.Act("below"));
    auto* top = above->AddComponent<PointerButton>();
    top->SetClickAction(journal.Act("above"));

    top->DisableTouch();
    // Both buttons share one place, so this tap reaches the lower one only if the disabled control
    // and its label let it pass.
    live.Tap(*above);
    top->EnableTouch();
    live.Tap(*above);
    EXPECT_EQ(journal.lines, (Lines{"below", "above"}));
}

TEST(TouchGroupTest, ListGroupBindsEveryControlForItsOwnKindAndSkipsAMissingOne) {
    AppTest::LiveScene live;
    Journal journal;
    SceneObject* a = live.Rect("A", {-300, 0});
    SceneObject* b = live.Rect("B", {300, 0});
    TouchActionListGroup list("Open UI");
    // Each entry pairs a control with the event it should react to. The middle one has no control
    // and must be skipped when the action is bound.
    list.touches = {TouchActionGroup(BaseTouchAction::Touch, a->AddComponent<ETButton>()),
                    TouchActionGroup(BaseTouchAction::RollOut, nullptr),
                    TouchActionGroup(BaseTouchAction::RollOut, b->AddComponent<PointerButton>())};
    list.SetTriggerAction(journal.Act("f"));
    EXPECT_EQ(list.GetAllTouches().size(), 3u);
    // The missing control keeps its place as null, so positions in the result match those in
    // touches.
    EXPECT_EQ(list.GetAllTouches()[1], nullptr);

    live.Press(*a);
    EXPECT_EQ(journal.lines, (Lines{"f"})) << "A fires on pointer down";
    live.Release(*a);
    live.Press(*b);
    EXPECT_EQ(journal.lines.size(), 1u) << "B waits for the exit";
    // Letting go also ends the hover, which is the exit that B was bound to.
    live.Release(*b);
    EXPECT_EQ(journal.lines, (Lines{"f", "f"}));
}

TEST(LongPressTest, OnlyAReleaseAfterAFullPressRunsTheActionOnce) {
    AppTest::LiveScene live;
    SceneObject* button = live.Rect("Button");
    auto* fill = live.Rect("Fill", {}, {200, 20}, button)->GetComponent<Platform::Image>();
    auto* press = button->AddComponent<ETLongPressButton>();
    press->pressImg = fill;
    // A full press takes two seconds, the measure for the waits below.
    press->pressTime = 2;
    int ready = 0;
    press->SetClickAction([&] { ++ready; });

    live.Press(*button);
    live.Wait(1);
    // One of two seconds is half the fill; the tolerance allows for time advancing in whole
    // frames.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
    live.Release(*button);
    EXPECT_EQ(ready, 0) << "released after one of two seconds";
    // The fill is emptied by the frame update, not by the release itself, so frames must run
    // before it is checked.
    live.Frames();
    EXPECT_EQ(fill->fillAmount, 0.0f);

    live.Press(*button);
    // Slightly more than two seconds, so frame steps cannot fall short; the fill must stop at
    // exactly 1.
    live.Wait(2.1f);
    EXPECT_EQ(fill->fillAmount, 1.0f);
    EXPECT_EQ(ready, 0) << "the action waits for the release";
    live.Release(*button);
    EXPECT_EQ(ready, 1);

    live.Press(*button);
    live.Wait(2.1f);
    // The press is already complete here, so leaving the button is the one thing that can prevent
    // the action. The count therefore stays at 1 after the release.
    live.engine.Input().Move({1, 1});  // a full press that ends off the button is no click
    live.Frames();
    EXPECT_EQ(fill->fillAmount, 0.0f) << "leaving empties the fill";
    live.Release(Platform::Vec2{1, 1});
    EXPECT_EQ(ready, 1);
}
