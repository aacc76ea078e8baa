// The dictionary keeps the runtime's enumeration order, Version and HashSize,
// which the save stream records and the inventory's order relies on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/save/Dictionary.h"

namespace {

using Ember::Dictionary;
using Ints = Dictionary<std::string, int>;

// Checks a string-keyed dictionary for enumeration order, slot reuse, lookups, Version and
// HashSize. The short tests pin single rules with literal numbers, and Keys joins the keys in
// enumeration order so that an order can be compared as one word. The last test replays lists of
// operations on the dictionary and on a simple slot list kept beside it, and compares the two
// after each step. It does so once with the usual hash and once with ByLength, which forces
// collisions, so a difference seen in only one run points at the index rather than at the slots.
std::string Keys(const Ints& dictionary) {
    std::string keys;
    for (const auto& [key, value] : dictionary) keys += key;
    return keys;
}

// A to D take slots 0 to 3, and the removals free slots 1, 3 and 0 in that order. Additions then
// fill 0, 3 and 1, so the slots read X Z C Y, and W opens slot 4. Enumeration goes by slot, not by
// time of addition.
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
    // The steps share this one dictionary, so each expected version is a running total and the
    // steps cannot be reordered or run alone.
    Ints d;
    // run performs one operation and may check its return value; version is the total expected
    // after it.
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

// A full dictionary grows when one more entry is added, each time to more than twice its buckets:
// the 4th entry takes 3 to 7, the 8th takes 7 to 17, the 18th takes 17 to 37.
TEST(Dictionary, HashSizeGrowsThroughTheRuntimesPrimes) {
    // (entries added, bucket count): filling by Add from a never-filled dictionary.
    const std::pair<int, int> steps[] = {{0, 0},      {1, 3},      {3, 3},      {4, 7},      {7, 7},
                                         {8, 17},     {17, 17},    {18, 37},    {38, 89},    {90, 197},
                                         {198, 431},  {431, 431},  {432, 919},  {920, 1931}, {1932, 4049}};
    // One dictionary serves the whole table, so the entry counts must not descend.
    Ints d;
    int added = 0;
    for (const auto& [entries, hashSize] : steps) {
        // Adds only what is missing since the previous row; from {4, 7} to {7, 7} that is three
        // more entries.
        for (; added < entries; ++added) d.Add(std::to_string(added), added);
        EXPECT_EQ(d.HashSize(), hashSize) << entries << " entries";
    }
    // One count for each of the 1932 additions: the rehashes on the way leave Version alone.
    EXPECT_EQ(d.Version(), 1932);
}

// No capacity means no buckets at all, which is what NeverFilled reports. A capacity of 4 does not
// fit 3 buckets and so gets 7.
TEST(Dictionary, CapacityAndClearShapeTheBuckets) {
    EXPECT_EQ(Ints::WithCapacity(0).HashSize(), 0);
    EXPECT_TRUE(Ints::WithCapacity(0).NeverFilled());
    EXPECT_EQ(Ints::WithCapacity(4).HashSize(), 7);

    Ints d;
    // The fourth of these five additions takes the buckets from 3 to 7, the number that has to
    // outlive Clear.
    for (int i = 0; i < 5; ++i) d.Add(std::to_string(i), i);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.HashSize(), 7);  // a cleared dictionary keeps its buckets
    // Count is 0 here too, so NeverFilled tells a cleared dictionary from one that never had
    // buckets.
    EXPECT_FALSE(d.NeverFilled());
    d.Add("new", 1);
    // The five cleared entries must not show up again beside the new one.
    EXPECT_EQ(Keys(d), "new");
}

