// A data store is one self-contained object: its data folder, the file system behind
// its journal and what layers above keep about it belong to it and to no other store.
#include <gtest/gtest.h>

#include "platform/files/DataStore.h"
#include "testkit/platform/FaultyFileSystem.h"

namespace {

struct Remembered {
    int value = 0;
};

TEST(DataStore, FolderInstalledSystemAndMemoryAreItsOwn) {
    Platform::DataStore first;
    Platform::DataStore second;
    const std::string perUser = second.DataFolder();
    ASSERT_FALSE(perUser.empty());

    first.SetDataFolder("/tmp/tworooms-a//");
    EXPECT_EQ(first.DataFolder(), "/tmp/tworooms-a");
    first.SetDataFolder("/");
    EXPECT_EQ(first.DataFolder(), "/");
    EXPECT_EQ(second.DataFolder(), perUser);

    Platform::FaultyFileSystem faulty(first.Installed());
    first.Install(&faulty);
    EXPECT_EQ(&first.Installed(), &faulty);
    EXPECT_NE(&second.Installed(), &faulty);
    EXPECT_EQ(&first.Journal().Inner(), &faulty);
    EXPECT_EQ(&first.System(), &first.Journal());
    first.Install(nullptr);
    EXPECT_NE(&first.Installed(), &faulty);

    first.Own<Remembered>().value = 7;
    EXPECT_EQ(first.Own<Remembered>().value, 7);
    EXPECT_EQ(second.Own<Remembered>().value, 0);
}

}  // namespace
