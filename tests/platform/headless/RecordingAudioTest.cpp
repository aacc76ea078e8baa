// The headless audio output: what it records and how long its sources play on the
// virtual clock.
#include <gtest/gtest.h>

#include "TestFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/content/ContentRoot.h"
#include "platform/log/Log.h"
#include "testkit/platform/RecordingAudio.h"

namespace Platform {
namespace {

// The float nearest 1/60 lies slightly above it, so thirty steps come to about 0.50000003 s. The
// tests below count on thirty steps reaching the end of the 0.5 s clip and on twenty-nine, about
// 0.483 s, falling short of it.
constexpr float kFrame = 1.0f / 60.0f;

// A silent PCM WAV with `extraChunk` bytes of a LIST chunk before the data, as some
// editors write.
void WriteWav(const std::filesystem::path& file, int rate, int channels, double seconds, int extraChunk = 0) {
    std::string bytes;
    // Shifting out one byte at a time, lowest first, gives the little-endian order RIFF wants
    // whatever the host's own byte order.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { bytes.push_back(static_cast<char>(v)); bytes.push_back(static_cast<char>(v >> 8)); };
    // Truncates to whole sample frames before multiplying, so the data never ends inside a frame.
    // For 48000 Hz, stereo, 0.25 s: 12000 frames * 2 channels * 2 bytes = 48000.
    std::uint32_t data = static_cast<std::uint32_t>(seconds * rate) * channels * 2;
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36. A LIST chunk adds its 8-byte header and its body. Keep extraChunk
    // even, since RIFF pads odd chunks and no pad byte is written here.
    u32(36 + data + (extraChunk ? 8 + extraChunk : 0));
    bytes += "WAVEfmt ";
    u32(16), u16(1), u16(static_cast<std::uint16_t>(channels)), u32(rate), u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2)), u16(16);
    if (extraChunk) {
        bytes += "LIST";
        u32(extraChunk);
        bytes += std::string(extraChunk, 'x');
    }
    bytes += "data";
    u32(data);
    bytes += std::string(data, '\0');
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class RecordingAudioTest : public ::testing::Test {
protected:
    // ContentRoot is shared by the whole process, so its folders are saved before they are
    // redirected. The generated folder is set to a path this fixture does not create, which leaves
    // the WAVs written here as the ones to be found.
    void SetUp() override {
        folder_ = UniqueTestFolder("recording_audio");
        WriteWav(folder_ / "sounds/half.wav", 44100, 1, 0.5);
        WriteWav(folder_ / "sounds/stereo48.wav", 48000, 2, 0.25, 10);
        savedFolder_ = ContentRoot::Folder();
        savedGenerated_ = ContentRoot::GeneratedFolder();
        ContentRoot::SetFolder(folder_.string());
        ContentRoot::SetGeneratedFolder((folder_ / "nothing-generated").string());
    }
    // GeneratedSounds below reads the real content folders through the same ContentRoot and would
    // look in this test's folder if they were not put back.
    void TearDown() override {
        ContentRoot::SetFolder(savedFolder_);
        ContentRoot::SetGeneratedFolder(savedGenerated_);
    }
    static void Frames(RecordingAudio& audio, int count) {
        for (int i = 0; i < count; ++i) audio.Advance(kFrame);
    }
    std::filesystem::path folder_;
    std::string savedFolder_, savedGenerated_;
};

TEST_F(RecordingAudioTest, ClipLengthComesFromTheWavHeader) {
    EXPECT_DOUBLE_EQ(RecordingAudio::ClipSeconds("sounds/half.wav"), 0.5);
    // 48000 data bytes at 48000 * 2 * 2 = 192000 bytes a second give 0.25 s. A reader that took
    // the data from a fixed offset would land in the LIST chunk.
    EXPECT_DOUBLE_EQ(RecordingAudio::ClipSeconds("sounds/stereo48.wav"), 0.25) << "rate, channels, other chunks";
    LogCapture log;
    EXPECT_EQ(RecordingAudio::ClipSeconds("sounds/missing.wav"), 0);
    EXPECT_EQ(RecordingAudio::ClipSeconds("sounds/missing.wav"), 0);
    EXPECT_EQ(log.Count("sounds/missing.wav"), 1) << "one line per missing clip";
}

TEST_F(RecordingAudioTest, OneShotPlaysForItsLengthOnTheClock) {
    RecordingAudio audio;
    SourceId id = audio.Play({"sounds/half.wav"}, 0.8f, false);
    EXPECT_TRUE(audio.IsPlaying(id));
    Frames(audio, 29);  // 0.483 s
    EXPECT_TRUE(audio.IsPlaying(id));
    Frames(audio, 1);  // 0.5 s
    EXPECT_FALSE(audio.IsPlaying(id));
}

TEST_F(RecordingAudioTest, PauseKeepsTheRemainingTimeAndStopEnds) {
    RecordingAudio audio;
    SourceId id = audio.Play({"sounds/half.wav"}, 1, false);
    Frames(audio, 12);  // 0.2 s played
    audio.Pause(id);
    EXPECT_FALSE(audio.IsPlaying(id));
    // Ten seconds pass while paused, twenty times the clip's length, so a pause that let the clock
    // run on would leave nothing to resume.
    Frames(audio, 600);
    audio.Resume(id);
    EXPECT_TRUE(audio.IsPlaying(id));
    // 12 frames were played before the pause, so 18 of the clip's 30 remain: after 17 it still
    // plays and one more ends it.
    Frames(audio, 17);  // 0.483 s played
    EXPECT_TRUE(audio.IsPlaying(id));
    Frames(audio, 1);
    EXPECT_FALSE(audio.IsPlaying(id));

    SourceId again = audio.Play({"sounds/half.wav"}, 1, false);
    audio.Stop(again);
    EXPECT_FALSE(audio.IsPlaying(again));
    audio.Resume(again);
    EXPECT_FALSE(audio.IsPlaying(again)) << "a stopped source stays stopped";
}

TEST_F(RecordingAudioTest, LoopPlaysUntilStopped) {
    RecordingAudio audio;
    SourceId loop = audio.Play({"sounds/half.wav"}, 1, true);
    // 1800 frames are 30 s, sixty times the clip's length.
    Frames(audio, 60 * 30);
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
}

TEST_F(RecordingAudioTest, EveryPlayIsRecordedEvenWhenTheClipIsMissing) {
    RecordingAudio audio;
    LogCapture log;
    Frames(audio, 30);
    SourceId a = audio.Play({"sounds/half.wav"}, 0.5f, false);
    SourceId b = audio.Play({"sounds/missing.wav"}, 1, true);
    audio.SetVolume(a, 0.25f);
    audio.SetMasterVolume(0.3f);
    ASSERT_EQ(audio.Plays().size(), 2u);
    const RecordedPlay& first = audio.Plays()[0];
    EXPECT_EQ(first.source, a);
    EXPECT_EQ(first.clip, "sounds/half.wav");
    EXPECT_FLOAT_EQ(first.volume, 0.5f) << "the volume it started with";
    EXPECT_FALSE(first.loop);
    // Thirty float steps need not add up to exactly 0.5, hence the tolerance.
    EXPECT_NEAR(first.time, 0.5, 1e-5);
    EXPECT_EQ(audio.Plays()[1].clip, "sounds/missing.wav");
    EXPECT_TRUE(audio.Plays()[1].loop);
    // The master volume stays out of a source's own: 0.25 is expected, not 0.25 * 0.3 = 0.075.
    EXPECT_FLOAT_EQ(audio.VolumeOf(a), 0.25f);
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.3f);
    EXPECT_FALSE(audio.IsPlaying(b)) << "a clip that cannot be read does not play, even looped";
    EXPECT_NE(a, b);
}

