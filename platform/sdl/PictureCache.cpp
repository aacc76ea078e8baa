/*
 * Turns content paths into SDL textures and keeps them between frames. Get looks for an entry that
 * fits the asked size and, failing that, has Make read the file and build the texture, then stores
 * it under the path's Source, which also holds the shape found and any read failure. Entries are
 * stamped with frame_ when handed out; EndFrame advances that counter and drops entries by age,
 * then by total bytes. A pointer from Get points into a vector, so it holds until the next Get or
 * Aspect for that path or the next EndFrame.
 */
#include "platform/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/content/ContentRoot.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

constexpr long kKeepFrames = 300;      // unused rasters live this many frames
// Beyond this many bytes of rasters (a few full views' worth), the least recently
// drawn go first (not those of the last frame). A headless run draws a frame only
// now and then, so age alone would keep every picture it ever drew.
constexpr size_t kKeepBytes = size_t{24} << 20;
// With this many sizes held, a new one replaces the size unused the longest, so a picture that
// keeps changing size does not pile up rasters within kKeepFrames.
constexpr size_t kMaxSizesPerPicture = 6;
constexpr int kMaxSide = 4096;
constexpr float kReuseTolerance = 0.03f;  // a raster within 3% of the asked size serves

bool EndsWithSvg(const std::string& path) {
    // The length test keeps size() - 4 from wrapping round. The cast below is needed because
    // tolower is undefined for negative char values.
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".svg";
}

// IMG_LoadSizedSVG_RW leaves the stream open, hence the close here. The caller frees the surface.
SDL_Surface* RasteriseSvg(const std::string& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

bool Near(int have, int want) {
    // The slack is 3% but at least one pixel: 6 pixels at a wanted size of 200, and 1 pixel at 20,
    // where 3% would be 0.6.
    return std::abs(have - want) <= std::max(1.0f, kReuseTolerance * static_cast<float>(want));
}

}  // namespace

// The cache owns its textures, and SDL frees a renderer's textures along with it, so the cache has
// to be destroyed before the renderer.
PictureCache::~PictureCache() {
    for (auto& [path, source] : sources_)
        for (Entry& e : source.entries)
            if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
}

int PictureCache::CachedCount() const {
    int count = 0;
    for (const auto& [path, source] : sources_) count += static_cast<int>(source.entries.size());
    return count;
}

PictureCache::Source& PictureCache::SourceFor(const std::string& contentPath) {
    auto found = sources_.find(contentPath);
    if (found != sources_.end()) return found->second;
    // References into an unordered_map survive later insertions, and sources are not erased, so
    // callers may hold the result while other paths are added.
    Source& source = sources_[contentPath];
    source.isSvg = EndsWithSvg(contentPath);
    return source;
}

float PictureCache::Aspect(const std::string& contentPath) {
    Source& source = SourceFor(contentPath);
    if (source.failed) return 0;
    if (source.probed) return source.aspect;
    // A PNG is loaded whole to learn its shape, so the size passed does not matter; the entry made
    // here serves the later draw.
    if (!source.isSvg) return Get(contentPath, 1, 1) ? source.aspect : 0;
    // A small raster tells the shape without committing to a size.
    std::string file = ContentRoot::Resolve(contentPath);
    SDL_Surface* probe = RasteriseSvg(file, 256, 256);
    if (!probe) {
        Log::Error("Picture: cannot read " + contentPath + " (" + file + "): " + IMG_GetError());
        source.failed = true;
        return 0;
    }
    // A 2:1 drawing comes back from the 256 box as 256 x 128, giving 2.
    source.aspect = static_cast<float>(probe->w) / static_cast<float>(std::max(1, probe->h));
    source.probed = true;
    SDL_FreeSurface(probe);
    return source.aspect;
}

