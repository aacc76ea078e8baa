/*
 * Turns picture files into textures and keeps them per content path, SVGs in several sizes and
 * other images in one. Get looks for a fitting entry and otherwise makes one, taking a worker's
 * finished pixels when a job for that size exists. Prepare starts such jobs, and a later Prepare
 * or Get collects them, since textures are made on the calling thread. EndFrame advances the frame
 * counter that dates entries and jobs, then drops old ones and trims to the byte budget. A path
 * that could not be read is marked failed and not tried again.
 */
#include "platform/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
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
constexpr size_t kMaxSizesPerPicture = 6;
constexpr int kMaxSide = 4096;
constexpr float kReuseTolerance = 0.03f;  // a raster within 3% of the asked size serves
// Rasterisations running on workers at once. A build without threads prepares in place.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TWOROOMS_PICTURE_WORKERS 0
#else
#define TWOROOMS_PICTURE_WORKERS 1
#endif
// Zero makes Prepare call Get directly instead of starting a job.
constexpr int kMaxJobs = TWOROOMS_PICTURE_WORKERS ? 2 : 0;

bool EndsWithSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".svg";
}

// Given a width and a height, the rasteriser fits the picture inside them; a zero side follows
// from the other one. The loader does not close the stream, so it is closed here.
SDL_Surface* RasteriseSvg(const std::string& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

// The tolerance is at least one pixel. For a wanted 100, 97 to 103 pass; for a wanted 20, 3% would
// be 0.6, so 19 to 21 pass.
bool Near(int have, int want) {
    return std::abs(have - want) <= std::max(1.0f, kReuseTolerance * static_cast<float>(want));
}

}  // namespace

// An SVG's pixels at width x height. The rasteriser keeps the picture's shape; when the
// rect stretches it, raster at the larger scale so that drawing only ever shrinks it.
// `aspect` and `probed` are the source's shape so far (the first raster tells it).
PictureCache::Raster PictureCache::RasteriseAt(const std::string& file, int width, int height, float aspect,
                                               bool probed) {
    Raster raster{nullptr, aspect, probed, ""};
    raster.surface = RasteriseSvg(file, width, height);
    if (raster.surface && !raster.probed) {
        raster.aspect = static_cast<float>(raster.surface->w) / static_cast<float>(std::max(1, raster.surface->h));
        raster.probed = true;
    }
    if (raster.surface && raster.aspect > 0 && !(Near(raster.surface->w, width) && Near(raster.surface->h, height))) {
        SDL_FreeSurface(raster.surface);
        // Picks the side that makes the raster cover the whole rect. A 2:1 picture asked for at
        // 300x300 first comes out as 300x150; 300 / 2 = 150 is below 300, so it is made again by
        // height, as 600x300.
        bool byWidth = static_cast<float>(width) / raster.aspect >= static_cast<float>(height);
        raster.surface = RasteriseSvg(file, byWidth ? width : 0, byWidth ? 0 : height);
    }
    // SDL keeps its error text per thread, so a worker has to copy it here for the calling thread
    // to log it later.
    if (!raster.surface) raster.error = IMG_GetError();
    return raster;
}

PictureCache::~PictureCache() {
    for (auto& [path, source] : sources_) {
        for (Job& job : source.jobs) {
            // Waits for a worker that is still running, because its surface has no other owner to
            // free it.
            Raster raster = job.result.get();
            if (raster.surface) SDL_FreeSurface(raster.surface);
        }
        for (Entry& e : source.entries)
            if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    }
}

int PictureCache::CachedCount() const {
    int count = 0;
    for (const auto& [path, source] : sources_) count += static_cast<int>(source.entries.size());
    return count;
}

PictureCache::Source& PictureCache::SourceFor(const std::string& contentPath) {
    auto found = sources_.find(contentPath);
    if (found != sources_.end()) return found->second;
    // References into an unordered_map survive later inserts, so callers may hold the returned
    // Source while other paths are added.
    Source& source = sources_[contentPath];
    source.isSvg = EndsWithSvg(contentPath);
    return source;
}

