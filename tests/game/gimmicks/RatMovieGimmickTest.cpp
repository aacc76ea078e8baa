/*
 * Steps the rat movie through a test room at 60 frames a second and checks its pictures, mark,
 * sounds and end. Movie must run first in each test: it builds the room, wires the gimmick with
 * the given number of pictures, and only then calls Init and moves to the desk. EnterRoom starts
 * the playback, touch stays off while it runs, and the completion callback tells when it is over.
 */
#include <gtest/gtest.h>

#include "game/gimmicks/RatMovieGimmick.h"
#include "game/gimmicks/OwnGimmickRoom.h"
#include "platform/ui/Image.h"

using namespace OwnGimmickTest;
using Quince::RatMovieGimmick;

namespace {

class RatMovieTest : public ::testing::Test, public OwnGimmickRoom {
protected:
    void Movie(int frames) {
        Build();
        rat = Add<RatMovieGimmick>("Desk", "MV__Rat");
        Platform::SceneObject* picture = rat->GetObject()->CreateChild("Image");
        picture->SetActive(false);
        rat->image = picture->AddComponent<Platform::Image>();
        for (int i = 0; i < frames; ++i) rat->sprites.push_back("rat" + std::to_string(i));
        rat->bikkuri = rat->GetObject()->CreateChild("Bikkuri");
        rat->bikkuri->SetActive(false);
        rat->bikkuriAudio.clip.path = "sounds/bikkuri.wav";
        rat->mouseAudio.clip.path = "sounds/mouse.wav";
        rat->message = GimmickTest::Text("Squeak!");
        Init();
        Move("Desk");
    }
    RatMovieGimmick* rat = nullptr;
};

TEST_F(RatMovieTest, PlaysTheFramesInOrderWithTheMarkForTheHoldAndEndsAfterTwoPointFourSeconds) {
    Movie(6);
    // The callback captures frame by reference, so it records the loop's current frame at the
    // moment the movie ends.
    int endedAtFrame = -1, frame = 0;
    rat->SetPostCompleteMovieAction([&] { endedAtFrame = frame; });
    rat->EnterRoom();
    EXPECT_FALSE(TouchOn());
    EXPECT_TRUE(rat->image->GetObject()->ActiveSelf());
    EXPECT_EQ(rat->image->picture, "rat0");
    EXPECT_EQ(GimmickTest::g_journal, std::vector<std::string>{"message Squeak!"});

    std::string pictures;  // each change of picture, in order
    int markFrames = 0, markSoundAt = -1, mouseSoundAt = -1;
    for (frame = 1; frame <= 160; ++frame) {
        engine.Frame(1 / 60.f);
        // Only the last character is compared, which tells the pictures apart because six frames
        // give the single digits 0 to 5.
        if (pictures.empty() || pictures.back() != rat->image->picture.back()) pictures += rat->image->picture.back();
        if (rat->bikkuri->ActiveSelf()) ++markFrames;
        if (markSoundAt < 0 && Sounded("sounds/bikkuri.wav")) markSoundAt = frame;
        if (mouseSoundAt < 0 && Sounded("sounds/mouse.wav")) mouseSoundAt = frame;
        // 2.4 s is 144 frames, so 143 is the last frame that must still show the picture.
        if (frame == 143) {
            EXPECT_TRUE(rat->image->GetObject()->ActiveSelf()) << "still showing before 2.4 s";
        }
    }
    EXPECT_EQ(pictures, "01010101010102345");
    EXPECT_NEAR(markFrames, 48, 1);  // 0.8 s
    EXPECT_NEAR(markSoundAt, 78, 1);  // 1.3 s
    // The mark appears at 1.3 s and holds for 0.8 s, so this sound falls where the mark goes:
    // frame 78 + 48 = 126.
    EXPECT_NEAR(mouseSoundAt, 126, 1);  // 2.1 s
    EXPECT_NEAR(endedAtFrame, 144, 1);  // 2.4 s
    EXPECT_FLOAT_EQ(RatMovieGimmick::kDuration, 2.4f);
    EXPECT_FALSE(rat->image->GetObject()->ActiveSelf());
    EXPECT_FALSE(rat->bikkuri->ActiveSelf());
    EXPECT_TRUE(TouchOn());
}

TEST_F(RatMovieTest, TooFewFramesAreReportedOnceAndTheMovieStillEnds) {
    Movie(2);
    bool ended = false;
    rat->SetPostCompleteMovieAction([&] { ended = true; });
    Platform::LogCapture log;
    rat->EnterRoom();
    // 2.5 s is 150 frames, a little past the normal end at 144.
    Wait(2.5f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(log.Count("RatMovieGimmick"), 1);
    EXPECT_TRUE(TouchOn());
}

}  // namespace
