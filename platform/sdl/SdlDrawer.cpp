/*
 * Walks the enabled canvases of the loaded scenes as layers and turns images and texts into SDL
 * copies, fills and triangles. With skipping on, Draw runs the same walk twice: the first pass
 * paints nothing and leaves in cover_ the index of the last element that hides the whole target,
 * the second paints and leaves out elements with a smaller index. This holds only while both
 * passes number the elements alike, so what is visited must not depend on pass_. Transform, alpha
 * and clip are handed down the recursion, while currentClip_ remembers the clip last set.
 */
#include "platform/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/input/ScreenSpace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Text.h"

namespace Platform {
namespace {

constexpr float kPi = 3.14159265358979f;
// Per frame, the time given to making ready the pictures and texts under a cover.
constexpr std::chrono::milliseconds kWarmTime{8};

// Rects that don't meet give a size of 0, not a negative one: x 0 to 10 against x 20 to 30 gives
// x0 = 20, x1 = 10 and width 0. DrawSubtree stops at such a clip.
PixelRect Intersect(PixelRect a, PixelRect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Pixel bounds of an object's rect under a local-to-output transform.
PixelRect Bounds(const SceneObject& object, const Affine2& toOutput) {
    Vec2 lo = object.RectMin(), hi = object.RectMax();
    // A turned rect can have its extremes at any corner, so all four are transformed, not just the
    // two opposite ones.
    Vec2 corners[4] = {toOutput.Apply(lo), toOutput.Apply({hi.x, lo.y}), toOutput.Apply(hi), toOutput.Apply({lo.x, hi.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // The edges are rounded, not the size, so rects that share an edge meet on the same pixel.
    // From 0.4 to 10.6 gives 0 to 11, a width of 11, where rounding 10.2 would give 10.
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    return {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
}

bool HasEnabledCanvas(const SceneObject& object) {
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->Enabled();
}

float OwnAlpha(const SceneObject& object) {
    float alpha = 1;
    // Several groups on one object multiply: 0.5 and 0.5 give 0.25. The clamp keeps an alpha above
    // 1 from undoing the fading of another group.
    for (Group* group : object.GetComponents<Group>())
        if (group->Enabled()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    return alpha;
}

// An object without a rect cannot clip, since Bounds needs its corners.
bool ClipsChildren(const SceneObject& object) {
    RectClip* clip = object.GetComponent<RectClip>();
    return clip && clip->Enabled() && object.hasRect;
}

// Shared edges count as inside, so a clip equal to the target passes in IsCover.
bool Contains(PixelRect outer, PixelRect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// Rounds to the nearest step: 0.5 gives 127.5 and so 128. An alpha of 0.999 becomes 255 and counts
// as opaque in IsCover, while one of 0.001 becomes 0 and is not drawn.
unsigned char Byte(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// How a local-to-output transform turns a texture: scale along the texture's axes, a
// clockwise angle in degrees and a horizontal mirror; `sheared` when it is none of these.
struct Placement {
    float scaleX, scaleY, degrees;
    bool mirrored, sheared;
};

Placement Decompose(const Affine2& m) {
    float exX = m.a, exY = m.c;  // where local +x points on the output
    float eyX = m.b, eyY = m.d;  // where local +y (up) points
    Placement p{};
    p.scaleX = std::hypot(exX, exY);
    p.scaleY = std::hypot(eyX, eyY);
    // An axis squeezed to nothing has no direction. The other fields stay zero, and callers must
    // test the scales themselves before they divide by them or draw.
    if (p.scaleX < 1e-6f || p.scaleY < 1e-6f) return p;
    // Output y grows downwards: an unmirrored picture keeps (right, down) clockwise.
    float cross = exX * -eyY - exY * -eyX;
    // With the plain canvas transform at scale 2, x points to (2, 0) and up to (0, -2), so cross
    // is 4: not mirrored. A local x scale of -1 turns x to (-2, 0) and cross to -4.
    p.mirrored = cross < 0;
    // The dot product of the axes is zero when they are square to each other. The tolerance grows
    // with both lengths, so large and small elements are judged alike.
    p.sheared = std::fabs(exX * eyX + exY * eyY) > 1e-4f * p.scaleX * p.scaleY;
    // A mirrored picture is flipped along its x axis first, so its angle is taken from the
    // reversed axis. An upside-down flip thus comes out as a mirror plus half a turn.
    p.degrees = p.mirrored ? std::atan2(-exY, -exX) * 180 / kPi : std::atan2(exY, exX) * 180 / kPi;
    return p;
}

}  // namespace

// texts_ is built from fonts_, so fonts_ has to stay declared before it. The renderer is only
// borrowed and must outlive the drawer.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer), texts_(renderer, fonts_) {}
SdlDrawer::~SdlDrawer() = default;

void SdlDrawer::Draw(const SceneManager& scenes, const ScreenSpace& screen, PixelRect target) {
    if (target.w <= 0 || target.h <= 0) return;
    cover_ = skipCovered_ ? FindCover(scenes, screen, target) : -1;
    // Set after the search for a cover, so that pass doesn't use up the warming time.
    warmUntil_ = Clock::now() + kWarmTime;
    DrawLayers(scenes, screen, target);
    // Otherwise the clip of the last element would still limit what the caller draws next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_.EndFrame();
    texts_.EndFrame();
}

int SdlDrawer::FindCover(const SceneManager& scenes, const ScreenSpace& screen, PixelRect target) {
    pass_ = Pass::FindCover;
    // The pass writes cover_ only when it meets a cover, so last frame's index has to go first. A
    // later cover overwrites an earlier one, which leaves the one that hides the most.
    cover_ = -1;
    DrawLayers(scenes, screen, target);
    pass_ = Pass::Draw;
    return cover_;
}

void SdlDrawer::DrawLayers(const SceneManager& scenes, const ScreenSpace& screen, PixelRect target) {
    // Canvas units (origin at the centre, y up) to output pixels (origin top left, y down).
    const float sx = static_cast<float>(target.w) / screen.CanvasWidth();
    const float sy = static_cast<float>(target.h) / screen.CanvasHeight();
    // For a canvas of 800 by 400 on a target of 400 by 200 at (0, 0), both scales are 0.5: the
    // canvas centre lands on (200, 100) and its top right corner (400, 200) on (400, 0).
    const Affine2 canvasToOutput{sx, 0, 0, -sy, target.x + target.w / 2.0f, target.y + target.h / 2.0f};

    std::vector<std::pair<int, SceneObject*>> layers;
    for (Scene* scene : scenes.Scenes())
        for (Canvas* canvas : scene->FindComponents<Canvas>(false))
            if (canvas->Enabled()) layers.push_back({canvas->sortOrder, canvas->GetObject()});
    // Has to be the stable sort: std::sort may swap canvases with the same sortOrder.
    std::stable_sort(layers.begin(), layers.end(), [](auto& a, auto& b) { return a.first < b.first; });

    if (pass_ == Pass::Draw) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // No real clip has a negative size, so the first SetClip of the pass can't be taken for a
    // repeat. Without this the renderer could stay unclipped, as the cover pass only notes its
    // clips and Draw ends by lifting the clip.
    currentClip_ = {-1, -1, -1, -1};
    target_ = target;
    element_ = 0;
    for (auto& [order, root] : layers) {
        // What the layer inherits from above: transparency and clipping rects.
        float alpha = 1;
        PixelRect clip = target;
        // DrawSubtree skips nested canvases, so what their ancestors would have handed down is
        // gathered here. It starts at the parent because DrawSubtree applies the root's own alpha:
        // groups of 0.5 and 0.8 above give 0.4.
        for (SceneObject* above = root->Parent(); above; above = above->Parent()) {
            alpha *= OwnAlpha(*above);
            if (ClipsChildren(*above)) clip = Intersect(clip, Bounds(*above, above->WorldMatrix().Then(canvasToOutput)));
        }
        // Stops at the parent's matrix, since DrawSubtree adds the root's local one. The root's
        // world matrix would move it twice.
        Affine2 toOutput = root->Parent() ? root->Parent()->WorldMatrix().Then(canvasToOutput) : canvasToOutput;
        DrawSubtree(*root, toOutput, alpha, clip, true);
    }
}

// Answers yes only when each test proves that no pixel of the target shows through. A wrong no
// costs some drawing, but a wrong yes would make visible elements vanish, so a picture is refused
// outright: it may have transparent parts.
bool SdlDrawer::IsCover(const Image& image, const Affine2& toOutput, const Quad& q, Tint tint) const {
    if (!image.picture.empty() || tint.a != 255) return false;
    if (image.fillMethod != FillMethod::None && image.fillAmount < 1) return false;
    // SetClip keeps currentClip_ up to date in the cover pass too, for this test.
    if (!Contains(currentClip_, target_)) return false;
    Placement p = Decompose(toOutput);
    if (p.sheared || std::fabs(p.degrees) > 0.01f || p.scaleX < 1e-6f || p.scaleY < 1e-6f) return false;
    // The rect as DrawQuad fills it.
    Vec2 centre = toOutput.Apply({(q.x0 + q.x1) / 2, (q.y0 + q.y1) / 2});
    // Has to round just as DrawQuad does, or a cover could leave a row of pixels open. A width of
    // 399.2 centred on 200 runs from 0.4 to 399.6, which rounds to 0 and 400 and so covers a
    // target 400 wide.
    float w = p.scaleX * (q.x1 - q.x0), h = p.scaleY * (q.y1 - q.y0);
    int left = static_cast<int>(std::lround(centre.x - w / 2)), top = static_cast<int>(std::lround(centre.y - h / 2));
    PixelRect filled{left, top, static_cast<int>(std::lround(centre.x + w / 2)) - left,
                     static_cast<int>(std::lround(centre.y + h / 2)) - top};
    return Contains(filled, target_);
}

// Asked before an element is begun, so one slow picture can run past the limit. What is left waits
// for later frames.
bool SdlDrawer::MayWarm() const { return Clock::now() < warmUntil_; }

void SdlDrawer::SetClip(PixelRect clip) {
    if (clip == currentClip_) return;
    currentClip_ = clip;
    // The search only notes the clip for IsCover and leaves the renderer alone.
    if (pass_ == Pass::FindCover) return;
    SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlDrawer::DrawSubtree(SceneObject& object, const Affine2& parentToOutput, float alpha, PixelRect clip,
                            bool layerRoot) {
    if (!object.ActiveSelf()) return;
    if (!layerRoot && HasEnabledCanvas(object)) return;  // drawn as a layer of its own
    alpha *= OwnAlpha(object);
    // Ends the whole subtree: further down alpha is multiplied by at most 1 and the clip can only
    // shrink, so nothing below could show.
    if (alpha <= 0.0f || clip.w <= 0 || clip.h <= 0) return;
    const Affine2 toOutput = object.LocalMatrix().Then(parentToOutput);

    // Set once for all components of the object, which holds because the children, with clips of
    // their own, come after them.
    SetClip(clip);
    // Interface elements live on objects with a rect, as for hits.
    for (int i = 0; object.hasRect && i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (!c->Enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(c)) DrawImage(*image, object, toOutput, alpha);
        else if (auto* text = dynamic_cast<Text*>(c)) DrawText(*text, object, toOutput, alpha);
    }
    if (object.ChildCount() == 0) return;
    // The object's own RectClip works on its children only; its image and text above used the
    // inherited clip.
    PixelRect childClip = ClipsChildren(object) ? Intersect(clip, Bounds(object, toOutput)) : clip;
    for (SceneObject* child : object.Children()) DrawSubtree(*child, toOutput, alpha, childClip, false);
}

void SdlDrawer::DrawImage(const Image& image, const SceneObject& object, const Affine2& toOutput, float alpha) {
    // Counted before any return, so both passes give this image the same number.
    const int index = element_++;
    Tint tint{Byte(image.color.r), Byte(image.color.g), Byte(image.color.b), Byte(image.color.a * alpha)};
    if (tint.a == 0) return;
    Vec2 lo = object.RectMin(), hi = object.RectMax();
    Quad quad{lo.x, lo.y, hi.x, hi.y, 0, 0, 1, 1};
    if (pass_ == Pass::FindCover) {
        if (IsCover(image, toOutput, quad, tint)) cover_ = index;
        return;
    }
    // The cover itself has index == cover_ and is painted. With cover_ at -1 nothing is hidden.
    const bool hidden = index < cover_;
    // A plain rect has no texture to make ready, so a hidden one is dropped at once.
    if (hidden && (image.picture.empty() || !MayWarm())) return;
    Placement place = Decompose(toOutput);
    if (place.scaleX < 1e-6f || place.scaleY < 1e-6f) return;

    if (image.preserveAspect && !image.picture.empty()) {
        float aspect = pictures_.Aspect(image.picture);
        float w = hi.x - lo.x, h = hi.y - lo.y;
        if (aspect > 0 && w > 0 && h > 0) {
            float cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2;
            // Shrinks the longer side around the centre: a 200 by 100 rect with a square picture
            // becomes 100 by 100. This has to come before the pixel size below, which should be
            // that of the shrunken rect.
            if (w / h > aspect) w = h * aspect;
            else h = w / aspect;
            quad = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 0, 0, 1, 1};
        }
    }
    const PictureTexture* picture = nullptr;
    if (!image.picture.empty()) {
        int pw = static_cast<int>(std::lround(place.scaleX * (quad.x1 - quad.x0)));
        int ph = static_cast<int>(std::lround(place.scaleY * (quad.y1 - quad.y0)));
        if (hidden) {
            // Uses the same pixel size as Get below, so that the picture is ready at the size
            // wanted once the cover lifts.
            pictures_.Prepare(image.picture, pw, ph);
            return;
        }
        picture = pictures_.Get(image.picture, pw, ph);
    }
    SDL_Texture* texture = picture ? picture->texture : nullptr;
    int tw = picture ? picture->width : 0, th = picture ? picture->height : 0;

    float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    switch (image.fillMethod) {
        case FillMethod::None: amount = 1; break;
        case FillMethod::Horizontal:
            // Rect and texture are cut by the same share, so the picture is cropped, not squeezed:
            // 0.25 of a 200 wide bar shows its left 50 units with u from 0 to 0.25.
            quad.x1 = quad.x0 + (quad.x1 - quad.x0) * amount;
            quad.u1 = amount;
            break;
        case FillMethod::Vertical:
            quad.y1 = quad.y0 + (quad.y1 - quad.y0) * amount;
            // v runs down while y runs up, so keeping the bottom quarter means v from 0.75 to 1.
            quad.v0 = 1 - amount;
            break;
        case FillMethod::Radial360:
            if (amount <= 0) return;
            // A full circle is the whole rect, which falls through to DrawQuad and its pixel-exact
            // copy.
            if (amount < 1) {
                DrawRadial(texture, quad, amount, image.fillClockwise, toOutput, tint);
                return;
            }
            break;
    }
    if (amount <= 0) return;
    DrawQuad(texture, tw, th, quad, toOutput, tint);
}

void SdlDrawer::DrawText(const Text& text, const SceneObject& object, const Affine2& toOutput, float alpha) {
    // A text is never a cover, but it has to be counted in both passes to keep the indexes in
    // step.
    const int index = element_++;
    if (pass_ == Pass::FindCover) return;
    const bool hidden = index < cover_;
    if (hidden && !MayWarm()) return;
    unsigned char a = Byte(text.color.a * alpha);
    if (a == 0) return;
    Placement place = Decompose(toOutput);
    if (place.scaleX < 1e-6f || place.scaleY < 1e-6f) return;
    Vec2 lo = object.RectMin(), hi = object.RectMax();
    int boxW = static_cast<int>(std::lround(place.scaleX * (hi.x - lo.x)));
    int boxH = static_cast<int>(std::lround(place.scaleY * (hi.y - lo.y)));
    const TextPicture* picture = texts_.Paint(text, place.scaleY, boxW, boxH);
    // For a hidden text the painting above was the purpose; only the copy to the output is left
    // out.
    if (!picture || hidden) return;
    Quad quad;
    // The painted text is measured in output pixels, and DrawQuad scales local units up again, so
    // it is divided back: 120 pixels at scale 2 are 60 units. offsetY counts down from the top
    // edge, hence the subtraction.
    quad.x0 = lo.x + picture->offsetX / place.scaleX;
    quad.x1 = quad.x0 + picture->width / place.scaleX;
    quad.y1 = hi.y - picture->offsetY / place.scaleY;
    quad.y0 = quad.y1 - picture->height / place.scaleY;
    quad.u0 = quad.v0 = 0;
    quad.u1 = quad.v1 = 1;
    // Colours are part of the painted texture; only the transparency is applied here.
    DrawQuad(picture->texture, picture->width, picture->height, quad, toOutput, {255, 255, 255, a});
}

void SdlDrawer::DrawQuad(SDL_Texture* texture, int tw, int th, const Quad& q, const Affine2& m, Tint tint) {
    Placement p = Decompose(m);
    if (p.scaleX < 1e-6f || p.scaleY < 1e-6f) return;
    if (texture) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
    } else {
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    }

    // SDL_RenderFillRect can't turn a rect, so a turned plain one takes this way as well as
    // sheared ones.
    if (p.sheared || (!texture && std::fabs(p.degrees) > 0.01f)) {
        // Anything that is not a turned rect of the texture: two triangles.
        Vec2 corners[4] = {m.Apply({q.x0, q.y1}), m.Apply({q.x1, q.y1}), m.Apply({q.x1, q.y0}), m.Apply({q.x0, q.y0})};
        float uv[4][2] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {{corners[i].x, corners[i].y}, {tint.r, tint.g, tint.b, tint.a}, {uv[i][0], uv[i][1]}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        if (texture) {
            // The vertices carry the tint here, so the texture's own modulation goes back to
            // neutral.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
        return;
    }

    // The rect is placed by its centre because that is the point SDL turns it about, so the
    // unturned size can be used with the angle.
    Vec2 centre = m.Apply({(q.x0 + q.x1) / 2, (q.y0 + q.y1) / 2});
    float w = p.scaleX * (q.x1 - q.x0), h = p.scaleY * (q.y1 - q.y0);
    // The part of the texture to show, in its pixels: a vertical fill of 0.25 on a height of 64
    // gives y 48 and height 16.
    SDL_Rect src{static_cast<int>(std::lround(q.u0 * tw)), static_cast<int>(std::lround(q.v0 * th)),
                 static_cast<int>(std::lround((q.u1 - q.u0) * tw)), static_cast<int>(std::lround((q.v1 - q.v0) * th))};
    if (texture && (src.w <= 0 || src.h <= 0)) return;
    if (std::fabs(p.degrees) <= 0.01f) {
        // Upright: snap to whole pixels; a texture made for this size is copied 1:1.
        int left = static_cast<int>(std::lround(centre.x - w / 2)), top = static_cast<int>(std::lround(centre.y - h / 2));
        SDL_Rect dst{left, top, static_cast<int>(std::lround(centre.x + w / 2)) - left,
                     static_cast<int>(std::lround(centre.y + h / 2)) - top};
        // Rounding the edges can make the target one pixel larger or smaller than the texture, and
        // SDL would then resample and blur it. 101 against 100 becomes 100.
        if (texture && std::abs(dst.w - src.w) <= 1) dst.w = src.w;
        if (texture && std::abs(dst.h - src.h) <= 1) dst.h = src.h;
        if (dst.w <= 0 || dst.h <= 0) return;
        if (!texture) SDL_RenderFillRect(renderer_, &dst);
        else if (!p.mirrored) SDL_RenderCopy(renderer_, texture, &src, &dst);
        else SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
        return;
    }
    // A texture is certain here, as turned plain rects went by triangles above.
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, p.degrees, nullptr, p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDrawer::DrawRadial(SDL_Texture* texture, const Quad& q, float amount, bool clockwise, const Affine2& m,
                           Tint tint) {
    // A fan from the centre over the part of the rect swept from the bottom.
    const float cx = (q.x0 + q.x1) / 2, cy = (q.y0 + q.y1) / 2;
    const float hw = (q.x1 - q.x0) / 2, hh = (q.y1 - q.y0) / 2;
    if (hw <= 0 || hh <= 0) return;
    const float start = -90.0f;                   // degrees, counter-clockwise from +x, y up
    const float sweep = 360.0f * amount;
    const float dir = clockwise ? -1.0f : 1.0f;
    std::vector<float> offsets{0.0f};
    // The outline needs a point at each rect corner the sweep passes, or the fan would cut
    // straight across it.
    for (float corner : {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)}) {
        float deg = corner * 180 / kPi;
        // How far the sweep goes before it reaches the corner. For a square's bottom right corner
        // at -45 degrees that is 45 counter-clockwise and 315 clockwise. The 720 keeps the value
        // positive, since fmod keeps the sign.
        float offset = std::fmod((deg - start) * dir + 720.0f, 360.0f);
        if (offset > 0 && offset < sweep) offsets.push_back(offset);
    }
    offsets.push_back(sweep);
    // The corners come in a fixed order, but the fan needs them in the order of the sweep. Half a
    // clockwise turn on a square gives 0, 45, 135, 180.
    std::sort(offsets.begin(), offsets.end());

    auto vertexAt = [&](float lx, float ly) {
        Vec2 out = m.Apply({lx, ly});
        float u = q.u0 + (lx - q.x0) / (q.x1 - q.x0) * (q.u1 - q.u0);
        float v = q.v0 + (q.y1 - ly) / (q.y1 - q.y0) * (q.v1 - q.v0);
        return SDL_Vertex{{out.x, out.y}, {tint.r, tint.g, tint.b, tint.a}, {u, v}};
    };
    std::vector<SDL_Vertex> vertices{vertexAt(cx, cy)};
    for (float offset : offsets) {
        float rad = (start + dir * offset) * kPi / 180;
        float dx = std::cos(rad), dy = std::sin(rad);
        // The ray ends at whichever edge it meets first. With half sizes 100 and 50 at 45 degrees
        // the distances are 141.4 and 70.7, so the point is (50, 50). 1e30 stands for an edge the
        // ray runs along and never meets.
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        vertices.push_back(vertexAt(cx + dx * t, cy + dy * t));
    }
    std::vector<int> indices;
    // Each triangle joins the centre to two neighbouring outline points: 5 vertices give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace Platform
