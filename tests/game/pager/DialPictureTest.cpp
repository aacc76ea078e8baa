// What a player sees of the two dials: the page dial's window in the middle of a step,
// and a rotation dial at a value. The pictures are left for a look in
// TWOROOMS_SHOTS_DIR (or the test temp folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/pager/Pager.h"
#include "game/pager/DTDialMovePagerUI.h"
#include "game/pager/DTRotationPagerUI.h"
#include "platform/engine/Engine.h"
#include "platform/headless/Screenshot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Text.h"

using namespace Quince;
using Platform::SceneObject;
using Platform::Vec2;

namespace {

// Builds a canvas with a page dial and a rotation dial, renders it and judges the dials by the
// colours of single pixels. DialStage wires the scene once; a test then sets a value through a
// pager, runs engine frames and calls Render before it samples with At or Ink, since both read the
// last rendered shot. Each test also saves its picture under the path ShotPath gives.
std::string ShotPath(const std::string& name) {
    const char* folder = std::getenv("TWOROOMS_SHOTS_DIR");
    // An unset variable and an empty one both fall back to the test temp folder.
    std::filesystem::path dir = folder && *folder ? folder : ::testing::TempDir();
    return (dir / name).string();
}

// Positions are offsets from the parent and name the middle of the rect: the page dial at x -220,
// 160 wide, spans -300 to -140.
SceneObject* Node(SceneObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject* o = parent->CreateChild(name);
    o->hasRect = true;
    o->localPosition = {position.x, position.y, 0};
    o->rectSize = size;
    return o;
}

Platform::Image* Fill(SceneObject* parent, const std::string& name, Vec2 position, Vec2 size, Platform::Color color) {
    auto* image = Node(parent, name, position, size)->AddComponent<Platform::Image>();
    image->color = color;
    return image;
}

struct DialStage {
    DialStage() : engine(Platform::EngineServices{}) {
        // Half the canvas size on each axis, so one screen pixel covers 2 canvas units.
        engine.Screen().SetScreen(512, 1024);
        Platform::Scene* scene = engine.Scenes().AddScene(std::make_unique<Platform::Scene>("Dials"));
        SceneObject* canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        canvas->hasRect = true;
        canvas->rectSize = {1024, 2048};
        Fill(canvas, "Wall", {0, 0}, {1024, 2048}, {0.92f, 0.9f, 0.85f, 1});

        // A page dial: a window of 160 x 120 showing one digit of ten.
        SceneObject* pageDial = Node(canvas, "PageDial", {-220, 0}, {160, 120});
        // The frame reaches y -70 to 70 and is dark enough for Ink to count (0.3 + 0.25 + 0.2 of
        // 255 is about 191, under 200), so the samples above and below the window start at 72.
        Fill(pageDial, "Frame", {0, 0}, {180, 140}, {0.3f, 0.25f, 0.2f, 1});
        SceneObject* window = Node(pageDial, "Window", {0, 0}, {160, 120});
        window->AddComponent<Platform::RectClip>();
        Fill(window, "Face", {0, 0}, {160, 120}, {1, 1, 1, 1});
        SceneObject* pages = Node(window, "Pages", {0, 0}, {160, 120});
        // All ten digits start on the same spot; spreading them out is left to the dial UI.
        for (int i = 0; i < 10; ++i) {
            auto* digit = Node(pages, std::to_string(i), {0, 0}, {160, 120})->AddComponent<Platform::Text>();
            digit->text = std::to_string(i);
            digit->fontSize = 96;
            digit->color = {0, 0, 0, 1};
        }
        pageUI = pageDial->AddComponent<DTDialMovePagerUI>();
        pageUI->pagerRoot = pages;
        // Same as the window height, so one step moves one digit fully out and the next fully in.
        pageUI->dialSize = 120;
        pagePager = pageDial->AddComponent<Ember::Pager>();
        pagePager->repeat = true;
        pagePager->Init(nullptr);

        // A rotation dial: a knob with a red pointer from its centre.
        SceneObject* rotationDial = Node(canvas, "RotationDial", {220, 0}, {240, 240});
        Fill(rotationDial, "Knob", {0, 0}, {240, 240}, {0.25f, 0.3f, 0.4f, 1});
        SceneObject* pointer = Node(rotationDial, "Pointer", {0, 0}, {10, 10});
        // 120 long and centred 60 to the right, the needle starts at the pointer's middle, so
        // turning the pointer swings it round the knob's centre.
        Fill(pointer, "Needle", {60, 0}, {120, 16}, {0.9f, 0.1f, 0.1f, 1});
        rotationUI = rotationDial->AddComponent<DTRotationPagerUI>();
        rotationUI->targetObjs = {pointer};
        rotationPager = rotationDial->AddComponent<Ember::Pager>();
        rotationPager->repeat = true;
        rotationPager->Init(nullptr);
    }
    void Wait(float seconds) {
        // Adding 0.5 rounds to whole frames, so a product just under 36 for 0.6 s still gives 36
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
    }
    Platform::Screenshot::Pixel At(Vec2 canvasPoint) {
        Vec2 p = engine.Screen().CanvasToScreen(canvasPoint);
        return shot.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Dark pixels (a digit's ink) in a canvas rect, sampled every canvas unit.
    int Ink(Vec2 from, Vec2 to) {
        int count = 0;
        // Steps of 2 canvas units move one pixel at a time; the far edges of the rect are left
        // out.
        for (float y = from.y; y < to.y; y += 2)
            for (float x = from.x; x < to.x; x += 2) {
                auto p = At({x, y});
                if (p.r + p.g + p.b < 200) ++count;
            }
        return count;
    }

    Platform::Engine engine;
    Platform::Screenshot shot;
    DTDialMovePagerUI* pageUI = nullptr;
    Ember::Pager* pagePager = nullptr;
    DTRotationPagerUI* rotationUI = nullptr;
    Ember::Pager* rotationPager = nullptr;
};

TEST(DialPicture, PageDialShowsTwoHalfDigitsInItsWindowMidStep) {
    DialStage stage;
    stage.pagePager->ResetDial(3);
    stage.pagePager->PageNext(1);
    stage.Wait(0.5f);  // 3 half gone below, 4 half in from above
    ASSERT_TRUE(stage.shot.Render(stage.engine));
    EXPECT_TRUE(stage.shot.SavePng(ShotPath("dial_page_mid_step.png")));

    // The window spans x -300..-140, y -60..60 on the canvas.
    EXPECT_GT(stage.Ink({-290, 2}, {-150, 58}), 0) << "the lower part of the incoming digit";
    EXPECT_GT(stage.Ink({-290, -58}, {-150, -2}), 0) << "the upper part of the leaving digit";
    EXPECT_EQ(stage.Ink({-290, 72}, {-150, 180}), 0) << "nothing of a digit shows above the window";
    EXPECT_EQ(stage.Ink({-290, -180}, {-150, -72}), 0) << "nor below it";

    // 1.1 s after PageNext in all, so the step has ended; a new Render is needed because Ink would
    // still see the mid-step shot.
    stage.Wait(0.6f);
    ASSERT_TRUE(stage.shot.Render(stage.engine));
    EXPECT_GT(stage.Ink({-290, -40}, {-150, 40}), 0) << "the digit at rest fills the middle";
}

TEST(DialPicture, RotationDialPointsAtItsValue) {
    DialStage stage;
    stage.rotationPager->ResetDial(3);  // 108 degrees
    stage.engine.Frame(1 / 60.f);
    ASSERT_TRUE(stage.shot.Render(stage.engine));
    EXPECT_TRUE(stage.shot.SavePng(ShotPath("dial_rotation_at_3.png")));

    // The needle is about (230, 26, 26) and passes; the knob, about (64, 77, 102), fails on red.
    auto red = [](Platform::Screenshot::Pixel p) { return p.r > 180 && p.g < 80 && p.b < 80; };
    // 90 units out along 108 degrees from the knob's centre at (220, 0).
    EXPECT_TRUE(red(stage.At({220 - 27.8f, 85.6f})));
    // 90 units right of the centre, where the needle would lie at value 0.
    EXPECT_FALSE(red(stage.At({310, 0}))) << "the pointer has left the 0 position";
}

}  // namespace
