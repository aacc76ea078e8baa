// Every sound recipe of the content, rendered as the build renders it: a one-shot
// ends in silence (no layer is cut while it still sounds, which clicks), and a loop
// joins its end to its start without a jump (which clicks on every turn).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SoundRecipe.h"

namespace {

// Samples per second. Times become sample counts through it: 0.45 s is 19845 samples.
constexpr int kRate = 44100;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The largest absolute sample in [from, to), with `to` cut to the size of the sound. An empty
// range gives 0.
float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// The largest change between two neighbouring samples. It starts at 1 at the lowest because sample
// 0 has none before it; the jump from the last sample back to the first is therefore not included.
float LargestStep(const std::vector<float>& s, size_t from, size_t to) {
    float step = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to && i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

// A directory is listed in no fixed order, so the paths are sorted to make every run go through
// them alike. Files with another extension are passed over.
std::vector<std::filesystem::path> Recipes() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TWOROOMS_TESTS_DIR) / ".." / "content" / "sounds"))
        if (entry.path().extension() == ".sound") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(SoundRecipes, EveryOneShotEndsQuietAndEveryLoopJoinsWithoutAJump) {
    const std::vector<std::filesystem::path> recipes = Recipes();
    // An empty list would let the loop pass without checking anything, so a wrong folder has to
    // fail here.
    ASSERT_GT(recipes.size(), 20u);
    // Multiplied before dividing, because 3 / 1000 is 0 in whole numbers: 132300 / 1000 gives 132
    // samples.
    const size_t tail = kRate * 3 / 1000;   // the last 3 ms
    const size_t around = kRate / 100;      // 10 ms either side of a loop's join
    for (const auto& path : recipes) {
        SCOPED_TRACE(path.filename().string());
        SoundGen::ParseResult parsed = SoundGen::ParseRecipe(ReadFile(path));
        ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
        const std::vector<float> s = SoundGen::Render(parsed.recipe, kRate);
        // `around` is 441, so more than 882 samples are needed. This keeps the windows at both
        // ends apart and stops the unsigned subtractions below from wrapping round.
        ASSERT_GT(s.size(), 2 * around);
        const float peak = Peak(s, 0, s.size());
        // The limit for the tail is relative to the peak, so a silent sound would pass it without
        // proving anything.
        ASSERT_GT(peak, 0.01f) << "the sound is silent";
        if (!parsed.recipe.loop) {
            // Allows 2% of the peak plus a small fixed part: with a peak of 0.5, the last 132
            // samples must stay below 0.011.
            EXPECT_LT(Peak(s, s.size() - tail, s.size()), 0.02f * peak + 1e-3f) << "the clip ends while a layer sounds";
            EXPECT_LT(std::fabs(s.back()), 2e-3f);
            continue;
        }
        // When the loop turns, the first sample follows the last, so their difference is the step
        // heard at the join.
        const float join = std::fabs(s.front() - s.back());
        // The sound's own steps on both sides of the join are the measure, as a bright or noisy
        // sound has large steps anyway. If the largest is 0.02, the join may be up to 0.031.
        const float nearby = std::max(LargestStep(s, s.size() - around, s.size()), LargestStep(s, 0, around));
        EXPECT_LE(join, 1.5f * nearby + 1e-3f) << "the loop jumps where it joins";
    }
}

