// Leaving the game while its rooms animate: both rooms are destroyed with sequences
// of every kind of their screens running (a view move, the typed message, the item
// strip, the player's walk, the hint window, the room switch), then every tween is
// completed, as going back to the title does. Nothing of the destroyed rooms may run
// (the sanitizers see any use after free) and no tween is left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/program/Session.h"
#include "platform/audio/headless/SilentAudio.h"
#include "testkit/platform/ScenarioRunner.h"

namespace {

const std::string kRoom1 = "Room1Scene:/Room/Canvas/EscGameRoot/EscGame/";

TEST(RoomTeardown, CompletingEveryTweenAfterTheRoomsAreGoneRunsNothingOfThem) {
    const auto folder = std::filesystem::temp_directory_path() / ("tworooms-teardown-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Preferences.json") << R"({"ShowTips":1})";  // the tips were seen before
    Platform::SessionSettings settings;
    settings.dataDir = folder.string();
    Platform::Session session(settings, [] { return std::make_unique<Platform::SilentAudio>(); });
    Platform::ScenarioRunner runner(session);
    const std::string play = "offline true\nlang en\ngame-entry new 1\nstart GameScene\nwait 4\n"
                             "tap " + kRoom1 + "MainViewer/Views/MoveButtons/Left\nwait 0.5\n"
                             "tap " + kRoom1 + "MainViewer/Views/Units/V__Bed/VM__Pillow\nwait 0.5\n"
                             "tap " + kRoom1 + "MainViewer/Views/Units/V__Pillow/SW__Pillow\nwait 0.5\n"
                             "tap " + kRoom1 + "MainViewer/Views/Units/V__Pillow/IO__Key1\nframes 3\n"
                             "tap " + kRoom1 + "Items/Units/I__Key1\nframes 3\n"
                             "tap " + kRoom1 + "MainViewer/Views/MoveButtons/Back\nframes 3\n"
                             "tap " + kRoom1 + "MainViewer/Player\nframes 3\n"
                             "tap Room1Scene:/Room/Canvas/Menu/RoomSwitch\nframes 3\n";
    ASSERT_EQ(runner.RunText(play, "teardown.scn"), 0);
    Platform::Engine& engine = *runner.GetEngine();
    const int running = engine.Tweens().ActiveCount();
    EXPECT_GE(running, 5) << "the rooms should be animating when they are destroyed";

    engine.Scenes().UnloadAll();
    engine.Tweens().KillAll(/*complete=*/true);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0);
    engine.Frame(1.0f / 60);
    session.Stop();
    std::filesystem::remove_all(folder);
}

}  // namespace
