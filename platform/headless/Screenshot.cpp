/*
 * Draws frames into a memory surface through an SDL software renderer and reads the result back as
 * pixels or a PNG file. Render must succeed first: it prepares the surface, renderer and drawer
 * for the screen's size, then clears, draws and presents. PixelAt and SavePng read the surface
 * that the last Render left. The three objects are kept while the size stays the same and rebuilt
 * together when it changes.
 */
#include "platform/headless/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlDrawer.h"

namespace Platform {

struct Screenshot::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
    // Counts carried over from drawers of earlier screen sizes.
    int rastersBefore = 0, textsBefore = 0;

    ~Impl() { Release(); }
    // Tears down in the reverse order of creation, because the drawer's textures need the renderer
    // and the renderer draws into the surface. The drawer's counts are added up first, as they
    // vanish with it.
    void Release() {
        if (drawer) {
            rastersBefore += drawer->PictureRasterCount();
            textsBefore += drawer->TextRenderCount();
        }
        drawer.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }
    bool Prepare(int width, int height) {
        // Reusing the drawer at an unchanged size is what keeps its caches between renders.
        if (surface && surface->w == width && surface->h == height) return true;
        Release();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        // Covers both failures: without a surface the renderer is still null from Release.
        if (!renderer) {
            Log::Error(std::string("Screenshot: no software renderer: ") + SDL_GetError());
            // Frees a surface that was made without a renderer, so that the next call does not
            // take it for a finished setup.
            Release();
            return false;
        }
        drawer = std::make_unique<SdlDrawer>(renderer);
        return true;
    }
};

Screenshot::Screenshot() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Screenshot::~Screenshot() = default;

bool Screenshot::Render(const SceneManager& scenes, const ScreenSpace& screen) {
    if (!impl_->Prepare(screen.WidthPx(), screen.HeightPx())) return false;
    // The renderer outlives a frame, so its colour and clip are set again each time.
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_RenderClear(impl_->renderer);
    impl_->drawer->Draw(scenes, screen, {0, 0, screen.WidthPx(), screen.HeightPx()});
    SDL_RenderPresent(impl_->renderer);  // flushes the queued drawing into the surface
    return true;
}

bool Screenshot::Render(Engine& engine) { return Render(engine.Scenes(), engine.Screen()); }

Screenshot::Pixel Screenshot::PixelAt(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    // Rows are pitch bytes apart, which may be more than the width needs, and each pixel takes 4
    // bytes. With a pitch of 400, pixel (3, 2) starts at byte 812.
    Uint32 value = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

int Screenshot::Width() const { return impl_->surface ? impl_->surface->w : 0; }
int Screenshot::Height() const { return impl_->surface ? impl_->surface->h : 0; }

bool Screenshot::SavePng(const std::string& path) const {
    if (!impl_->surface) {
        Log::Error("Screenshot: nothing rendered yet for " + path);
        return false;
    }
    std::filesystem::path file(path);
    std::error_code error;
    // The error code keeps this from throwing. It is not examined: if the folder is missing, the
    // save below fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // The picture is opaque: write it without an alpha channel.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(impl_->surface, SDL_PIXELFORMAT_RGB24, 0);
    // A failed conversion counts as a failed save and shares its log line, as SDL_image reports
    // through SDL's own error text.
    int result = rgb ? IMG_SavePNG(rgb, path.c_str()) : -1;
    if (rgb) SDL_FreeSurface(rgb);
    if (result != 0) {
        Log::Error("Screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// A failed render writes nothing, so a file already at the path stays.
bool Screenshot::Write(Engine& engine, const std::string& path) { return Render(engine) && SavePng(path); }

int Screenshot::PictureRasterCount() const {
    return impl_->rastersBefore + (impl_->drawer ? impl_->drawer->PictureRasterCount() : 0);
}
int Screenshot::TextRenderCount() const {
    return impl_->textsBefore + (impl_->drawer ? impl_->drawer->TextRenderCount() : 0);
}

}  // namespace Platform