// Find hands out a pointer to the stored value, or null for a missing key, so writing through it
// changes the entry itself.
TEST(Dictionary, FindAndSetChangeValuesInPlace) {
    Ints d;
    d.Add("A", 1);
    *d.Find("A") = 4;
    // The argument is read before Set stores anything, so this is 4 + 1, and the existing key
    // keeps Count at 1.
    d.Set("A", *d.Find("A") + 1);
    EXPECT_EQ(*d.Find("A"), 5);
    EXPECT_EQ(d.Find("B"), nullptr);
    EXPECT_TRUE(d.ContainsKey("A"));
    EXPECT_EQ(d.Count(), 1);
}

// A hash that puts every key of one length in one bucket, so that lookups, removals
// and reuse run through long probe sequences of the index.
struct ByLength {
    // The test's keys are "k" and a number, so "k1" to "k9" all hash to 2 and "k10" to "k20" all
    // hash to 3.
    size_t operator()(const std::string& key) const { return key.size(); }
};

// Each case: operations on a dictionary and on a plain list of slots (the runtime's
// behaviour spelt out), then the same order, values and lookups from both.
TEST(Dictionary, IndexKeepsOrderSlotReuseAndLookupsThroughAddsAndRemovals) {
    // The number becomes the key "k" + number and is also looked up after each step. A clear does
    // not use its number as a key.
    struct Op { char what; int key; };  // 'a' add, 's' set, 'r' remove, 'c' clear
    // In the case of the freed slots, keys 1 to 4 fill slots 0 to 3, and removing 1 and 3 frees
    // slots 0 and 2. Key 7 then takes slot 2, key 8 slot 0 and key 9 the new slot 4, so the order
    // is k8 k2 k7 k4 k9.
    const std::pair<const char*, std::vector<Op>> cases[] = {
        {"fill past several rehashes", {{'a', 0}, {'a', 1}, {'a', 2}, {'a', 3}, {'a', 4}, {'a', 5}, {'a', 6}, {'a', 7},
                                        {'a', 8}, {'a', 9}, {'a', 10}, {'a', 11}, {'a', 12}, {'a', 13}, {'a', 14},
                                        {'a', 15}, {'a', 16}, {'a', 17}, {'a', 18}, {'a', 19}, {'a', 20}}},
        {"remove from the middle of a probe run, then find the rest",
         {{'a', 1}, {'a', 2}, {'a', 3}, {'a', 4}, {'a', 5}, {'r', 2}, {'r', 4}, {'s', 5}, {'a', 2}}},
        {"freed slots reused most recently freed first",
         {{'a', 1}, {'a', 2}, {'a', 3}, {'a', 4}, {'r', 1}, {'r', 3}, {'a', 7}, {'a', 8}, {'a', 9}}},
        {"remove everything, then add again", {{'a', 1}, {'a', 2}, {'a', 3}, {'r', 3}, {'r', 1}, {'r', 2}, {'a', 2},
                                               {'a', 5}, {'r', 5}, {'a', 6}}},
        {"clear keeps nothing findable", {{'a', 1}, {'a', 22}, {'a', 333}, {'c', 0}, {'a', 22}, {'a', 4}}},
        {"add of a present key and removal of a missing one", {{'a', 1}, {'a', 1}, {'r', 9}, {'a', 10}, {'r', 10},
                                                               {'r', 10}, {'a', 11}}},
    };
    for (const auto& [name, ops] : cases) {
        // Each list starts afresh for each hash. Both dictionaries exist in each run because their
        // types differ, but only the one chosen by `colliding` receives the operations.
        for (bool colliding : {false, true}) {
            Dictionary<std::string, int> plain;
            Dictionary<std::string, int, ByLength> collide;
            // The index is the slot number and an empty optional is a freed slot, so walking the
            // vector gives the expected enumeration order.
            std::vector<std::optional<std::pair<std::string, int>>> slots;  // the model
            // Used as a stack: the back is the slot freed last, and so the next to be reused.
            std::vector<size_t> freed;
            int version = 0;
            // A plain search without hashing, so it cannot share a mistake with the index. The
            // pointer it returns goes stale once slots grows, so it is used before the next
            // change.
            const auto modelFind = [&](const std::string& key) -> std::optional<std::pair<std::string, int>>* {
                for (auto& slot : slots)
                    if (slot && slot->first == key) return &slot;
                return nullptr;
            };
            for (size_t step = 0; step < ops.size(); ++step) {
                const std::string key = "k" + std::to_string(ops[step].key);
                // The step number is the value, so each write stores something new and a stale or
                // misplaced value is noticed.
                const int value = static_cast<int>(step);
                switch (ops[step].what) {
                    case 'a':
                        colliding ? (void)collide.Add(key, value) : (void)plain.Add(key, value);
                        // Adding a present key changes neither the value nor the version, so the
                        // model stops here.
                        if (modelFind(key)) break;
                        ++version;
                        if (!freed.empty()) {
                            slots[freed.back()].emplace(key, value);
                            freed.pop_back();
                        } else {
                            slots.emplace_back(std::pair<std::string, int>(key, value));
                        }
                        break;
                    case 's':
                        colliding ? collide.Set(key, value) : plain.Set(key, value);
                        // Set counts as a change whether it overwrites or inserts, unlike Add.
                        ++version;
                        // An overwritten entry stays in its slot; only a new key takes a freed
                        // slot or opens one at the end.
                        if (auto* slot = modelFind(key)) (*slot)->second = value;
                        else if (!freed.empty()) slots[freed.back()].emplace(key, value), freed.pop_back();
                        else slots.emplace_back(std::pair<std::string, int>(key, value));
                        break;
                    case 'r':
                        colliding ? (void)collide.Remove(key) : (void)plain.Remove(key);
                        if (auto* slot = modelFind(key)) {
                            // The distance from the start of the vector is the slot number. It is
                            // noted before the slot is emptied, and the slot itself stays so that
                            // later entries keep their places.
                            freed.push_back(static_cast<size_t>(slot - slots.data()));
                            slot->reset();
                            ++version;
                        }
                        break;
                    case 'c':
                        colliding ? collide.Clear() : plain.Clear();
                        // A clear counts if slots were used since the last one, even when each
                        // entry in them was removed.
                        if (!slots.empty()) ++version;
                        slots.clear();
                        // The freed numbers refer to slots just dropped; if they stayed, the next
                        // addition would write past the end of the empty vector.
                        freed.clear();
                        break;
                }
                // Enumeration order and values, then every key ever used looked up.
                std::string expected, actual;
                int count = 0;
                for (const auto& slot : slots)
                    if (slot) expected += slot->first + "=" + std::to_string(slot->second) + " ", ++count;
                // A generic lambda, because the two dictionaries are different types.
                const auto listing = [&actual](const auto& d) {
                    for (const auto& [k, v] : d) actual += k + "=" + std::to_string(v) + " ";
                };
                colliding ? listing(collide) : listing(plain);
                const std::string where = std::string(name) + ", step " + std::to_string(step) +
                                          (colliding ? " (colliding hash)" : "");
                EXPECT_EQ(actual, expected) << where;
                EXPECT_EQ(colliding ? collide.Count() : plain.Count(), count) << where;
                EXPECT_EQ(colliding ? collide.Version() : plain.Version(), version) << where;
                // Goes through the keys of the whole list, so keys not yet added and keys already
                // removed are looked up too and must be missing.
                for (const Op& op : ops) {
                    const std::string probe = "k" + std::to_string(op.key);
                    const auto* found = modelFind(probe);
                    const int* got = colliding ? collide.Find(probe) : plain.Find(probe);
                    // Ends the test on a mismatch, since the comparison below dereferences both
                    // pointers.
                    ASSERT_EQ(got != nullptr, found != nullptr) << where << ": " << probe;
                    if (got) {
                        EXPECT_EQ(*got, (*found)->second) << where << ": " << probe;
                    }
                }
            }
        }
    }
}

}  // namespace