// The two ways a one-shot used to click: a layer whose release runs past the clip's
// length, and a layer that sounds to the very end of it.
TEST(SoundRecipes, AOneShotLastsUntilItsLastLayerHasFaded) {
    // The layer is held for 0.15 s and then fades for 0.3 s, so it ends at 0.45 s, past the stated
    // length of 0.2 s. The clip is expected to grow to that.
    const char* kCutTail = "length 0.2\ntone sine\n  pitch 440\n  envelope 0.005 0.05 0.5 0.3\n  length 0.15\n";
    SoundGen::ParseResult parsed = SoundGen::ParseRecipe(kCutTail);
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_NEAR(SoundGen::ClipLength(parsed.recipe), 0.45, 1e-9);
    const std::vector<float> s = SoundGen::Render(parsed.recipe, kRate);
    // Rounded, because 0.45 * 44100 need not come out as exactly 19845 in floating point.
    EXPECT_EQ(s.size(), static_cast<size_t>(std::llround(0.45 * kRate)));
    EXPECT_LT(std::fabs(s.back()), 1e-3f);

    // The same layer in a loop: the length must stay 0.2, since a longer one would change the time
    // of each turn.
    parsed = SoundGen::ParseRecipe("length 0.2\nloop\ntone sine\n  pitch 440\n  envelope 0.005 0.05 0.5 0.3\n  length 0.15\n");
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_NEAR(SoundGen::ClipLength(parsed.recipe), 0.2, 1e-9) << "a loop keeps its length; its tail wraps";
}

TEST(SoundRecipes, ASharpInANoteIsNoComment) {
    // The # after a space starts a comment, while the one inside C#5 or F#4 is part of the note.
    // Finding exactly two notes shows that neither sharp cut the line and that the words of the
    // comment were not read as notes.
    SoundGen::ParseResult parsed = SoundGen::ParseRecipe("length 1  # one second\ntone sine\n  notes 0.5 C#5 F#4 # two notes\n");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    ASSERT_EQ(parsed.recipe.layers.size(), 1u);
    ASSERT_EQ(parsed.recipe.layers[0].notes.size(), 2u);
    EXPECT_NEAR(parsed.recipe.layers[0].notes[0], SoundGen::NoteFrequency("C#5"), 1e-9);
}

// Every mistake is reported with its line, and the rest of the recipe is still read.
TEST(SoundRecipes, MistakesAreReportedWithTheirLine) {
    // The expected errors are joined by "|" in the order they are reported. "length 1 2" gives
    // two: the setting is refused, so the recipe then has no length. The last recipe expects none
    // and shows which settings a noise layer accepts.
    const std::pair<const char*, const char*> cases[] = {
        {"volume 0.5\ntone sine\n", "line 1: the recipe has no 'length'"},
        {"length 1\n", "line 1: the recipe has no layer (tone or noise)"},
        {"length 0\ntone sine\n", "line 1: length must be above 0 and at most 600 s"},
        {"length 1 2\ntone sine\n", "line 1: 'length' takes 1 number|line 1: the recipe has no 'length'"},
        {"length 1\nvolume x\ntone sine\n", "line 2: 'x' is not a number"},
        {"length 1\nspeed 3\ntone sine\n", "line 2: unknown setting 'speed' (before the first layer: length, volume, loop)"},
        {"length 1\ntone organ\n", "line 2: 'tone' takes one wave: sine, triangle, square or saw"},
        {"length 1\ntone\n", "line 2: 'tone' takes one wave: sine, triangle, square or saw"},
        {"length 1\nnoise white\n", "line 2: 'noise' takes nothing after it"},
        {"length 1\nnoise\n  pitch 440\n  notes 0.1 A4\n", "line 3: noise has no pitch|line 4: noise has no notes"},
        {"length 1\ntone saw\n  lowpass 900\n  highpass 90\n",
         "line 3: 'lowpass' is for noise layers|line 4: 'highpass' is for noise layers"},
        {"length 1\ntone sine\n  pitch 0\n  pitch 1 2 3\n", "line 3: pitch must be above 0 Hz|line 4: 'pitch' takes 1 to 2 numbers"},
        {"length 1\ntone sine\n  notes 0.25\n  notes 0 A4\n  notes 0.25 A4 H4 -\n",
         "line 3: 'notes' takes a step in seconds and at least one note|"
         "line 4: 'notes' takes a step in seconds and at least one note|"
         "line 5: 'H4' is not a note (like A4, C#5, Eb3) or '-'"},
        {"length 1\ntone sine\n  envelope 0.1 0.1 2 0.1\n  envelope 1\n",
         "line 3: envelope times must be 0 or more and the sustain level 0..1|line 4: 'envelope' takes 4 numbers"},
        {"length 1\ntone sine\n  vibrato 5\n  detune\n", "line 3: 'vibrato' takes 2 numbers|line 4: 'detune' takes 1 number"},
        {"length 1\ntone sine\n  loop\n  speed 2\n", "line 3: 'loop' belongs before the first layer|line 4: unknown setting 'speed'"},
        {"length 1\nnoise\n  vibrato 5 20\n  detune 8\n  start 0.1\n  length 0.2\n  volume 0.3\n", ""},
    };
    for (const auto& [recipe, expected] : cases) {
        std::string errors;
        // Looping over a member of the temporary result is allowed: the reference held by the loop
        // keeps the whole result alive until it ends.
        for (const std::string& e : SoundGen::ParseRecipe(recipe).errors) errors += (errors.empty() ? "" : "|") + e;
        EXPECT_EQ(errors, expected) << recipe;
    }
}

