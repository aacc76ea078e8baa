/*
 * Plays short talks through the title and ending talk windows in a live scene and checks what is
 * shown, when the next button answers and when the talk reports its end. Each window test builds a
 * TalkScene from its lines, adjusts the window if needed, calls Begin, and then moves on by
 * tapping next and letting scene time pass. Some line numbers trigger beats that belong to one
 * kind of window, so the position of a line in a talk matters. Many checks sit just before or
 * after a moment in a motion, so the waits depend on the durations set here and in the windows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/audio/Audio.h"
#include "app/touch/ETButton.h"
#include "game/talk/EndingTalkWindow.h"
#include "game/talk/ScriptableTalkData.h"
#include "game/talk/TitleTalkWindow.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppTestSupport.h"

using namespace Quince;
using Platform::SceneObject;

namespace {

// Serves both for the lines of a talk and for the table of speaker names, since both are lists of
// the same items.
std::shared_ptr<const ScriptableTalkData> Talk(std::vector<TalkDataItem> items) {
    auto data = std::make_shared<ScriptableTalkData>();
    data->items = std::move(items);
    return data;
}

TalkDataItem Line(ActorType actor, std::string jp, std::string en) { return {actor, std::move(jp), std::move(en)}; }

// A talk window of either kind in a live scene: a box with a name plate, a line, an
// icon and a next button; the box opens and closes with a 0.2 s scale motion.
template <class Window> class TalkScene {
public:
    // The holder stays inactive while the window is wired, so the window first becomes active, in
    // Begin(), with its fields already set.
    explicit TalkScene(std::vector<TalkDataItem> lines, const std::string& language = "en") : live(language) {
        audio = live.layer->CreateChild("Audio")->AddComponent<Ember::Audio>();
        holder = live.layer->CreateChild("Window");
        holder->SetActive(false);
        box = live.Rect("TalkBox", {0, -600}, {900, 300}, holder);
        nameBox = live.Rect("NameBox", {-300, 180}, {300, 80}, box);
        message = live.Rect("Message", {0, 0}, {800, 200}, box)->AddComponent<Platform::Text>();
        name = nameBox->CreateChild("Name")->AddComponent<Platform::Text>();
        icon = live.Rect("Icon", {-400, 0}, {100, 100}, box)->GetComponent<Platform::Image>();
        next = live.Rect("Next", {0, -800}, {300, 100}, holder);
        window = holder->AddComponent<Window>();
        window->talkBox = box;
        window->nameBox = nameBox;
        window->messageTxt = message;
        window->nameTxt = name;
        window->actorIcon = icon;
        // No picture for None: the first belongs to A1, the second to A2. The name table below
        // does start with an entry for None, so the two lists are offset by one.
        window->actorIcons = {"pictures/story/cat.svg", "pictures/story/haru.svg"};
        window->nextBtn = next->AddComponent<Ember::ETButton>();
        window->nameData = Talk({Line(ActorType::None, "", ""), Line(ActorType::A1, "白ねこ", "White Cat"),
                                 Line(ActorType::A2, "ハル", "Haru")});
        window->talkData = Talk(std::move(lines));
        for (auto* motion : {&window->showMotion, &window->hideMotion}) {
            DT::Motion scale;
            scale.motionType = DT::Motion::MotionType::Scale;
            // The scales are absolute targets: opening ends at 1 and closing at 0.5, so a box
            // below 1 is still in motion or closed.
            scale.isRelative = false;
            scale.xyz = motion == &window->showMotion ? Platform::Vec3{1, 1, 1} : Platform::Vec3{0.5f, 0.5f, 1};
            scale.duration = 0.2f;
            motion->motionSeq.motions = {scale};
        }
        // A count and not a flag, so a talk that finished twice would show as 2.
        window->SetFinishAction([this] { ++finished; });
    }
    // The frame lets the newly activated window run once before its first line is asked for. Tests
    // that set fields such as current must do so before this call.
    void Begin() {
        holder->SetActive(true);
        live.Frames();
        window->UpdateTalk();
    }
    bool NextOn() const {
        auto* group = next->GetComponent<Platform::Group>();
        // A button without a Group counts as on; with one, it is on while the group takes hits.
        return !group || group->blocksHits;
    }
    // Taps next once the line is out (waits for the button).
    void TapNext() {
        // The limit keeps a button that never comes on from hanging the test; the tap is then made
        // anyway.
        for (int i = 0; i < 600 && !NextOn(); ++i) live.Frames();
        live.Tap(*next);
    }
    void WaitForNext() {
        for (int i = 0; i < 600 && !NextOn(); ++i) live.Frames();
    }

    // The pointers below lead to objects in this scene, so they are good only as long as it lives.
    AppTest::LiveScene live;
    Ember::Audio* audio;
    SceneObject* holder;
    SceneObject* box;
    SceneObject* nameBox;
    Platform::Text* message;
    Platform::Text* name;
    Platform::Image* icon;
    SceneObject* next;
    Window* window;
    int finished = 0;
};

}  // namespace

TEST(TalkDataTest, TextsFollowTheLanguageAndBadIndexesGiveDefaults) {
    auto data = Talk({Line(ActorType::A2, "やあ", "Hi")});
    EXPECT_EQ(data->GetText(0, true), "やあ");
    EXPECT_EQ(data->GetText(0, false), "Hi");
    // The list has one item, so 5 lies past its end and -1 before its start. Both must give a
    // default instead of reading outside the list.
    EXPECT_EQ(data->GetText(5, true), "");
    EXPECT_EQ(data->GetActorType(-1), ActorType::None);
    EXPECT_EQ(data->GetActorType(0), ActorType::A2);
    TalkDataItem first;
    first.actor = ActorType::A1;
    EXPECT_EQ(first.PlayerColor(), (Platform::Color{1, 0.8f, 0.8f, 1}));
    EXPECT_EQ(TalkDataItem{}.PlayerColor(), (Platform::Color{1, 1, 1, 1}));
}

TEST(TalkWindowTest, ATalkWithoutLinesFinishesAtOnce) {
    TalkScene<EndingTalkWindow> s({});
    s.Begin();
    EXPECT_EQ(s.finished, 1);
    // The talk finishes inside Begin(), with no tap and no line shown.
    EXPECT_EQ(s.window->GetCurrent(), 0);
}

TEST(TalkWindowTest, TheSameSpeakerKeepsTheBoxAndAnotherReopensIt) {
    // Lines 4 to 6, past the ending's beats at lines 1 and 3.
    std::vector<TalkDataItem> lines(4, Line(ActorType::None, "", ""));
    for (auto [actor, text] : {std::pair{ActorType::A1, "One"}, {ActorType::A1, "Two"}, {ActorType::A2, "Three"}})
        lines.push_back(Line(actor, "", text));
    TalkScene<EndingTalkWindow> s(lines);
    // The first update moves on by one from here, so the talk opens at index 4, "One".
    s.window->current = 3;
    s.Begin();
    EXPECT_TRUE(s.box->ActiveSelf());
    EXPECT_FALSE(s.NextOn()) << "off while the box opens";
    s.WaitForNext();
    EXPECT_EQ(s.name->text, "White Cat");
    EXPECT_EQ(s.icon->picture, "pictures/story/cat.svg");
    EXPECT_EQ(s.message->text, "One");

    s.TapNext();
    s.live.Frames();
    EXPECT_TRUE(s.box->ActiveSelf()) << "same speaker: no closing";
    EXPECT_EQ(s.message->text, "Two");

    s.WaitForNext();
    s.TapNext();
    // Halfway through the 0.2 s close, so the old name must still be there.
    s.live.Wait(0.1f);
    EXPECT_LT(s.box->localScale.x, 1) << "closing for the new speaker";
    EXPECT_EQ(s.name->text, "White Cat");
    // 0.25 s after the tap: the close ended at 0.2 s and the box is about 0.05 s into opening.
    // Name and picture change between the two motions.
    s.live.Wait(0.15f);
    EXPECT_TRUE(s.box->ActiveSelf());
    EXPECT_LT(s.box->localScale.x, 1) << "opening again";
    EXPECT_EQ(s.name->text, "Haru");
    EXPECT_EQ(s.icon->picture, "pictures/story/haru.svg");
    s.WaitForNext();
    EXPECT_EQ(s.message->text, "Three");
    s.TapNext();
    EXPECT_EQ(s.finished, 1);
}

TEST(TalkWindowTest, ALineOfFiftyLettersTypesInThreeAndAHalfOrTwoSeconds) {
    // 3.5 s / 50 is 0.07 s a letter in Japanese, 2 s / 50 is 0.04 s in English.
    for (auto [language, seconds] : {std::pair{"ja", 3.5f}, std::pair{"en", 2.0f}}) {
        SCOPED_TRACE(language);
        // The tags are not typed: the string has 57 characters, but only the 50 letters count
        // towards the time.
        const std::string fifty = std::string("<b>") + std::string(50, 'a') + "</b>";
        TalkScene<EndingTalkWindow> s({Line(ActorType::A2, fifty, fifty)}, language);
        s.Begin();
        s.live.Wait(0.2f);  // the box opens
        // Typing begins only once the box is open, so at most one letter is out by now.
        EXPECT_LE(s.message->visibleCharacters, 1);
        s.live.Wait(seconds / 2);
        EXPECT_NEAR(s.message->visibleCharacters, 25, 1);
        EXPECT_FALSE(s.NextOn());
        // The extra 0.05 s covers rounding to whole frames. A finished line leaves the count at
        // -1, not 50.
        s.live.Wait(seconds / 2 + 0.05f);
        EXPECT_EQ(s.message->visibleCharacters, -1);
        EXPECT_TRUE(s.NextOn());
    }
}

TEST(TalkWindowTest, OpeningBeatsChangeTheBackgroundGoDarkAndTellLineFourWithoutAName) {
    std::vector<TalkDataItem> lines;
    // Speakers alternate, so an ordinary step closes and reopens the box; the test waits for next
    // before reading the line number.
    for (int i = 0; i < 9; ++i) lines.push_back(Line(i % 2 ? ActorType::A1 : ActorType::A2, "", "L" + std::to_string(i)));
    TalkScene<TitleTalkWindow> s(lines);
    SceneObject* bgs[3];
    for (int i = 0; i < 3; ++i) {
        bgs[i] = s.live.Rect("Bg" + std::to_string(i), {}, {10, 10});
        bgs[i]->SetActive(i == 0);
        s.window->bgImages.push_back(bgs[i]);
    }
    auto* black = s.live.Rect("Black", {}, {10, 10})->GetComponent<Platform::Image>();
    black->color.a = 0;
    s.window->bgBlack = black;
    s.window->openingAudio.clip.path = "sounds/bgm_opening.wav";
    s.window->blackAudio.clip.path = "sounds/se_slam.wav";
    // Only this sound is given an ID; the music is found as "opening" without the test setting
    // one.
    s.window->blackAudio.ID = "slam";
    s.window->openingAudio.SetAudio(s.audio);
    s.window->blackAudio.SetAudio(s.audio);
    s.Begin();
    s.live.Wait(3.1f);
    EXPECT_TRUE(s.audio->IsPlaying("opening")) << "the music starts 3 s after creation";

    s.TapNext();  // line 0 -> 1
    s.WaitForNext();
    ASSERT_EQ(s.window->GetCurrent(), 1);
    s.TapNext();  // the corridor beat
    s.live.Wait(0.7f);
    EXPECT_TRUE(bgs[1]->ActiveSelf());
    EXPECT_EQ(s.window->GetCurrent(), 1) << "line 2 waits for the beat";
    EXPECT_FALSE(s.NextOn());
    s.live.Wait(1.4f);
    EXPECT_EQ(s.window->GetCurrent(), 2);
    EXPECT_EQ(black->color.a, 0);

    s.TapNext();  // 2 -> 3
    s.WaitForNext();
    // Empties the list so that the slam can be checked as the only sound started by the dark beat.
    Ember::Audio::ClearStarted();
    s.TapNext();  // the dark beat shows line 4
    // Checked with no wait after the tap: the line, the full black, the stopped music and the slam
    // all come at once.
    EXPECT_EQ(s.window->GetCurrent(), 4);
    EXPECT_EQ(black->color.a, 1);
    EXPECT_FALSE(s.audio->IsPlaying("opening"));
    EXPECT_EQ(Ember::Audio::Started(), std::vector<std::string>{"slam"});
    EXPECT_FALSE(s.nameBox->ActiveSelf());
    EXPECT_EQ(s.name->text, "");
    s.WaitForNext();
    EXPECT_EQ(s.message->text, "L4");

    for (int line = 5; line <= 7; ++line) {
        s.TapNext();
        s.WaitForNext();
    }
    ASSERT_EQ(s.window->GetCurrent(), 7);
    s.TapNext();  // the two rooms come out of the dark
    EXPECT_TRUE(bgs[2]->ActiveSelf());
    s.live.Wait(0.5f);
    // Half clear after 0.5 s, so the black takes about one second to fade out.
    EXPECT_NEAR(black->color.a, 0.5f, 0.05f);
    s.live.Wait(1.6f);
    EXPECT_EQ(s.window->GetCurrent(), 8);
    s.WaitForNext();
    s.TapNext();
    EXPECT_EQ(s.finished, 1);
    EXPECT_FALSE(s.NextOn());
}

TEST(TalkWindowTest, EndingTurnsTheSecondCharacterFrontAfterLineOneAndBackAfterLineThree) {
    std::vector<TalkDataItem> lines;
    for (int i = 0; i < 5; ++i) lines.push_back(Line(i % 2 ? ActorType::A1 : ActorType::A2, "", "L" + std::to_string(i)));
    TalkScene<EndingTalkWindow> s(lines);
    SceneObject* haru = s.live.Rect("Haru");
    haru->localEuler = {0, -180, 0};
    s.window->player2 = haru;
    s.Begin();
    s.TapNext();
    s.WaitForNext();
    s.TapNext();  // after line 1
    // The checks at 0.45 s and 0.55 s enclose the turn, which comes about half a second after the
    // tap and in one step, from -180 to 0.
    s.live.Wait(0.45f);
    EXPECT_EQ(haru->localEuler.y, -180);
    s.live.Wait(0.1f);
    EXPECT_EQ(haru->localEuler.y, 0);
    s.live.Wait(1.5f);
    EXPECT_EQ(s.window->GetCurrent(), 2);
    s.TapNext();
    s.WaitForNext();
    s.TapNext();  // after line 3
    // Past the half-second mark again, so the figure has already turned back to -180.
    s.live.Wait(0.6f);
    EXPECT_EQ(haru->localEuler.y, -180);
    s.live.Wait(1.5f);
    s.WaitForNext();
    s.TapNext();
    EXPECT_EQ(s.finished, 1) << "finish runs without waiting for the box to close";
    EXPECT_TRUE(s.box->ActiveSelf());
}
