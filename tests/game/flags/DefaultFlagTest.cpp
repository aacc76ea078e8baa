// The default flag table is the 249-entry table in its order, and a new game's
// FlagData.json made from it is the reference record byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/save/FlagData.h"
#include "app/save/JsonSaveModel.h"
#include "app/save/SaveGraphJson.h"
#include "game/flags/DefaultFlag.h"
#include "platform/files/DataStore.h"
#include "tests/Fixtures.h"

namespace {

// Binary mode keeps line ends as they are, which a byte-for-byte comparison needs. A file that
// cannot be opened gives an empty string, so the comparison fails.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}


TEST(DefaultFlag, HoldsTheTableInOrder) {
    const Ember::FlagDictionary flags = Quince::DefaultFlag().GetDictionary();
    std::string expected = Fixtures::Read("nrbf/flags_default.expected.json");
    expected.pop_back();  // the trailing "\n"
    EXPECT_EQ(Ember::SaveGraphJson::ToText(flags), expected);
    EXPECT_EQ(flags.Count(), 249);
    int booleans = 0;
    // Each bool entry adds 1, so 204 of 249 leaves 45 entries that hold another type.
    for (const auto& entry : flags) booleans += std::holds_alternative<bool>(entry.second);
    EXPECT_EQ(booleans, 204);
    EXPECT_TRUE(flags.ContainsKey("ScratchCard") && flags.ContainsKey("GetScratchCard"));
    EXPECT_TRUE(flags.ContainsKey("UnlockHintCoonnectionHole"));
}

TEST(DefaultFlag, EveryCallGivesANewDictionary) {
    const Quince::DefaultFlag table;
    Ember::FlagDictionary first = table.GetDictionary();
    const Ember::FlagDictionary second = table.GetDictionary();
    // Written only after both copies were taken: if they shared storage, second would now show
    // true for GetKey1.
    first.Set("GetKey1", true);
    EXPECT_EQ(std::get<bool>(*second.Find("GetKey1")), false);
    EXPECT_EQ(Ember::SaveGraphJson::ToText(second), Ember::SaveGraphJson::ToText(table.GetDictionary()));
}

TEST(DefaultFlag, NewGameRecordIsTheReferenceRecord) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::string dataFolder = std::filesystem::temp_directory_path() / ("tworooms-defaults-" + std::to_string(getpid()));
    Platform::DataStore store;
    store.SetDataFolder(dataFolder);
    Ember::JsonSaveModel(store).CreateSlot(1);
    Ember::FlagData record(1);
    record.data = std::make_shared<Ember::FlagDictionary>(Quince::DefaultFlag().GetDictionary());
    ASSERT_TRUE(record.Save(store));
    const std::string saved = ReadFile(dataFolder + "/SaveData/1/FlagData.json");
    // Removed before the comparison, so a differing record leaves no folder behind.
    std::filesystem::remove_all(dataFolder);
    // Comparing inside EXPECT_TRUE keeps a failure to one short message instead of printing both
    // whole records.
    EXPECT_TRUE(saved == Fixtures::Read("nrbf/flags_default.json")) << "the record differs from flags_default.json";
}

}  // namespace
