#pragma once
// Pictures by content path as textures. An SVG is rasterised at the pixel size it is
// drawn at, once: a later request for nearly the same size (within a few percent, as
// during a small scale animation) reuses that raster. A PNG is loaded once and scaled
// when drawn. Textures not drawn for a while are dropped, and the least recently drawn
// once the rasters pass a size budget.
//
// Prepare makes a picture ready ahead of its first drawing (what a cover still hides):
// an SVG is rasterised on a worker thread, with the same code and inputs as in Get, and
// becomes a texture on a later call once done; a Get for that size meanwhile waits for
// it. The texture is the one Get would have made.
#include <cstddef>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

struct PictureTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the texture, pixels
};

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Width over height of the picture as drawn by its author; 0 when it cannot be read
    // (logged once per path).
    float Aspect(const std::string& contentPath);
    // The picture to be drawn at width x height pixels; null when it cannot be read.
    const PictureTexture* Get(const std::string& contentPath, int width, int height);
    // Makes the picture at width x height ready without holding up the caller where it
    // can; nothing when it is ready (it counts as used) or cannot be read.
    void Prepare(const std::string& contentPath, int width, int height);
    // Drops textures unused for a while; once per drawn frame.
    void EndFrame();

    int RasterCount() const { return rasters_; }  // SVG rasterisations and PNG loads so far
    int CachedCount() const;

private:
    struct Entry {
        PictureTexture picture;
        int targetWidth = 0, targetHeight = 0;  // the size it was made for
        long lastUsed = 0;
    };
    // A picture's pixels before they become a texture, with the source's shape as
    // known after making them.
    struct Raster {
        SDL_Surface* surface = nullptr;
        float aspect = 0;
        bool probed = false;
        std::string error;  // when surface is null
    };
    // A rasterisation on a worker thread, for the size asked and the shape known then.
    struct Job {
        int width = 0, height = 0;
        float aspect = 0;
        bool probed = false;
        long started = 0;  // frame
        std::future<Raster> result;
    };
    struct Source {
        bool probed = false;
        bool failed = false;
        bool isSvg = false;
        float aspect = 0;
        std::vector<Entry> entries;
        std::vector<Job> jobs;
    };
    Source& SourceFor(const std::string& contentPath);
    static void Limit(int& width, int& height);
    static Entry* Find(Source& source, int width, int height);
    static size_t BytesOf(const Entry& entry);
    void DropLeastRecent(size_t excess);
    bool Make(const std::string& contentPath, Source& source, int width, int height, Entry& out);
    // The worker's raster for exactly this size and the source's shape as it is now;
    // false when there is none (a job started with another shape is dropped).
    bool TakeJob(Source& source, int width, int height, Raster& out);
    Job* JobFor(Source& source, int width, int height);
    void DropUnclaimedJobs(Source& source);
    static Raster RasteriseAt(const std::string& file, int width, int height, float aspect, bool probed);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Source> sources_;
    long frame_ = 0;
    int rasters_ = 0;
    int working_ = 0;  // jobs not yet taken
};

}  // namespace Platform