TEST(SoundRecipes, ASettingGoesToTheLayerAboveIt) {
    // `length` and `volume` appear both before the first layer, where they set the recipe, and
    // under the noise layer, where they set that layer. Their values differ, so a setting that
    // went to the wrong place shows.
    SoundGen::ParseResult parsed = SoundGen::ParseRecipe(
        "length 2\nvolume 0.5\nloop\n"
        "tone square\n  pitch 800 400\n  envelope 0.01 0.2 0.5 0.3\n  vibrato 6 15\n  detune 7\n"
        "noise\n  lowpass 2000\n  highpass 300\n  start 0.5\n  length 1\n  volume 0.25\n"
        "tone saw\n  notes 0.5 A4 - A5\n");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    const SoundGen::Recipe& r = parsed.recipe;
    // Numbers copied from the text are compared exactly. Note frequencies are calculated, so they
    // get a tolerance further down.
    EXPECT_EQ(r.length, 2);
    EXPECT_EQ(r.volume, 0.5);
    EXPECT_TRUE(r.loop);
    ASSERT_EQ(r.layers.size(), 3u);
    const SoundGen::Layer& tone = r.layers[0];
    EXPECT_EQ(tone.wave, SoundGen::Wave::Square);
    // Lines count from 1, and three settings of the recipe come before this layer.
    EXPECT_EQ(tone.line, 4);
    // Two numbers after `pitch` are the start and the end of a glide.
    EXPECT_EQ(tone.pitchFrom, 800);
    EXPECT_EQ(tone.pitchTo, 400);
    EXPECT_EQ(tone.envelope.decay, 0.2);
    EXPECT_EQ(tone.envelope.release, 0.3);
    EXPECT_EQ(tone.vibratoRate, 6);
    EXPECT_EQ(tone.vibratoCents, 15);
    EXPECT_EQ(tone.detuneCents, 7);
    const SoundGen::Layer& noise = r.layers[1];
    EXPECT_EQ(noise.wave, SoundGen::Wave::Noise);
    EXPECT_EQ(noise.lowpass, 2000);
    EXPECT_EQ(noise.highpass, 300);
    EXPECT_EQ(noise.start, 0.5);
    EXPECT_EQ(noise.length, 1);
    EXPECT_EQ(noise.volume, 0.25);
    const SoundGen::Layer& notes = r.layers[2];
    EXPECT_EQ(notes.noteStep, 0.5);
    // The rest keeps its place as a note of frequency 0; dropping it would move A5 half a second
    // forward. A5 is an octave above A4, so its frequency is twice 440.
    ASSERT_EQ(notes.notes.size(), 3u);
    EXPECT_NEAR(notes.notes[0], 440, 1e-9);
    EXPECT_EQ(notes.notes[1], 0) << "a rest";
    EXPECT_NEAR(notes.notes[2], 880, 1e-9);
}

}  // namespace
