// A program killed at any moment while saving leaves every record file complete
// and readable: the state before the save being written or the one after it.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "app/save/FlagData.h"
#include "app/save/ItemData.h"
#include "app/save/JsonSaveModel.h"
#include "app/save/ViewData.h"
#include "platform/log/Log.h"
#include "tests/app/save/SaveTestSupport.h"

namespace {

using namespace Ember;

// Saves state n into the three records of slot 1: the flag "Step", the amount of
// "Coin" and the current view are n; plenty of other flags make the file a few KB.
void SaveState(Platform::DataStore& store, int n) {
    FlagData flags(1);
    for (int i = 0; i < 200; ++i) flags.data->Add("Flag" + std::to_string(i), i % 3 == 0);
    flags.data->Add("Step", std::to_string(n));
    flags.Save(store);
    ItemData items(1);
    items.data.emplace().Add("Coin", n);
    items.Save(store);
    ViewData view(1);
    view.data = {std::to_string(n), "Room1Main1"};
    view.Save(store);
}

struct SavedState {
    int flags, items, view;
};

// Reads the three records; fails the test when one is missing or damaged.
SavedState ReadState(Platform::DataStore& store) {
    JsonSaveModel saves(store);
    auto flags = saves.Load<FlagData>(1);
    auto items = saves.Load<ItemData>(1);
    auto view = saves.Load<ViewData>(1);
    EXPECT_TRUE(flags && items && view);
    if (!flags || !items || !view) return {-1, -1, -1};
    EXPECT_EQ(flags->data->Count(), 201);
    return {std::stoi(std::get<std::string>(*flags->data->Find("Step"))), *items->data->Find("Coin"),
            std::stoi(view->data.item1)};
}

TEST(SaveKill, RecordsStayCompleteWhenTheProgramIsKilledWhileSaving) {
    SaveTest::TempDataFolder folder;
    Platform::DataStore& store = folder.Store();
    JsonSaveModel saves(store);
    Platform::Log::SetQuiet(true);
    saves.CreateSlot(1);
    SaveState(store, 0);

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    SavedState last{0, 0, 0};
    for (int round = 0; round < 30; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(20);  // never outlive a broken test
            // Going on from the last state all three records hold; after the first
            // complete state the parent is told, and from then on it may kill at any time.
            for (int n = last.view + 1;; ++n) {
                SaveState(store, n);
                if (n == last.view + 1) (void)!write(started[1], "s", 1);
            }
        }
        char signal;
        ASSERT_EQ(read(started[0], &signal, 1), 1);
        close(started[0]);
        close(started[1]);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "seed " << seed;

        // Records are saved flags, items, view: a kill leaves them at most one state
        // apart, and the state the child told of is there at least.
        Platform::LogCapture log;
        const SavedState state = ReadState(store);
        EXPECT_TRUE(log.Lines().empty()) << "seed " << seed << ": " << log.Lines()[0].text;
        EXPECT_LE(state.view, state.items) << "seed " << seed;
        EXPECT_LE(state.items, state.flags) << "seed " << seed;
        EXPECT_LE(state.flags, state.view + 1) << "seed " << seed;
        EXPECT_GT(state.view, last.view) << "seed " << seed;
        EXPECT_GE(state.flags, last.flags) << "seed " << seed;
        last = state;
    }
    // Whatever temporary file a kill left behind is not a record and is not copied.
    ASSERT_TRUE(saves.CopySlot(1, 2));
    std::set<std::string> copied;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Slot(2)))
        copied.insert(entry.path().filename().string());
    EXPECT_EQ(copied, (std::set<std::string>{"FlagData.json", "ItemData.json", "ViewData.json"}));
    Platform::Log::SetQuiet(false);
}

}  // namespace
