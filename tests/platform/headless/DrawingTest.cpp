// Drawing of interface elements, read back from software-rendered screenshots.
// The stage is a 512x1024 pixel screen: canvas 1024x2048 units, half a pixel per unit,
// canvas (0, 0) at pixel (256, 512), y up.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "TestFolder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <sstream>

#include "platform/content/ContentRoot.h"
#include "platform/engine/SceneManager.h"
#include "platform/headless/Screenshot.h"
#include "platform/input/ScreenSpace.h"
#include "platform/log/Log.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/SdlDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Text.h"

namespace Platform {
namespace {

using Pixel = Screenshot::Pixel;
// Each colour channel is fully on or off, so a drawn pixel can be compared exactly with its
// constant below. Black is what remains where nothing was drawn.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};
const Pixel kBlackPx{0, 0, 0}, kRedPx{255, 0, 0}, kGreenPx{0, 255, 0}, kBluePx{0, 0, 255};

// A scene with one full-size canvas, and the screenshot that draws it. The screenshot lives as
// long as the stage, so a second Render meets the caches of the first, which the tests that count
// rasters and text renders rely on.
struct Stage {
    SceneManager scenes;
    ScreenSpace screen;
    Scene* scene = nullptr;
    SceneObject* canvas = nullptr;
    Screenshot shot;

