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

constexpr int kRate = 44100;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

float LargestStep(const std::vector<float>& s, size_t from, size_t to) {
    float step = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to && i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

std::vector<std::filesystem::path> Recipes() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TWOROOMS_TESTS_DIR) / ".." / "content" / "sounds"))
        if (entry.path().extension() == ".sound") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(SoundRecipes, EveryOneShotEndsQuietAndEveryLoopJoinsWithoutAJump) {
    const std::vector<std::filesystem::path> recipes = Recipes();
    ASSERT_GT(recipes.size(), 20u);
    const size_t tail = kRate * 3 / 1000;   // the last 3 ms
    const size_t around = kRate / 100;      // 10 ms either side of a loop's join
    for (const auto& path : recipes) {
        SCOPED_TRACE(path.filename().string());
        SoundGen::ParseResult parsed = SoundGen::ParseRecipe(ReadFile(path));
        ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
        const std::vector<float> s = SoundGen::Render(parsed.recipe, kRate);
        ASSERT_GT(s.size(), 2 * around);
        const float peak = Peak(s, 0, s.size());
        ASSERT_GT(peak, 0.01f) << "the sound is silent";
        if (!parsed.recipe.loop) {
            EXPECT_LT(Peak(s, s.size() - tail, s.size()), 0.02f * peak + 1e-3f) << "the clip ends while a layer sounds";
            EXPECT_LT(std::fabs(s.back()), 2e-3f);
            continue;
        }
        const float join = std::fabs(s.front() - s.back());
        const float nearby = std::max(LargestStep(s, s.size() - around, s.size()), LargestStep(s, 0, around));
        EXPECT_LE(join, 1.5f * nearby + 1e-3f) << "the loop jumps where it joins";
    }
}

// The two ways a one-shot used to click: a layer whose release runs past the clip's
// length, and a layer that sounds to the very end of it.
TEST(SoundRecipes, AOneShotLastsUntilItsLastLayerHasFaded) {
    const char* kCutTail = "length 0.2\ntone sine\n  pitch 440\n  envelope 0.005 0.05 0.5 0.3\n  length 0.15\n";
    SoundGen::ParseResult parsed = SoundGen::ParseRecipe(kCutTail);
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_NEAR(SoundGen::ClipLength(parsed.recipe), 0.45, 1e-9);
    const std::vector<float> s = SoundGen::Render(parsed.recipe, kRate);
    EXPECT_EQ(s.size(), static_cast<size_t>(std::llround(0.45 * kRate)));
    EXPECT_LT(std::fabs(s.back()), 1e-3f);

    parsed = SoundGen::ParseRecipe("length 0.2\nloop\ntone sine\n  pitch 440\n  envelope 0.005 0.05 0.5 0.3\n  length 0.15\n");
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_NEAR(SoundGen::ClipLength(parsed.recipe), 0.2, 1e-9) << "a loop keeps its length; its tail wraps";
}

TEST(SoundRecipes, ASharpInANoteIsNoComment) {
    SoundGen::ParseResult parsed = SoundGen::ParseRecipe("length 1  # one second\ntone sine\n  notes 0.5 C#5 F#4 # two notes\n");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    ASSERT_EQ(parsed.recipe.layers.size(), 1u);
    ASSERT_EQ(parsed.recipe.layers[0].notes.size(), 2u);
    EXPECT_NEAR(parsed.recipe.layers[0].notes[0], SoundGen::NoteFrequency("C#5"), 1e-9);
}

}  // namespace