float PictureCache::Aspect(const std::string& contentPath) {
    Source& source = SourceFor(contentPath);
    if (source.failed) return 0;
    if (source.probed) return source.aspect;
    // For other formats this loads the file in full; the size 1x1 is irrelevant, and the entry
    // made serves later draws at any size.
    if (!source.isSvg) return Get(contentPath, 1, 1) ? source.aspect : 0;
    // A small raster tells the shape without committing to a size.
    std::string file = ContentRoot::Resolve(contentPath);
    SDL_Surface* probe = RasteriseSvg(file, 256, 256);
    if (!probe) {
        Log::Error("Picture: cannot read " + contentPath + " (" + file + "): " + IMG_GetError());
        source.failed = true;
        return 0;
    }
    source.aspect = static_cast<float>(probe->w) / static_cast<float>(std::max(1, probe->h));
    source.probed = true;
    SDL_FreeSurface(probe);
    return source.aspect;
}

bool PictureCache::Make(const std::string& contentPath, Source& source, int width, int height, Entry& out) {
    std::string file = ContentRoot::Resolve(contentPath);
    Raster raster{nullptr, source.aspect, source.probed, ""};
    if (source.isSvg) {
        // When no usable job exists, TakeJob leaves raster as it was and the picture is rasterised
        // here, holding up the caller.
        if (!TakeJob(source, width, height, raster)) raster = RasteriseAt(file, width, height, source.aspect, source.probed);
    } else {
        raster.surface = IMG_Load(file.c_str());
        if (raster.surface) {
            raster.aspect = static_cast<float>(raster.surface->w) / static_cast<float>(std::max(1, raster.surface->h));
            raster.probed = true;
        } else {
            raster.error = IMG_GetError();
        }
    }
    source.aspect = raster.aspect;
    source.probed = raster.probed;
    SDL_Surface* surface = raster.surface;
    if (!surface) {
        Log::Error("Picture: cannot read " + contentPath + " (" + file + "): " + raster.error);
        // Marks only an unreadable picture as failed. A texture that could not be created, further
        // down, leaves the mark unset, so the next Get tries again.
        source.failed = true;
        return false;
    }
    ++rasters_;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.picture = {texture, surface->w, surface->h};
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

PictureCache::Job* PictureCache::JobFor(Source& source, int width, int height) {
    for (Job& job : source.jobs)
        if (job.width == width && job.height == height) return &job;
    return nullptr;
}

bool PictureCache::TakeJob(Source& source, int width, int height, Raster& out) {
    Job* job = JobFor(source, width, height);
    if (!job) return false;
    // Blocks until the worker is done, which is still no longer than starting the same raster
    // afresh.
    Raster raster = job->result.get();
    // Compared before the erase, since job points into the vector. The shape decides how
    // RasteriseAt scales, so a raster made with an older shape could differ from one made now and
    // is discarded.
    const bool sameShape = job->aspect == source.aspect && job->probed == source.probed;
    source.jobs.erase(source.jobs.begin() + (job - source.jobs.data()));
    --working_;
    if (!sameShape) {
        if (raster.surface) SDL_FreeSurface(raster.surface);
        return false;
    }
    out = std::move(raster);
    return true;
}

void PictureCache::Limit(int& width, int& height) {
    // Very large draws use a raster of at most kMaxSide and are scaled up.
    float shrink = std::min(1.0f, static_cast<float>(kMaxSide) / static_cast<float>(std::max(width, height)));
    // For example 8192x2048 gives a shrink of 0.5 and becomes 4096x1024. The lower bound of 1
    // keeps a very thin picture from vanishing.
    width = std::max(1, static_cast<int>(std::lround(width * shrink)));
    height = std::max(1, static_cast<int>(std::lround(height * shrink)));
}

PictureCache::Entry* PictureCache::Find(Source& source, int width, int height) {
    Entry* best = nullptr;
    for (Entry& e : source.entries) {
        if (!source.isSvg) return &e;  // a PNG has one size
        if (e.targetWidth == width && e.targetHeight == height) return &e;
        // Remembers the first near size but keeps looking, as an exact match further on takes
        // precedence.
        if (!best && Near(e.targetWidth, width) && Near(e.targetHeight, height)) best = &e;
    }
    return best;
}

void PictureCache::Prepare(const std::string& contentPath, int width, int height) {
    if (contentPath.empty() || width <= 0 || height <= 0) return;
    Source& source = SourceFor(contentPath);
    if (source.failed) return;
    int w = width, h = height;
    Limit(w, h);
    if (Entry* ready = Find(source, w, h)) {
        ready->lastUsed = frame_;
        return;
    }
    Job* job = source.isSvg ? JobFor(source, w, h) : nullptr;
    // A zero wait polls the worker without blocking.
    const bool done = job && job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!source.isSvg || done || kMaxJobs == 0) {
        // Get applies Limit to the original size itself, so it arrives at the same w and h and
        // finds the finished job.
        Get(contentPath, width, height);
        return;
    }
#if TWOROOMS_PICTURE_WORKERS
    // Nothing is queued when both slots are taken; the picture gets its turn if the caller
    // prepares it again later.
    if (job || working_ >= kMaxJobs) return;
    Job started{w, h, source.aspect, source.probed, frame_, {}};
    // The worker runs a static function on copied arguments, so it touches no state of the cache.
    started.result = std::async(std::launch::async, &PictureCache::RasteriseAt, ContentRoot::Resolve(contentPath), w, h,
                                source.aspect, source.probed);
    source.jobs.push_back(std::move(started));
    // Counts finished jobs as well until they are taken or dropped, so uncollected rasters also
    // hold a slot.
    ++working_;
#endif
}