// The build turns every recipe into a WAV of the recipe's length.
TEST(GeneratedSounds, EveryRecipeHasItsWavOfItsLength) {
    std::filesystem::path recipes = std::filesystem::path(ContentRoot::Folder()) / "sounds";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(recipes)) {
        if (entry.path().extension() != ".sound") continue;
        ++seen;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::smatch length;
        std::string recipe = text.str();
        // Group 1 anchors the word to the start of a line, so the number is group 2: "length 0.35"
        // gives "0.35". The match points into the recipe string, which therefore has to be a named
        // variable that outlives it.
        ASSERT_TRUE(std::regex_search(recipe, length, std::regex(R"((^|\n)length\s+([0-9.]+))"))) << entry.path();
        std::string name = "sounds/" + entry.path().stem().string() + ".wav";
        EXPECT_NE(ContentRoot::Resolve(name).find(ContentRoot::GeneratedFolder()), std::string::npos)
            << name << " resolves to the generated file";
        EXPECT_NEAR(RecordingAudio::ClipSeconds(name), std::stod(length[2]), 1e-4) << name;
    }
    // Without this count, a folder holding no recipes would pass with nothing checked.
    EXPECT_GT(seen, 0) << "no recipes found in " << recipes;
}

}  // namespace
}  // namespace Platform
