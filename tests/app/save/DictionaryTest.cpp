// The dictionary keeps the runtime's enumeration order, Version and HashSize,
// which the save stream records and the inventory's order relies on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/save/Dictionary.h"

namespace {

using Ember::Dictionary;
using Ints = Dictionary<std::string, int>;

std::string Keys(const Ints& dictionary) {
    std::string keys;
    for (const auto& [key, value] : dictionary) keys += key;
    return keys;
}

TEST(Dictionary, AdditionsAfterRemovalsTakeTheMostRecentlyFreedSlots) {
    Ints d;
    for (const char* key : {"A", "B", "C", "D"}) d.Add(key, 0);
    d.Remove("B");
    d.Remove("D");
    d.Remove("A");
    EXPECT_EQ(Keys(d), "C");
    d.Add("X", 0);  // A's slot (freed last)
    d.Add("Y", 0);  // D's slot
    d.Add("Z", 0);  // B's slot
    d.Add("W", 0);  // a new slot at the end
    EXPECT_EQ(Keys(d), "XZCYW");
    EXPECT_EQ(d.HashSize(), 7);  // five slots in use: grown once past 3
}

TEST(Dictionary, VersionCountsModificationsAsTheRuntimeDoes) {
    Ints d;
    struct Step { const char* what; std::function<void()> run; int version; };
    const Step steps[] = {
        {"add", [&] { d.Add("A", 1); }, 1},
        {"add an existing key changes nothing", [&] { EXPECT_FALSE(d.Add("A", 2)); }, 1},
        {"overwrite with the same value", [&] { d.Set("A", 1); }, 2},
        {"set a new key", [&] { d.Set("B", 5); }, 3},
        {"remove", [&] { EXPECT_TRUE(d.Remove("B")); }, 4},
        {"remove a missing key", [&] { EXPECT_FALSE(d.Remove("B")); }, 4},
        {"clear", [&] { d.Clear(); }, 5},
        {"clear when empty", [&] { d.Clear(); }, 5},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(d.Version(), step.version) << step.what;
    }
}

TEST(Dictionary, HashSizeGrowsThroughTheRuntimesPrimes) {
    // (entries added, bucket count): filling by Add from a never-filled dictionary.
    const std::pair<int, int> steps[] = {{0, 0},      {1, 3},      {3, 3},      {4, 7},      {7, 7},
                                         {8, 17},     {17, 17},    {18, 37},    {38, 89},    {90, 197},
                                         {198, 431},  {431, 431},  {432, 919},  {920, 1931}, {1932, 4049}};
    Ints d;
    int added = 0;
    for (const auto& [entries, hashSize] : steps) {
        for (; added < entries; ++added) d.Add(std::to_string(added), added);
        EXPECT_EQ(d.HashSize(), hashSize) << entries << " entries";
    }
    EXPECT_EQ(d.Version(), 1932);
}

TEST(Dictionary, CapacityAndClearShapeTheBuckets) {
    EXPECT_EQ(Ints::WithCapacity(0).HashSize(), 0);
    EXPECT_TRUE(Ints::WithCapacity(0).NeverFilled());
    EXPECT_EQ(Ints::WithCapacity(4).HashSize(), 7);

    Ints d;
    for (int i = 0; i < 5; ++i) d.Add(std::to_string(i), i);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.HashSize(), 7);  // a cleared dictionary keeps its buckets
    EXPECT_FALSE(d.NeverFilled());
    d.Add("new", 1);
    EXPECT_EQ(Keys(d), "new");
}

TEST(Dictionary, FindAndSetChangeValuesInPlace) {
    Ints d;
    d.Add("A", 1);
    *d.Find("A") = 4;
    d.Set("A", *d.Find("A") + 1);
    EXPECT_EQ(*d.Find("A"), 5);
    EXPECT_EQ(d.Find("B"), nullptr);
    EXPECT_TRUE(d.ContainsKey("A"));
    EXPECT_EQ(d.Count(), 1);
}

}  // namespace