const PictureTexture* PictureCache::Get(const std::string& contentPath, int width, int height) {
    if (contentPath.empty() || width <= 0 || height <= 0) return nullptr;
    Source& source = SourceFor(contentPath);
    if (source.failed) return nullptr;
    Limit(width, height);
    Entry* best = Find(source, width, height);
    if (!best) {
        Entry made;
        if (!Make(contentPath, source, width, height, made)) return nullptr;
        // Room is made only after Make succeeded, so a failure costs no existing entry, and the
        // new one cannot be the one evicted.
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
    // Points into the entries vector: a later Get for this path that adds a size, or EndFrame, can
    // move or remove it.
    return &best->picture;
}

void PictureCache::EndFrame() {
    ++frame_;
    size_t bytes = 0;
    for (auto& [path, source] : sources_) {
        DropUnclaimedJobs(source);
        auto& entries = source.entries;
        for (auto it = entries.begin(); it != entries.end();) {
            // An entry last used in frame 10 is still kept when the counter reaches 310 and goes
            // at 311.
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

void PictureCache::DropUnclaimedJobs(Source& source) {
    // A picture prepared and then neither prepared nor drawn again (its cover went with it).
    for (auto it = source.jobs.begin(); it != source.jobs.end();) {
        // A job still running is left alone however old it is, because get would stall the frame
        // until it finished.
        if (frame_ - it->started <= kKeepFrames || it->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        Raster raster = it->result.get();
        if (raster.surface) SDL_FreeSurface(raster.surface);
        it = source.jobs.erase(it);
        --working_;
    }
}

size_t PictureCache::BytesOf(const Entry& entry) {
    // Counts four bytes per pixel, so a 1000x500 raster weighs 2,000,000 bytes.
    return static_cast<size_t>(entry.picture.width) * static_cast<size_t>(entry.picture.height) * 4;
}

// Frees at least excess bytes if enough older entries exist. Candidates name their entry by
// texture, not by position, because each erase shifts the entries behind it.
void PictureCache::DropLeastRecent(size_t excess) {
    struct Candidate {
        long lastUsed;
        Source* source;
        SDL_Texture* texture;
    };
    std::vector<Candidate> candidates;
    for (auto& [path, source] : sources_)
        for (Entry& e : source.entries)
            if (e.lastUsed < frame_ - 1) candidates.push_back({e.lastUsed, &source, e.picture.texture});
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    size_t dropped = 0;
    for (const Candidate& c : candidates) {
        if (dropped >= excess) break;
        auto& entries = c.source->entries;
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.picture.texture == c.texture; });
        if (it == entries.end()) continue;
        dropped += BytesOf(*it);
        if (it->picture.texture) SDL_DestroyTexture(it->picture.texture);
        entries.erase(it);
    }
}

}  // namespace Platform
