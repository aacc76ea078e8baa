#pragma once
// Draws the interface layers of every loaded scene onto an SDL renderer: the window's
// renderer (SdlWindow) and the software renderer of headless screenshots (Screenshot)
// use this same code, so a screenshot shows what a player sees.
//
// Order: layers (objects with a Canvas) by sortOrder, ties in scene and tree order; in
// a layer, tree order, an object before its children. A Canvas further down starts a
// layer of its own. Not drawn: objects inactive in the hierarchy, disabled components,
// subtrees whose Group alpha multiplies down to nothing. A RectClip clips its children
// to the bounding box of its rect.
//
// Elements: Image (a picture by content path, SVG rasterised at the drawn size, or a
// plain rect in its colour; colour and alpha; rotation; mirroring; fills) and Text.
// Fill origins: horizontal from the left, vertical from the bottom, radial from the
// bottom, clockwise unless fillClockwise is off.
//
// With skipping covered on (the window), what lies under an opaque plain rect covering
// the whole output (a room's black entry cover) is not drawn: the rect hides it whatever
// it is. Its pictures and texts are made ready instead, a few milliseconds' worth per
// frame, so that the frame the cover lifts finds them made.
#include <chrono>

#include "platform/sdl/FontBook.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextPainter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

class SceneManager;
class SceneObject;
class ScreenSpace;
class Image;
class Text;

class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws one frame into `target` (renderer output pixels; the whole screen of
    // `screen` maps onto it). Does not clear or present.
    void Draw(const SceneManager& scenes, const ScreenSpace& screen, PixelRect target);

    void SetSkipCovered(bool on) { skipCovered_ = on; }

    // For tests and the frame-time overlay.
    int PictureRasterCount() const { return pictures_.RasterCount(); }
    int TextRenderCount() const { return texts_.RenderCount(); }

private:
    struct Quad {
        float x0, y0, x1, y1;  // local rect, y up
        float u0, v0, u1, v1;  // texture coordinates, v down
    };
    struct Tint {
        unsigned char r, g, b, a;
    };
    void DrawSubtree(SceneObject& object, const Affine2& toOutput, float alpha, PixelRect clip, bool layerRoot);
    void DrawImage(const Image& image, const SceneObject& object, const Affine2& toOutput, float alpha);
    void DrawText(const Text& text, const SceneObject& object, const Affine2& toOutput, float alpha);
    void DrawQuad(SDL_Texture* texture, int textureWidth, int textureHeight, const Quad& quad, const Affine2& toOutput,
                  Tint tint);
    void DrawRadial(SDL_Texture* texture, const Quad& quad, float amount, bool clockwise, const Affine2& toOutput,
                    Tint tint);
    void SetClip(PixelRect clip);
    // Runs the layers; DrawImage and DrawText count the elements as they come.
    void DrawLayers(const SceneManager& scenes, const ScreenSpace& screen, PixelRect target);
    // The index of the last element that hides everything before it, or -1.
    int FindCover(const SceneManager& scenes, const ScreenSpace& screen, PixelRect target);
    bool IsCover(const Image& image, const Affine2& toOutput, const Quad& quad, Tint tint) const;
    // For an element under the cover: whether this frame still has time to make its
    // picture or text ready.
    bool MayWarm() const;

    enum class Pass { Draw, FindCover };
    using Clock = std::chrono::steady_clock;

    SDL_Renderer* renderer_;
    FontBook fonts_;
    PictureCache pictures_;
    TextPainter texts_;
    PixelRect currentClip_;
    bool skipCovered_ = false;
    Pass pass_ = Pass::Draw;
    PixelRect target_{};
    int element_ = 0;         // elements so far in this pass
    int cover_ = -1;          // in FindCover: the last cover so far; in Draw: elements before it are hidden
    Clock::time_point warmUntil_{};
};

}  // namespace Platform