bool PictureCache::Make(const std::string& contentPath, Source& source, int width, int height, Entry& out) {
    std::string file = ContentRoot::Resolve(contentPath);
    SDL_Surface* surface = nullptr;
    if (source.isSvg) {
        surface = RasteriseSvg(file, width, height);
        if (surface && !source.probed) {
            source.aspect = static_cast<float>(surface->w) / static_cast<float>(std::max(1, surface->h));
            source.probed = true;
        }
        // The rasteriser keeps the picture's shape; when the rect stretches it, raster
        // at the larger scale so that drawing only ever shrinks it.
        if (surface && source.aspect > 0 && !(Near(surface->w, width) && Near(surface->h, height))) {
            SDL_FreeSurface(surface);
            // For a 2:1 picture asked at 100 x 100 the first raster is 100 x 50. Going by width
            // would leave the height at 50, less than the 100 needed, so the height decides: the 0
            // lets the library derive the other side, and the raster is 200 x 100.
            bool byWidth = static_cast<float>(width) / source.aspect >= static_cast<float>(height);
            surface = RasteriseSvg(file, byWidth ? width : 0, byWidth ? 0 : height);
        }
    } else {
        surface = IMG_Load(file.c_str());
        if (surface) {
            source.aspect = static_cast<float>(surface->w) / static_cast<float>(std::max(1, surface->h));
            source.probed = true;
        }
    }
    if (!surface) {
        Log::Error("Picture: cannot read " + contentPath + " (" + file + "): " + IMG_GetError());
        // An unreadable file is marked for good, so it is neither retried nor logged again. A
        // failed texture below leaves the mark unset, and the next Get tries again.
        source.failed = true;
        return false;
    }
    ++rasters_;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.picture = {texture, surface->w, surface->h};
    // The asked size is recorded, not the raster's own, so the next request for the same stretched
    // rect finds this entry.
    out.targetWidth = width;
    out.targetHeight = height;
    out.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error("Picture: cannot make a texture of " + contentPath + ": " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return true;
}

const PictureTexture* PictureCache::Get(const std::string& contentPath, int width, int height) {
    if (contentPath.empty() || width <= 0 || height <= 0) return nullptr;
    Source& source = SourceFor(contentPath);
    if (source.failed) return nullptr;
    // Very large draws use a raster of at most kMaxSide and are scaled up.
    float shrink = std::min(1.0f, static_cast<float>(kMaxSide) / static_cast<float>(std::max(width, height)));
    // 8192 x 2048 becomes 4096 x 1024; the lower bound of 1 keeps a very thin picture from
    // rounding to nothing.
    width = std::max(1, static_cast<int>(std::lround(width * shrink)));
    height = std::max(1, static_cast<int>(std::lround(height * shrink)));

    Entry* best = nullptr;
    for (Entry& e : source.entries) {
        if (!source.isSvg) { best = &e; break; }  // a PNG has one size
        if (e.targetWidth == width && e.targetHeight == height) { best = &e; break; }
        // A near match is held as a candidate while the loop goes on, since an exact one may
        // follow.
        if (!best && Near(e.targetWidth, width) && Near(e.targetHeight, height)) best = &e;
    }
    if (!best) {
        Entry made;
        if (!Make(contentPath, source, width, height, made)) return nullptr;
        // Eviction comes after Make, so a failed raster costs no existing one, and before best is
        // taken, since erasing shifts the entries.
        if (source.entries.size() >= kMaxSizesPerPicture) {
            auto oldest = std::min_element(source.entries.begin(), source.entries.end(),
                                           [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
            if (oldest->picture.texture) SDL_DestroyTexture(oldest->picture.texture);
            source.entries.erase(oldest);
        }
        source.entries.push_back(made);
        best = &source.entries.back();
    }
    best->lastUsed = frame_;
    return &best->picture;
}

void PictureCache::EndFrame() {
    ++frame_;
    size_t bytes = 0;
    for (auto& [path, source] : sources_) {
        auto& entries = source.entries;
        for (auto it = entries.begin(); it != entries.end();) {
            // An entry drawn in frame 10 goes when the counter reaches 311. Its Source stays, so
            // the shape and the failure mark outlive the textures.
            if (frame_ - it->lastUsed > kKeepFrames) {
                if (it->picture.texture) SDL_DestroyTexture(it->picture.texture);
                it = entries.erase(it);
            } else {
                bytes += BytesOf(*it);
                ++it;
            }
        }
    }
    if (bytes > kKeepBytes) DropLeastRecent(bytes - kKeepBytes);
}

size_t PictureCache::BytesOf(const Entry& entry) {
    // Counted at four bytes per pixel: a 1080 x 1920 raster is 8,294,400 bytes, so three of them
    // fit in kKeepBytes.
    return static_cast<size_t>(entry.picture.width) * static_cast<size_t>(entry.picture.height) * 4;
}

void PictureCache::DropLeastRecent(size_t excess) {
    struct Candidate {
        long lastUsed;
        Source* source;
        SDL_Texture* texture;
    };
    std::vector<Candidate> candidates;
    // The counter has already moved on, so entries drawn in the frame just ended carry frame_ - 1
    // and are left out, even if the total then stays over the budget.
    for (auto& [path, source] : sources_)
        for (Entry& e : source.entries)
            if (e.lastUsed < frame_ - 1) candidates.push_back({e.lastUsed, &source, e.picture.texture});
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    size_t dropped = 0;
    for (const Candidate& c : candidates) {
        if (dropped >= excess) break;
        auto& entries = c.source->entries;
        // Looked up again by texture because an erase shifts the vector, so a stored position
        // would go stale.
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.picture.texture == c.texture; });
        if (it == entries.end()) continue;
        dropped += BytesOf(*it);
        if (it->picture.texture) SDL_DestroyTexture(it->picture.texture);
        entries.erase(it);
    }
}

}  // namespace Platform