    Stage() {
        screen.SetScreen(512, 1024);
        scene = scenes.AddScene(std::make_unique<Scene>("Stage"));
        canvas = Layer("Canvas", 0);
    }
    // Makes a root object of its own that spans the whole canvas. Layers are ordered by sortOrder,
    // so a test can create them in any order.
    SceneObject* Layer(const std::string& name, int sortOrder) {
        SceneObject* layer = scene->CreateRoot(name);
        layer->AddComponent<Canvas>()->sortOrder = sortOrder;
        layer->hasRect = true;
        layer->rectSize = {1024, 2048};
        return layer;
    }
    // The position is relative to the parent and names the middle of the rect: size 200 at x =
    // -300 spans -400 to -200.
    static SceneObject* Node(SceneObject* parent, const std::string& name, Vec2 position, Vec2 size) {
        SceneObject* o = parent->CreateChild(name);
        o->hasRect = true;
        o->localPosition = {position.x, position.y, 0};
        o->rectSize = size;
        return o;
    }
    static Image* Rect(SceneObject* parent, const std::string& name, Vec2 position, Vec2 size, Color color) {
        Image* image = Node(parent, name, position, size)->AddComponent<Image>();
        image->color = color;
        return image;
    }
    // Text starts out black, which cannot be seen on the bare stage; a test needs paper behind it
    // or has to set another colour. The font size is in canvas units, so 60 is 30 pixels.
    static Text* Label(SceneObject* parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
                       float fontSize = 40) {
        Text* t = Node(parent, name, position, size)->AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        t->color = {0, 0, 0, 1};
        return t;
    }
    // Pixel of a canvas point.
    Pixel At(float x, float y) {
        // Turns canvas units into pixels with y flipped: (-300, 600) becomes 256 - 150 = 106
        // across and 512 - 300 = 212 down.
        Vec2 p = screen.CanvasToScreen({x, y});
        return shot.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only Render; the
    // calling test goes on to its own checks.
    void Render() { ASSERT_TRUE(shot.Render(scenes, screen)); }
};

bool IsInk(Pixel p, Pixel background) {
    // The three channel differences are added up, so faint edge smoothing does not count as ink.
    // On black, a grey of 20 sums to 60 and is ignored, while 21 sums to 63 and counts.
    return std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 60;
}

// Pixels in a pixel rect that differ from the background.
int CountInk(const Screenshot& shot, int x0, int y0, int x1, int y1, Pixel background) {
    // The right and bottom limits are exclusive, so neighbouring rects can share an edge without
    // counting a pixel twice.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (IsInk(shot.PixelAt(x, y), background)) ++count;
    return count;
}

// Starts inside out, so the first ink pixel sets all four sides. If none is found, right stays at
// -1, which is what Empty looks for. The bounds include the outermost ink pixels.
struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};
// The bounds of what differs from the background in a pixel rect (the whole picture by default).
InkBox FindInk(const Screenshot& shot, Pixel background, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    // A negative limit stands for the picture's full width or height, which is not known until the
    // screenshot is passed in.
    if (x1 < 0) x1 = shot.Width();
    if (y1 < 0) y1 = shot.Height();
    InkBox box;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (IsInk(shot.PixelAt(x, y), background)) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Where tests leave the pictures they draw, to be looked at.
std::string ShotPath(const std::string& name) {
    // An unset or empty variable falls back to the test framework's temporary folder.
    const char* folder = std::getenv("TWOROOMS_SHOTS_DIR");
    std::filesystem::path dir = folder && *folder ? folder : ::testing::TempDir();
    return (dir / name).string();
}

// Reads in binary so that PNG bytes are compared unchanged. A file that cannot be opened gives an
// empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- draw order, visibility, transparency, clipping ----

TEST(Drawing, OrderAndVisibilityFollowTheTree) {
    Stage st;
    // Column x = -300: a child draws over its parent.
    Image* parent = Stage::Rect(st.canvas, "Parent", {-300, 600}, {200, 200}, kRed);
    // Position (0, 0) is the parent's middle, so the child covers x -350 to -250 and leaves a red
    // border 50 units wide around it.
    Stage::Rect(parent->GetObject(), "Child", {0, 0}, {100, 100}, kBlue);
    // x = 0: a later sibling over an earlier one.
    Stage::Rect(st.canvas, "First", {0, 600}, {200, 200}, kRed);
    Stage::Rect(st.canvas, "Second", {0, 600}, {100, 100}, kGreen);
    // x = 300: an inactive object and a disabled image are not drawn; neither are the
    // children of the inactive one.
    Stage::Rect(st.canvas, "Under", {300, 600}, {200, 200}, kGreen);
    Image* hidden = Stage::Rect(st.canvas, "Inactive", {300, 600}, {200, 200}, kRed);
    Stage::Rect(hidden->GetObject(), "ChildOfInactive", {0, 0}, {100, 100}, kBlue);
    // Switched off after its child was added; the green rect beneath has to show through at the
    // place of both.
    hidden->GetObject()->SetActive(false);
    Stage::Rect(st.canvas, "Disabled", {300, 600}, {100, 100}, kBlue)->SetEnabled(false);
    // y = 0: a layer with a higher sortOrder draws over one made earlier in the scene...
    SceneObject* top = st.Layer("Top", 5);
    // Bottom is made after Top but has the lower sortOrder, so drawing in order of creation would
    // put its red over the blue.
    SceneObject* bottom = st.Layer("Bottom", 1);
    Stage::Rect(top, "TopRect", {0, 0}, {200, 200}, kBlue);
    Stage::Rect(bottom, "BottomRect", {0, 0}, {300, 300}, kRed);
    // ...and a Canvas inside a layer draws by its own sortOrder, not in its parent's tree.
    SceneObject* nested = Stage::Node(bottom, "Nested", {-300, 0}, {200, 200});
    // Order 9 beats Top's 5, although the object hangs below the layer with order 1.
    nested->AddComponent<Canvas>()->sortOrder = 9;
    nested->AddComponent<Image>()->color = kGreen;
    // Covers the nested canvas exactly. If that canvas were drawn as part of Bottom's tree, the
    // probe at (-300, 0) would read red instead of green.
    Stage::Rect(top, "OverNestedInTree", {-300, 0}, {200, 200}, kRed);
    st.Render();

    struct Probe { const char* what; float x, y; Pixel expected; };
    // The probes beside a middle are chosen to hit just one rect. At x = -370 the point is 70 from
    // the middle, outside the child's half width of 50 but inside the parent's 100; at x = 130 it
    // is past Top's 100 and within Bottom's 150.
    const Probe probes[] = {
        {"child over parent", -300, 600, kBluePx},
        {"parent around its child", -370, 600, kRedPx},
        {"later sibling over earlier", 0, 600, kGreenPx},
        {"earlier sibling around", 70, 600, kRedPx},
        {"inactive and disabled not drawn", 300, 600, kGreenPx},
        {"higher sortOrder on top", 0, 0, kBluePx},
        {"lower sortOrder around", 130, 0, kRedPx},
        {"nested canvas by its own sortOrder", -300, 0, kGreenPx},
        {"nothing drawn here", 0, -600, kBlackPx},
    };
    for (const Probe& p : probes) EXPECT_EQ(st.At(p.x, p.y), p.expected) << p.what;
}

TEST(Drawing, GroupAlphaMultipliesDownTheTreeWithImageAlpha) {
    Stage st;
    SceneObject* outer = Stage::Node(st.canvas, "Outer", {0, 0}, {1000, 1000});
    // The alphas multiply along the path to the root. Under the inner group that gives 0.5 * 0.5 =
    // 0.25, and the last rect's own alpha of 0.5 brings it to 0.125.
    outer->AddComponent<Group>()->alpha = 0.5f;
    SceneObject* inner = Stage::Node(outer, "Inner", {0, 0}, {1000, 1000});
    inner->AddComponent<Group>()->alpha = 0.5f;
    Stage::Rect(outer, "Half", {-300, 300}, {200, 200}, kWhite);
    Stage::Rect(inner, "Quarter", {0, 300}, {200, 200}, kWhite);
    Stage::Rect(inner, "Eighth", {300, 300}, {200, 200}, {1, 1, 1, 0.5f});
    SceneObject* gone = Stage::Node(st.canvas, "Gone", {0, -300}, {200, 200});
    gone->AddComponent<Group>()->alpha = 0;
    Stage::Rect(gone, "InvisibleChild", {0, 0}, {200, 200}, kWhite);
    st.Render();

    // White over black has equal channels, so red alone gives the brightness: 255 times 0.5, 0.25
    // and 0.125 is about 128, 64 and 32. The tolerance of 2 allows for rounding at each step.
    auto grey = [](Pixel p) { return p.r; };
    EXPECT_NEAR(grey(st.At(-300, 300)), 128, 2);
    EXPECT_NEAR(grey(st.At(0, 300)), 64, 2);
    EXPECT_NEAR(grey(st.At(300, 300)), 32, 2);
    EXPECT_EQ(st.At(0, -300), kBlackPx);
}

TEST(Drawing, RectClipKeepsChildrenInsideAndNests) {
    Stage st;
    SceneObject* window = Stage::Node(st.canvas, "Window", {0, 0}, {400, 400});
    // The window lets through x and y from -200 to 200. Its child Wide reaches from -500 to 500
    // and has to be cut at both sides.
    window->AddComponent<RectClip>();
    Stage::Rect(window, "Wide", {0, 0}, {1000, 100}, kRed);
    // Spans x 50 to 150 and y -400 to 400, taller than the window. What its children may draw on
    // is the overlap of both clips, x 50 to 150 and y -200 to 200.
    SceneObject* inner = Stage::Node(window, "Inner", {100, 0}, {100, 800});
    inner->AddComponent<RectClip>();
    Stage::Rect(inner, "Tall", {0, 0}, {600, 1000}, kBlue);
    // Drawn after the clipped subtree, so a clip that was not lifted at the end of that subtree
    // would cut this rect away.
    Stage::Rect(st.canvas, "SiblingAfter", {0, -600}, {1000, 100}, kGreen);  // not clipped
    st.Render();

    EXPECT_EQ(st.At(-150, 0), kRedPx);          // inside the window
    EXPECT_EQ(st.At(-300, 0), kBlackPx);        // beyond the window's left edge
    EXPECT_EQ(st.At(100, 150), kBluePx);        // inside both clips
    EXPECT_EQ(st.At(100, 300), kBlackPx);       // inside the inner rect, outside the window
    EXPECT_EQ(st.At(190, 0), kRedPx);           // outside the inner clip: the red beneath
    EXPECT_EQ(st.At(-450, -600), kGreenPx);     // the clip ends with the window's subtree
}

// ---- transforms, pictures and fills ----

struct InkHalves { int left, right, top, bottom; };
// Counts the ink in each half of a square around a canvas point; comparing opposite halves tells
// which way an arrow points. It assumes the black stage as background.
InkHalves Halves(Stage& st, float cx, float cy, float radius) {
    Vec2 c = st.screen.CanvasToScreen({cx, cy});
    // The radius is given in canvas units, so 220 becomes 110 pixels each way.
    int r = static_cast<int>(radius * st.screen.PixelsPerUnit());
    int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    // Pixel rows run downwards, so the rows before y are the top half.
    return {CountInk(st.shot, x - r, y - r, x, y + r, kBlackPx), CountInk(st.shot, x, y - r, x + r, y + r, kBlackPx),
            CountInk(st.shot, x - r, y - r, x + r, y, kBlackPx), CountInk(st.shot, x - r, y, x + r, y + r, kBlackPx)};
}

// Total brightness above and below a canvas point, within a square of the radius.
std::pair<long, long> LightAboveAndBelow(Stage& st, float cx, float cy, float radius) {
    Vec2 c = st.screen.CanvasToScreen({cx, cy});
    int r = static_cast<int>(radius * st.screen.PixelsPerUnit());
    long above = 0, below = 0;
    for (int y = static_cast<int>(c.y) - r; y < static_cast<int>(c.y) + r; ++y)
        for (int x = static_cast<int>(c.x) - r; x < static_cast<int>(c.x) + r; ++x) {
            Pixel p = st.shot.PixelAt(x, y);
            (y < c.y ? above : below) += p.r + p.g + p.b;
        }
    return {above, below};
}

TEST(Drawing, PicturesTurnAndMirrorWithTheirObject) {
    // The arrow points right: most of its ink (the head) is on the right. Its face is
    // lit from above (lighter at the top, with a highlight), so a mirror, unlike a half
    // turn, keeps the light side up.
    Stage st;
    Image* plain = Stage::Rect(st.canvas, "Plain", {-250, 500}, {400, 240}, kWhite);
    Image* mirrored = Stage::Rect(st.canvas, "Mirrored", {250, 500}, {400, 240}, kWhite);
    Image* turned = Stage::Rect(st.canvas, "Turned", {-250, -300}, {400, 240}, kWhite);
    Image* flipped = Stage::Rect(st.canvas, "HalfTurnAboutY", {250, -300}, {400, 240}, kWhite);
    for (Image* i : {plain, mirrored, turned, flipped}) i->picture = "pictures/ui/arrow.svg";
    // A negative x scale turns the arrow to the left but leaves its top edge on top.
    mirrored->GetObject()->localScale = {-1, 1, 1};
    turned->GetObject()->localEuler = {0, 0, 90};  // counter-clockwise: points up
    // Half a turn about the upright axis shows the picture from behind, which looks like a mirror
    // in x. It should give the same picture as the negative scale.
    flipped->GetObject()->localEuler = {0, 180, 0};
    st.Render();
    ASSERT_TRUE(st.shot.SavePng(ShotPath("drawing_arrows.png")));

    InkHalves a = Halves(st, -250, 500, 220);
    // The head side must have at least 1.3 times the ink of the tail side, so a few edge pixels
    // cannot decide the result.
    EXPECT_GT(a.right, a.left * 1.3) << "unturned arrow points right";
    InkHalves m = Halves(st, 250, 500, 220);
    EXPECT_GT(m.left, m.right * 1.3) << "negative x scale mirrors";
    InkHalves t = Halves(st, -250, -300, 220);
    EXPECT_GT(t.top, t.bottom * 1.3) << "90 degrees about z turns it up";
    InkHalves f = Halves(st, 250, -300, 220);
    EXPECT_GT(f.left, f.right * 1.3) << "half a turn about y mirrors";
    // Checks the plain and the mirrored arrow, which share the upper row; the one turned about y
    // has its own check below.
    for (float x : {-250.0f, 250.0f}) {
        auto [above, below] = LightAboveAndBelow(st, x, 500, 220);
        EXPECT_GT(above, below) << "light side up at x " << x;
    }
    auto [above, below] = LightAboveAndBelow(st, 250, -300, 220);
    EXPECT_GT(above, below) << "light side up after the half turn about y";
    // Mirroring and turning leave the drawn size alone, so all four images can share the raster
    // made for the first.
    EXPECT_EQ(st.shot.PictureRasterCount(), 1) << "one raster serves every arrow of the same size";
}

TEST(Drawing, PictureRasterIsMadeOncePerDrawnSize) {
    Stage st;
    Image* a = Stage::Rect(st.canvas, "A", {0, 400}, {400, 240}, kWhite);
    Image* b = Stage::Rect(st.canvas, "B", {0, -400}, {400, 240}, kWhite);
    a->picture = b->picture = "pictures/ui/arrow.svg";
    st.Render();
    // Rendered twice without a change: the second frame must find the raster of the first.
    st.Render();
    EXPECT_EQ(st.shot.PictureRasterCount(), 1);
    // The drawn width goes from 200 to 202 pixels, close enough to stretch the existing raster.
    b->GetObject()->localScale = {1.01f, 1.01f, 1};  // a slight pulse reuses the raster
    st.Render();
    EXPECT_EQ(st.shot.PictureRasterCount(), 1);
    // At 400 pixels wide, stretching the old raster would look blurred, so a second one is
    // expected beside the first, which A still uses.
    b->GetObject()->localScale = {2, 2, 1};  // twice the size: rasterised again, sharp
    st.Render();
    EXPECT_EQ(st.shot.PictureRasterCount(), 2);
    // Makes sure the enlarged arrow really appears, since a raster count alone would not show that
    // it was drawn.
    InkHalves big = Halves(st, 0, -400, 400);
    EXPECT_GT(big.left + big.right, 0);
}

TEST(Drawing, PreserveAspectFitsThePictureInsideItsRect) {
    Stage st;
    Image* fit = Stage::Rect(st.canvas, "Fit", {-250, 0}, {400, 400}, kWhite);
    Image* stretch = Stage::Rect(st.canvas, "Stretch", {250, 0}, {400, 400}, kWhite);
    fit->picture = stretch->picture = "pictures/ui/arrow.svg";
    fit->preserveAspect = true;
    st.Render();
    // Both rects are 200x200 pixels, from y 412 to 612. The arrow's picture is 200x120
    // with ink over x 10..192 and y 10..110. Kept in shape it is drawn 200x120 pixels;
    // stretched, 200x200.
    InkBox fitted = FindInk(st.shot, kBlackPx, 31, 400, 231, 624);
    InkBox stretched = FindInk(st.shot, kBlackPx, 281, 400, 481, 624);
    ASSERT_FALSE(fitted.Empty());
    ASSERT_FALSE(stretched.Empty());
    // The ink is 192 - 10 = 182 wide and 110 - 10 = 100 high when the picture keeps its shape.
    EXPECT_NEAR(fitted.right - fitted.left, 182, 4);
    EXPECT_NEAR(fitted.bottom - fitted.top, 100, 4);
    EXPECT_NEAR((fitted.top + fitted.bottom) / 2.0, 512, 3) << "centred in its rect";
    // Stretching 120 rows to 200 makes the 100 rows of ink 100 * 200 / 120, about 167, high.
    EXPECT_NEAR(stretched.bottom - stretched.top, 167, 5);
}

TEST(Drawing, PngPicturesAreScaledToTheirRect) {
    // A 2x1 PNG, red then blue, drawn into a 400x200 rect.
    std::filesystem::path folder = UniqueTestFolder("png_content");
    std::filesystem::create_directories(folder / "pictures");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32* px = static_cast<Uint32*>(s->pixels);
    // Opaque red on the left and opaque blue on the right, so the two ends show whether the
    // picture is the right way round.
    px[0] = SDL_MapRGBA(s->format, 255, 0, 0, 255);
    px[1] = SDL_MapRGBA(s->format, 0, 0, 255, 255);
    ASSERT_EQ(IMG_SavePNG(s, (folder / "pictures/two.png").c_str()), 0);
    SDL_FreeSurface(s);
    // The content folder is set for the whole program, so the old one is remembered and put back
    // for the tests that follow.
    std::string savedFolder = ContentRoot::Folder();
    ContentRoot::SetFolder(folder.string());

    Stage st;
    Stage::Rect(st.canvas, "Png", {0, 0}, {400, 200}, kWhite)->picture = "pictures/two.png";
    st.Render();
    // Restored straight after drawing, before the checks. A failed assertion inside Render leaves
    // only Render, so this line still runs.
    ContentRoot::SetFolder(savedFolder);
    // The probes lie 20 units inside the outer edges, away from the middle, where scaling may
    // blend red and blue.
    Pixel left = st.At(-180, 0), right = st.At(180, 0);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 60);
}

TEST(Drawing, MissingPictureIsLoggedOnceAndDrawsThePlainRect) {
    LogCapture log;
    Stage st;
    Stage::Rect(st.canvas, "Missing", {0, 0}, {200, 200}, kGreen)->picture = "pictures/none/such.svg";
    st.Render();
    // The second frame meets the same missing file again and must not log it again.
    st.Render();
    EXPECT_EQ(log.Count("pictures/none/such.svg"), 1);
    // The image's own colour still fills the rect, so a missing picture shows as a plain block.
    EXPECT_EQ(st.At(0, 0), kGreenPx);
}

TEST(Drawing, FillsShowThePartTheAmountSays) {
    struct Case { const char* what; FillMethod method; float amount; bool clockwise; Vec2 filled, empty; };
    // Rect 400x400 at the centre; probes 100 units from the centre.
    const Case cases[] = {
        {"horizontal fills from the left", FillMethod::Horizontal, 0.5f, true, {-100, 0}, {100, 0}},
        {"vertical fills from the bottom", FillMethod::Vertical, 0.25f, true, {0, -150}, {0, -20}},
        {"radial clockwise from the bottom reaches the left first", FillMethod::Radial360, 0.25f, true,
         {-100, -100}, {100, -100}},
        {"radial counter-clockwise reaches the right first", FillMethod::Radial360, 0.25f, false,
         {100, -100}, {-100, -100}},
        {"radial past half covers the top left", FillMethod::Radial360, 0.6f, true, {-100, 100}, {100, 100}},
    };
    for (const Case& c : cases) {
        Stage st;
        Image* image = Stage::Rect(st.canvas, "Fill", {0, 0}, {400, 400}, kRed);
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        image->fillClockwise = c.clockwise;
        st.Render();
        EXPECT_EQ(st.At(c.filled.x, c.filled.y), kRedPx) << c.what;
        EXPECT_EQ(st.At(c.empty.x, c.empty.y), kBlackPx) << c.what;
    }
    // Amount 0 has no filled point to probe, so it is checked apart from the table by looking for
    // ink anywhere in the picture.
    Stage none;
    Image* empty = Stage::Rect(none.canvas, "Empty", {0, 0}, {400, 400}, kRed);
    empty->fillMethod = FillMethod::Radial360;
    empty->fillAmount = 0;
    none.Render();
    EXPECT_TRUE(FindInk(none.shot, kBlackPx).Empty()) << "fill amount 0 draws nothing";
}

TEST(Drawing, TurnedPlainRectIsDrawnTurned) {
    Stage st;
    Image* bar = Stage::Rect(st.canvas, "Bar", {0, 0}, {600, 60}, kGreen);
    // Upright, the bar spans y -300 to 300 and x -30 to 30, so the first probe lies inside it and
    // the second would be hit only if it were still lying flat.
    bar->GetObject()->localEuler = {0, 0, 90};
    st.Render();
    EXPECT_EQ(st.At(0, 250), kGreenPx);
    EXPECT_EQ(st.At(250, 0), kBlackPx);
}

// ---- text ----

TEST(Drawing, FontFoundDrawsKana) {
    // The Japanese texts below need a font with kana. Checking that here names the font file,
    // which explains a failure better than wrong line widths would.
    EXPECT_TRUE(FontBook::CoversKana()) << "font: " << FontBook::Regular().file;
}

TEST(Drawing, TextAlignsAndWrapsInsideItsRect) {
    // A white paper 800x1600 units (pixels x 56..456, y 112..912) with black text on it.
    const Pixel kWhitePx{255, 255, 255};
    // Which edge or shape of the ink a row looks at. The top edge is checked for every row, since
    // all the alignments used here are top ones.
    enum class Check { AtLeft, AtRight, Centred, Wraps };
    struct Case { const char* what; TextAlign align; std::string text; Check check; };
    const Case cases[] = {
        {"left", TextAlign::TopLeft, "Hello", Check::AtLeft},
        {"right", TextAlign::TopRight, "Hello", Check::AtRight},
        {"centre", TextAlign::Top, "Hello", Check::Centred},
        {"english wraps between words", TextAlign::TopLeft,
         "The quick brown fox jumps over the lazy dog and keeps on running far away", Check::Wraps},
        {"japanese wraps between letters", TextAlign::TopLeft,
         "となりの部屋にいる二人は、同じ旗を分け合いながら、それぞれの鍵を探している。", Check::Wraps},
    };
    for (const Case& c : cases) {
        Stage st;
        Stage::Rect(st.canvas, "Paper", {0, 0}, {800, 1600}, kWhite);
        Stage::Label(st.canvas, "Label", {0, 0}, {800, 1600}, c.text, 60)->align = c.align;
        st.Render();
        // The row's index in the table numbers its file, so every row leaves a picture of its own.
        ASSERT_TRUE(st.shot.SavePng(ShotPath(std::string("drawing_text_") + std::to_string(&c - cases) + ".png")));
        // The search stops exactly at the paper's edges. The stage around it is black, which would
        // count as ink against white.
        InkBox ink = FindInk(st.shot, kWhitePx, 56, 112, 456, 912);
        ASSERT_FALSE(ink.Empty()) << c.what << ": no text drawn";
        EXPECT_LT(ink.top, 112 + 20) << c.what << ": top aligned";
        switch (c.check) {
            case Check::AtLeft: EXPECT_LT(ink.left, 56 + 8) << c.what; break;
            // The right bound stops at 456, so the last letter has to end within the final 8
            // pixels of the paper.
            case Check::AtRight: EXPECT_GT(ink.right, 456 - 8) << c.what; break;
            // 256 is the middle of the paper and also of the screen.
            case Check::Centred: EXPECT_NEAR((ink.left + ink.right) / 2.0, 256, 4) << c.what; break;
            case Check::Wraps:
                // Lines are about 30 pixels apart: three lines span more than two steps.
                EXPECT_GT(ink.bottom - ink.top, 2 * 30 + 10) << c.what << ": three lines or more";
                EXPECT_LT(ink.right, 456) << c.what << ": stays inside the rect";
                break;
        }
    }
}

TEST(Drawing, LetterRevealShowsTheFirstLettersWithoutMovingThem) {
    const Pixel kWhitePx{255, 255, 255};
    // Draws one text with a given number of letters shown. The picture goes into the caller's
    // screenshot because the stage is gone when the lambda returns, and three results have to be
    // compared later.
    auto render = [&](int visible, Screenshot& out) {
        Stage st;
        Stage::Rect(st.canvas, "Paper", {0, 0}, {1000, 400}, kWhite);
        Text* t = Stage::Label(st.canvas, "Label", {0, 0}, {1000, 400}, "HHHH HHHH", 60);
        t->align = TextAlign::Left;
        t->visibleCharacters = visible;
        ASSERT_TRUE(out.Render(st.scenes, st.screen));
    };
    Screenshot all, half, none;
    // A count of -1 shows all the letters, 4 stops after the first word and 0 shows none.
    render(-1, all);
    render(4, half);
    render(0, none);
    // The paper spans pixels x 6..506, y 412..612.
    InkBox full = FindInk(all, kWhitePx, 6, 412, 506, 612), part = FindInk(half, kWhitePx, 6, 412, 506, 612);
    ASSERT_FALSE(full.Empty());
    ASSERT_FALSE(part.Empty());
    // The text is aligned to the left by its full layout, so hiding the later letters must not
    // shift the first one.
    EXPECT_EQ(part.left, full.left);
    EXPECT_LT(part.right, (full.left + full.right) / 2) << "only the first word shows";
    // Compares pixel by pixel over the full text's height but only as wide as the revealed part,
    // since the second word is missing from the other picture.
    for (int y = full.top; y <= full.bottom; ++y)
        for (int x = part.left; x <= part.right; ++x)
            ASSERT_EQ(half.PixelAt(x, y), all.PixelAt(x, y)) << "revealed letters sit where the full text has them";
    EXPECT_EQ(CountInk(none, 6, 412, 506, 612, kWhitePx), 0)
        << "nothing revealed: only the paper";
}

TEST(Drawing, RichTextRunsKeepTheirColours) {
    Stage st;
    Text* t = Stage::Label(st.canvas, "Label", {0, 0}, {1000, 300}, "<color=#ff0000>RRRR</color> <b>BBBB</b>", 80);
    // Blue is the label's own colour. The tag replaces it for the first run only, and the bold run
    // has to come back to it.
    t->color = {0, 0, 1, 1};
    t->align = TextAlign::Center;
    st.Render();
    int red = 0, blue = 0, redOnRight = 0;
    for (int y = 400; y < 624; ++y)
        for (int x = 0; x < 512; ++x) {
            Pixel p = st.shot.PixelAt(x, y);
            // Takes only clearly red or clearly blue pixels, so the dim ones at smoothed edges
            // count for neither.
            if (p.r > 200 && p.b < 60) {
                ++red;
                // The line is centred on pixel 256, so a red pixel to the right of it would mean
                // the runs were swapped or the colour ran on too far.
                if (x > 256) ++redOnRight;
            }
            if (p.b > 200 && p.r < 60) ++blue;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(redOnRight, 0) << "the red run comes first";
}

TEST(Drawing, SizeTagMakesItsRunBigger) {
    Stage st;
    // From the box's left edge at pixel 6: "HHH" at 20 pixels is about 46 wide, then
    // the same at 60 pixels.
    Text* t = Stage::Label(st.canvas, "Label", {0, 0}, {1000, 400}, "HHH<size=120>HHH</size>", 40);
    t->color = kWhite;
    t->align = TextAlign::BottomLeft;
    st.Render();
    // The small letters are measured up to x 45, before the big run begins. The big ones are
    // measured from x 80, well inside their run; a cut letter does no harm, because only heights
    // are compared.
    InkBox small = FindInk(st.shot, kBlackPx, 0, 0, 45, 1024), big = FindInk(st.shot, kBlackPx, 80, 0, 512, 1024);
    ASSERT_FALSE(small.Empty());
    ASSERT_FALSE(big.Empty());
    EXPECT_NEAR(static_cast<double>(big.bottom - big.top) / (small.bottom - small.top), 3.0, 0.4);
    // The letter H stands on the baseline, so the lowest ink row of each run is its baseline.
    EXPECT_NEAR(big.bottom, small.bottom, 2) << "runs of different sizes share the baseline";
}

TEST(Drawing, JapaneseLineDoesNotStartWithClosingPunctuation) {
    // At 30 pixels "あ" is 28 wide and "。" 15: the 90-pixel box takes "あああ" but not
    // "あああ。". Plain breaking would start the second line with "。"; the break comes
    // one letter earlier instead.
    Stage st;
    // 180 units are the 90 pixels of the box and 60 units the 30-pixel letters.
    Text* t = Stage::Label(st.canvas, "Label", {0, 0}, {180, 400}, "あああ。あ", 60);
    t->color = kWhite;
    t->align = TextAlign::TopLeft;
    st.Render();
    InkBox box = FindInk(st.shot, kBlackPx);
    ASSERT_FALSE(box.Empty());
    // Cuts the picture just below the first line, so its width can be measured without the second
    // line's ink.
    int firstLineBottom = box.top + 28;
    InkBox firstLine = FindInk(st.shot, kBlackPx, 0, box.top, 512, firstLineBottom);
    // Two letters take about 2 * 28 = 56 pixels and three about 84, so the limit of 70 tells them
    // apart.
    EXPECT_LT(firstLine.right - box.left, 70) << "two letters on the first line";
    // One line of 30-pixel letters cannot be more than 40 pixels high, so the ink must go on below
    // it.
    EXPECT_GT(box.bottom - box.top, 40) << "a second line";
}

TEST(Drawing, TextTexturesAreReusedUntilTheTextChanges) {
    Stage st;
    Text* t = Stage::Label(st.canvas, "Label", {0, 0}, {800, 200}, "Cached", 50);
    st.Render();
    st.Render();
    EXPECT_EQ(st.shot.TextRenderCount(), 1);
    // Alpha can be applied when the finished texture is drawn, so the count has to stay at 1.
    t->color.a = 0.5f;  // a fade only changes how it is drawn
    st.Render();
    EXPECT_EQ(st.shot.TextRenderCount(), 1);
    // Fewer visible letters change what is painted on the texture itself, so it has to be made
    // anew.
    t->visibleCharacters = 3;
    st.Render();
    EXPECT_EQ(st.shot.TextRenderCount(), 2);
}

// ---- the whole picture ----

// A small screen of everything, in both languages; left for a person to look at.
void BuildGallery(Stage& st, bool japanese) {
    Stage::Rect(st.canvas, "Wall", {0, 0}, {1024, 2048}, {0.93f, 0.9f, 0.84f, 1});
    Image* panel = Stage::Rect(st.canvas, "Panel", {0, 500}, {860, 600}, {0.24f, 0.2f, 0.17f, 1});
    // The group also fades the title and the body text, because both are children of the panel.
    panel->GetObject()->AddComponent<Group>()->alpha = 0.9f;
    Text* title = Stage::Label(panel->GetObject(), "Title", {0, 200}, {800, 120}, japanese ? "脱出ゲーム" : "Two Rooms", 80);
    title->color = {1, 0.95f, 0.85f, 1};
    title->bold = true;
    Text* body = Stage::Label(panel->GetObject(), "Body", {0, -60}, {760, 360},
                              japanese ? "机の引き出しに<color=#ffcc44>小さな鍵</color>が入っていた。となりの部屋の扉に合うかもしれない。"
                                       : "A <color=#ffcc44>small key</color> was in the desk drawer. It might fit the door of the other room.",
                              44);
    body->color = {1, 1, 1, 1};
    body->align = TextAlign::TopLeft;
    Image* left = Stage::Rect(st.canvas, "Left", {-360, -200}, {200, 120}, kWhite);
    left->picture = "pictures/ui/arrow.svg";
    left->GetObject()->localEuler = {0, 180, 0};
    Image* right = Stage::Rect(st.canvas, "Right", {360, -200}, {200, 120}, kWhite);
    right->picture = "pictures/ui/arrow.svg";
    Image* tilted = Stage::Rect(st.canvas, "Tilted", {0, -200}, {300, 180}, kWhite);
    tilted->picture = "pictures/ui/arrow.svg";
    tilted->GetObject()->localEuler = {0, 0, 30};
    Image* gauge = Stage::Rect(st.canvas, "Gauge", {0, -600}, {300, 300}, {0.3f, 0.6f, 0.9f, 1});
    gauge->fillMethod = FillMethod::Radial360;
    gauge->fillAmount = 0.7f;
    SceneObject* strip = Stage::Node(st.canvas, "Strip", {0, -900}, {600, 160});
    strip->AddComponent<RectClip>();
    // The slots stand at x -400, -200, 0, 200 and 400, each 180 wide, while the strip shows -300
    // to 300. The first and last fall wholly outside and are clipped away; the middle three fit.
    for (int i = 0; i < 5; ++i)
        Stage::Rect(strip, "Slot" + std::to_string(i), {-400.0f + i * 200, 0}, {180, 160},
                    {0.5f + 0.1f * i, 0.4f, 0.3f, 1});
}

TEST(Drawing, SameFrameGivesTheSamePngBytes) {
    for (bool japanese : {false, true}) {
        std::string name = japanese ? "drawing_gallery_ja" : "drawing_gallery_en";
        Stage first;
        BuildGallery(first, japanese);
        first.Render();
        // Saved under a name of its own for each language, next to the second run's picture, so
        // two that differ can be compared by eye.
        ASSERT_TRUE(first.shot.SavePng(ShotPath(name + ".png")));
        Stage second;  // a new renderer and new caches
        BuildGallery(second, japanese);
        second.Render();
        ASSERT_TRUE(second.shot.SavePng(ShotPath(name + "_again.png")));
        std::string a = ReadBytes(ShotPath(name + ".png")), b = ReadBytes(ShotPath(name + "_again.png"));
        // ReadBytes returns an empty string for a file it cannot open, and two of those would
        // compare equal; the minimum size rules that out.
        EXPECT_GT(a.size(), 1000u);
        EXPECT_EQ(a, b) << name;
    }
}

// ---- what a full-screen cover hides ----

// The stage drawn as the window draws it, by a drawer of its own that skips what an
// opaque full-screen rect covers (or not), onto a software surface.
struct WindowDrawing {
    // The order of these three members matters, as each is made from the one before. If one cannot
    // be made, the next ones stay null, which the test checks through drawer before it draws.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 512, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::unique_ptr<SdlDrawer> drawer = renderer ? std::make_unique<SdlDrawer>(renderer) : nullptr;

    explicit WindowDrawing(bool skipCovered) {
        if (drawer) drawer->SetSkipCovered(skipCovered);
    }
    ~WindowDrawing() {
        // Taken down in reverse order: the drawer's textures belong to the renderer, and the
        // renderer draws onto the surface. Left to the member's own destructor, the drawer would
        // go after both.
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    std::string Draw(Stage& st) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // Starts without a clip rect, so nothing set during the previous drawing carries over into
        // this one.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        drawer->Draw(st.scenes, st.screen, {0, 0, 512, 1024});
        SDL_RenderPresent(renderer);
        // Copies the pixels only after presenting, when queued drawing has reached the surface.
        // The pitch is the length of a row in bytes, so this takes in the whole picture and two
        // results can be compared as strings.
        return std::string(static_cast<const char*>(surface->pixels), static_cast<size_t>(surface->pitch) * 1024);
    }
};

TEST(Drawing, WhatACoverHidesIsMadeReadyAndTheScreenStaysTheSame) {
    Stage st;
    Image* cat = Stage::Rect(st.canvas, "Cat", {0, 200}, {600, 600}, kWhite);
    cat->picture = "pictures/characters/white_cat_plain.svg";
    Stage::Label(st.canvas, "Label", {0, -500}, {800, 200}, "Hello");
    SceneObject* covers = st.Layer("Covers", 5);
    // Opaque and exactly as large as the canvas, on a layer above the cat and the label, so it
    // hides both completely.
    Image* cover = Stage::Rect(covers, "Black", {0, 0}, {1024, 2048}, {0, 0, 0, 1});
    // Lies above the cover and has to be drawn in either mode; without it, an all-black picture
    // would pass.
    Stage::Rect(covers, "OnTop", {0, 800}, {200, 100}, kRed);

    // Both draw the same stage, one leaving out what is covered and one drawing everything. The
    // second serves as the reference.
    WindowDrawing skipping(true), plain(false);
    ASSERT_TRUE(skipping.drawer && plain.drawer);
    const std::string coveredShot = plain.Draw(st);
    EXPECT_EQ(skipping.Draw(st), coveredShot) << "the cover and what is above it are drawn";
    // The cat is rasterised on a worker meanwhile and taken up on a later frame.
    for (int frame = 0; frame < 200 && skipping.drawer->PictureRasterCount() == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Every frame of the wait must look the same, whether the cat is still being made or has
        // just been taken up. The wait ends as soon as the raster is counted, or after 200 rounds
        // of 5 milliseconds, about a second.
        EXPECT_EQ(skipping.Draw(st), coveredShot);
    }
    // Also fails if the wait ran out before the cat was ready.
    EXPECT_EQ(skipping.drawer->PictureRasterCount(), 1);
    EXPECT_EQ(skipping.drawer->TextRenderCount(), 1) << "the label is painted under the cover too";

    cover->color.a = 0.99f;  // not opaque: everything is drawn
    EXPECT_EQ(skipping.Draw(st), plain.Draw(st));
    cover->color.a = 1;
    // 1000 units are 500 of the 512 pixels, which leaves a strip of 6 pixels open on each side, so
    // nothing beneath may be skipped.
    cover->GetObject()->rectSize = {1000, 2048};  // not the whole screen
    EXPECT_EQ(skipping.Draw(st), plain.Draw(st));
    cover->GetObject()->SetActive(false);
    const std::string uncovered = skipping.Draw(st);
    EXPECT_EQ(uncovered, plain.Draw(st));
    // Proves that the cat and the label now really show; otherwise two pictures that both lack
    // them would agree.
    EXPECT_NE(uncovered, coveredShot);
    // Still the raster made while the cat was hidden, so taking the cover away needs no new one
    // and the cat is there on the first frame.
    EXPECT_EQ(skipping.drawer->PictureRasterCount(), 1) << "the cat made under the cover served";
}

}  // namespace
}  // namespace Platform
