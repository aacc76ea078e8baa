#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/scene/SceneToucher.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"
#include "platform/ads/AdOverlay.h"
#include "platform/program/Session.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/audio/headless/SilentAudio.h"
#include "testkit/game/MonkeySoak.h"
#include "testkit/platform/ScenarioRunner.h"

namespace {

// The content's test room, started headless on a fresh data folder; a case may break
// the room after it has settled and before the monkey plays.
class MonkeySoakTest : public ::testing::Test {
protected:
    MonkeySoakTest()
        : folder_(std::filesystem::temp_directory_path() / ("tworooms-monkey-" + std::to_string(getpid()))),
          session_(Settings(folder_), [] { return std::make_unique<Platform::SilentAudio>(); }),
          runner_(session_) {}
    ~MonkeySoakTest() override {
        session_.Stop();
        std::filesystem::remove_all(folder_);
    }

    static Platform::SessionSettings Settings(const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        Platform::SessionSettings settings;
        settings.dataDir = folder.string();
        return settings;
    }

    Platform::Scene* StartScene(const std::string& name) {
        if (runner_.RunText("lang en\nstart " + name + "\nwait 1\n") != 0) return nullptr;
        return runner_.GetEngine()->Scenes().FindScene(name);
    }

    static EG::EscGameMain* RoomOf(Platform::Scene& scene) {
        auto rooms = scene.FindComponents<EG::EscGameMain>(true);
        return rooms.empty() ? nullptr : rooms.front();
    }

    // Plays `taps` from `seed`; the failure text (empty when every invariant held).
    std::string Play(int taps, std::uint64_t seed, bool& held, std::string& summary) {
        Quince::MonkeySoak monkey(runner_, seed);
        std::string failure;
        held = monkey.Run(taps, failure);
        summary = monkey.Summary();
        return failure;
    }

    std::filesystem::path folder_;
    Platform::Session session_;
    Platform::ScenarioRunner runner_;
};

TEST_F(MonkeySoakTest, AHealthyRoomHoldsForEveryTap) {
    ASSERT_TRUE(StartScene("TestRoomScene"));
    bool held = false;
    std::string summary;
    EXPECT_EQ(Play(150, 5, held, summary), "");
    EXPECT_TRUE(held);
    EXPECT_EQ(summary.rfind("150 taps", 0), 0u) << summary;
    EXPECT_NE(summary.find("TestRoomScene"), std::string::npos) << summary;
}

// A room or scene broken behind the game's back fails the run at the first frame it
// is seen, naming the tap, the scenes and what is wrong; a screen where nothing but
// the advert banner can be tapped fails it once two minutes have gone by.
TEST_F(MonkeySoakTest, ABrokenSceneFailsTheRun) {
    struct Case {
        const char* scene;
        const char* name;
        std::function<void(Platform::Scene&)> breakScene;
        const char* start;  // how the failure begins
        const char* wrong;
    };
    const Case kCases[] = {
        {"TestRoomScene", "hidden current view",
         [](Platform::Scene& scene) { RoomOf(scene)->GetViewMain()->GetCurrentView()->GetObject()->SetActive(false); },
         "tap 1, frame 1 (scenes TestRoomScene): ", "is not active"},
        {"TestRoomScene", "room touch left off",
         [](Platform::Scene& scene) { RoomOf(scene)->GetGameToucher()->DisableTouch(false); },
         "tap 1, frame 1 (scenes TestRoomScene): ", "room touch left blocked"},
        {"LinksScene", "scene touch left off",
         [](Platform::Scene& scene) { scene.FindComponents<Ember::SceneToucher>(true).front()->DisableTouch(); },
         "tap 1, frame 1 (scenes LinksScene): ", "LinksScene: scene touch left blocked"},
        {"TestRoomScene", "nothing on the screen",
         [](Platform::Scene& scene) { RoomOf(scene)->GetObject()->Parent()->SetActive(false); }, "tap ",
         "(scenes TestRoomScene): nothing but the advert banner could be tapped for 120 s"},
        {"TestRoomScene", "only the advert banner on the screen",
         [](Platform::Scene& scene) {
             RoomOf(scene)->GetObject()->Parent()->SetActive(false);
             ASSERT_TRUE(Platform::AdOverlay::CreateBanner(Platform::AdSize::Smart(), Platform::AdPosition::Bottom));
         },
         "tap ", "(scenes TestRoomScene): nothing but the advert banner could be tapped for 120 s"},
    };
    for (const Case& c : kCases) {
        Platform::Scene* scene = StartScene(c.scene);
        ASSERT_TRUE(scene) << c.name;
        if (std::string(c.scene) == "TestRoomScene") {
            ASSERT_TRUE(RoomOf(*scene) && RoomOf(*scene)->GetGameToucher()) << c.name;
        }
        c.breakScene(*scene);
        bool held = true;
        std::string summary;
        const std::string failure = Play(1000, 5, held, summary);
        EXPECT_FALSE(held) << c.name;
        EXPECT_EQ(failure.rfind(c.start, 0), 0u) << c.name << ": " << failure;
        EXPECT_NE(failure.find(c.wrong), std::string::npos) << c.name << ": " << failure;
        EXPECT_EQ(summary.find("1000 taps"), std::string::npos) << c.name << ": " << summary;
        // The banner was there to tap all along: no step found nothing.
        if (std::string(c.name).find("banner") != std::string::npos) {
            EXPECT_NE(summary.find(", 0 with nothing to tap"), std::string::npos) << summary;
        }
    }
}

}  // namespace
