// The SDL mixer output on SDL's silent driver (the test environment has no sound
// device): clips keep real playing state there, in real time.
#include <SDL.h>
#include <gtest/gtest.h>

#include "TestFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/audio/sdl/SdlAudio.h"

namespace Platform {
namespace {

// Waits real time until the condition holds, at most `seconds`.
template <class F> bool WaitFor(F condition, double seconds) {
    // The SDL clock counts milliseconds, hence the factor 1000.
    Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (SDL_GetTicks64() < end) {
        if (condition()) return true;
        SDL_Delay(5);
    }
    // One last look after the deadline, for a condition that came true during the final sleep.
    return condition();
}

// Runs `play` on SDL's disk driver, which writes what the device would play to a file,
// and checks what was written: above a clear level when `heard`, else silence.
template <class F> void ExpectPlayed(const char* what, bool heard, F play) {
    std::filesystem::path out = UniqueTestFolder("disk_audio") / "disk_audio.raw";
    std::filesystem::remove(out);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    play();
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u) << what;
    int peak = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t sample = static_cast<int16_t>(static_cast<unsigned char>(bytes[i]) | (bytes[i + 1] << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    if (heard) EXPECT_GT(peak, 8000) << what;
    else EXPECT_EQ(peak, 0) << what;
}

// Tests choose the audio driver through an environment variable of the whole process, so its value
// is saved before each test and put back after it.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // Copied, because the pointer from getenv may go bad once the variable is set again. had_
        // tells a variable that was empty from one that was not set.
        saved_ = driver ? driver : "";
        had_ = driver != nullptr;
        // Has to be in place before a test makes its SdlAudio, since SDL reads the variable when
        // it opens audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (had_) setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    std::string saved_;
    bool had_ = false;
};

TEST_F(SdlAudioTest, OneShotEndsLoopLastsAndPauseResumeStopWork) {
    SdlAudio audio;
    // A one-shot long enough to be still playing when asked right after it starts, even
    // on a machine busy with other work (0.72 s).
    SourceId tap = audio.Play({"sounds/se_volume_test.wav"}, 1, false);
    SourceId music = audio.Play({"sounds/bgm_room1.wav"}, 0.5f, true);
    EXPECT_TRUE(audio.IsPlaying(tap));
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(WaitFor([&] { return !audio.IsPlaying(tap); }, 5.0)) << "a 0.72 s clip ends";
    EXPECT_TRUE(audio.IsPlaying(music));

    audio.Pause(music);
    EXPECT_FALSE(audio.IsPlaying(music)) << "paused is not playing";
    audio.Resume(music);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.SetVolume(music, 0.2f);
    audio.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.5f);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST_F(SdlAudioTest, ManySoundsAtOnceAllPlay) {
    SdlAudio audio;
    std::vector<SourceId> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(audio.Play({"sounds/bgm_room1.wav"}, 0.1f, true));
    for (SourceId id : ids) EXPECT_TRUE(audio.IsPlaying(id)) << "more sources than the first channels";
}

TEST_F(SdlAudioTest, MissingClipIsLoggedOnceAndDoesNotPlay) {
    SdlAudio audio;
    // Made before the first Play, so that it catches the line about the missing clip.
    LogCapture log;
    // Play returns an id for a missing clip as well, and asking about that id is allowed: it is
    // simply not playing.
    SourceId a = audio.Play({"sounds/not_there.wav"}, 1, false);
    SourceId b = audio.Play({"sounds/not_there.wav"}, 1, true);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_FALSE(audio.IsPlaying(b));
    EXPECT_EQ(log.Count("sounds/not_there.wav"), 1);
}

// SDL's disk driver writes what the device would play to a file: the clip is heard at
// its volume, and not at all with the master volume down.
TEST_F(SdlAudioTest, TheMixReachesTheDeviceAtTheMasterVolume) {
    struct Case { const char* what; float master; bool heard; };
    const Case cases[] = {{"full volume", 1, true}, {"master volume 0", 0, false}};
    for (const Case& c : cases) {
        ExpectPlayed(c.what, c.heard, [&] {
            SdlAudio audio;
            audio.SetMasterVolume(c.master);
            SourceId tap = audio.Play({"sounds/se_tap.wav"}, 1, false);
            EXPECT_TRUE(WaitFor([&] { return !audio.IsPlaying(tap); }, 2.0)) << c.what;
            SDL_Delay(100);
        });
    }
}

// Opened later (the page opens the device at the first touch): what was asked before
// the device opened is what plays once it is open.
TEST_F(SdlAudioTest, OpenedLaterPlaysTheLoopsAskedForBefore) {
    SdlAudio audio(SdlAudio::Opening::Later);
    EXPECT_FALSE(audio.IsOpen());
    SourceId music = audio.Play({"sounds/bgm_room1.wav"}, 0.5f, true);
    SourceId tap = audio.Play({"sounds/se_volume_test.wav"}, 1, false);
    SourceId paused = audio.Play({"sounds/bgm_room1.wav"}, 0.5f, true);
    SourceId stopped = audio.Play({"sounds/bgm_room1.wav"}, 0.5f, true);
    audio.Pause(paused);
    audio.Stop(stopped);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(tap)) << "a short clip before the device opened is not kept";
    EXPECT_FALSE(audio.IsPlaying(paused));
    EXPECT_FALSE(audio.IsPlaying(stopped));

    audio.Open();
    audio.Open();  // once only
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(tap));
    EXPECT_FALSE(audio.IsPlaying(paused)) << "a loop paused before the device opened stays paused";
    EXPECT_FALSE(audio.IsPlaying(stopped));
    audio.Resume(paused);
    EXPECT_TRUE(audio.IsPlaying(paused));
    SourceId after = audio.Play({"sounds/se_volume_test.wav"}, 1, false);
    EXPECT_TRUE(audio.IsPlaying(after));
}

// ... and it reaches the device at the volume it was given before the device opened.
TEST_F(SdlAudioTest, ALoopAskedForBeforeTheDeviceOpenedIsHeardAtItsVolume) {
    struct Case { const char* what; float volume; bool heard; };
    const Case cases[] = {{"volume 1", 1, true}, {"volume set to 0 before opening", 0, false}};
    for (const Case& c : cases) {
        ExpectPlayed(c.what, c.heard, [&] {
            SdlAudio audio(SdlAudio::Opening::Later);
            SourceId loop = audio.Play({"sounds/se_tap.wav"}, 0.5f, true);
            audio.SetVolume(loop, c.volume);
            audio.Open();
            SDL_Delay(300);
        });
    }
}

TEST_F(SdlAudioTest, WithoutADeviceItRunsSilentlyAfterOneLine) {
    // SDL has no driver of this name, so opening the device fails and the fallback is used.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.HasDevice());
        // Fatal, because the next line reads the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("runs silently"), std::string::npos) << log.Lines()[0].text;
        SourceId tap = audio.Play({"sounds/se_tap.wav"}, 1, false);
        EXPECT_TRUE(audio.IsPlaying(tap)) << "the silent driver still plays the clip out";
    }
    // The fallback does not stick: the next output asks for the configured driver again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Drops the line of the first output, so the check below speaks for the second one alone.
    log.Clear();
    SdlAudio again;
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Platform
