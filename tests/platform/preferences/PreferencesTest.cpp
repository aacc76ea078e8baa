// The preference store on a full disk and with hostile files in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/DataStore.h"
#include "platform/preferences/Preferences.h"
#include "testkit/platform/FaultyFileSystem.h"

namespace {

namespace fs = std::filesystem;
using Platform::Preferences;

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened reads as an
// empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PreferencesTest : public testing::Test {
protected:
    // The process id keeps test processes running at the same time apart. Whatever an earlier run
    // with the same id left is cleared first.
    PreferencesTest() : folder_(fs::temp_directory_path() / ("tworooms-prefs-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~PreferencesTest() override { fs::remove_all(folder_); }
    std::string File() const { return (folder_ / "Preferences.json").string(); }

    fs::path folder_;
    Platform::DataStore store_;
};

TEST_F(PreferencesTest, AFullDiskLeavesTheFileAsItWasAndTheValuesWaitInMemory) {
    Preferences prefs(store_.System(), File());
    prefs.SetInt("Mute", 1);
    prefs.SetFloat("Volume", 0.25f);
    // Read with no explicit save call, so each setter must already have written the file.
    const std::string saved = ReadAll(File());
    // Stops here if nothing was saved; otherwise a missing file would equal an empty snapshot in
    // the checks below.
    ASSERT_NE(saved.find("\"Mute\":1"), std::string::npos) << saved;

    // Wraps the file system in use at this moment. prefs was built before the swap, so the test
    // relies on store_.System() following whatever is installed later.
    Platform::FaultyFileSystem disk(store_.Installed());
    store_.Install(&disk);
    disk.FailWritesAfter(0);
    prefs.SetInt("Mute", 0);
    prefs.DeleteKey("Volume");
    EXPECT_EQ(ReadAll(File()), saved);
    EXPECT_FALSE(fs::exists(File() + ".tmp"));
    EXPECT_TRUE(prefs.HasUnsavedValues());
    EXPECT_EQ(prefs.GetInt("Mute", -1), 0);
    // A retry on a disk that is still full must report failure and leave the old file whole.
    EXPECT_FALSE(prefs.RetrySave());
    EXPECT_EQ(ReadAll(File()), saved);

    disk.Heal();
    EXPECT_TRUE(prefs.RetrySave());
    EXPECT_FALSE(prefs.HasUnsavedValues());
    // disk is a local and dies before the fixture's store_, so it has to be uninstalled before the
    // test ends. The second Preferences then reads what really reached the file, the deletion
    // included.
    store_.Install(nullptr);
    Preferences again(store_.System(), File());
    EXPECT_EQ(again.GetInt("Mute", -1), 0);
    EXPECT_FALSE(again.HasKey("Volume"));
}

// Nothing hangs, nothing aborts; what cannot be read starts from the defaults, and
// numbers that do not fit are not taken as they are.
TEST_F(PreferencesTest, HostileFilesAreReadSafely) {
    // Each case plants something at the file's path and then checks what a fresh Preferences makes
    // of it. Opening a FIFO that has no writer blocks and /dev/zero never ends, so a plain read
    // would hang on either.
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        std::function<void(const Preferences&)> check;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); },
         [](const Preferences& prefs) { EXPECT_FALSE(prefs.HasKey("Mute")); }},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         [](const Preferences& prefs) { EXPECT_FALSE(prefs.HasKey("Mute")); }},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         [](const Preferences& prefs) { EXPECT_FALSE(prefs.HasKey("Mute")); }},
        {"a number beyond double", [](const std::string& p) { std::ofstream(p) << R"({"Mute":1e999})"; },
         [](const Preferences& prefs) { EXPECT_FALSE(prefs.HasKey("Mute")); }},
        {"numbers beyond int and float",
         [](const std::string& p) { std::ofstream(p) << R"({"Mute":1,"Big":99999999999,"Huge":1e300})"; },
         [](const Preferences& prefs) {
             EXPECT_EQ(prefs.GetInt("Mute"), 1);
             // 99999999999 is above the int limit of 2147483647, so the caller's default comes
             // back; as a float it fits. 1e300 is beyond float too, so that key is dropped while
             // its neighbours stay readable.
             EXPECT_EQ(prefs.GetInt("Big", -1), -1);
             EXPECT_FLOAT_EQ(prefs.GetFloat("Big"), 99999999999.0f);
             EXPECT_FALSE(prefs.HasKey("Huge"));
         }},
        {"a byte-order mark", [](const std::string& p) { std::ofstream(p) << "\xEF\xBB\xBF{\"Mute\":1}"; },
         [](const Preferences& prefs) { EXPECT_EQ(prefs.GetInt("Mute"), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left a folder, a FIFO or a link here. remove_all handles them
        // all and removes a link without touching its target.
        fs::remove_all(File());
        c.make(File());
        const Preferences prefs(store_.System(), File());
        c.check(prefs);
    }
}

}  // namespace
