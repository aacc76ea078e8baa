#pragma once
// Pictures by content path as textures. An SVG is rasterised at the pixel size it is
// drawn at, once: a later request for nearly the same size (within a few percent, as
// during a small scale animation) reuses that raster. A PNG is loaded once and scaled
// when drawn. Textures not drawn for a while are dropped, and the least recently drawn
// once the rasters pass a size budget.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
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
    struct Source {
        bool probed = false;
        bool failed = false;
        bool isSvg = false;
        float aspect = 0;
        std::vector<Entry> entries;
    };
    Source& SourceFor(const std::string& contentPath);
    static size_t BytesOf(const Entry& entry);
    void DropLeastRecent(size_t excess);
    bool Make(const std::string& contentPath, Source& source, int width, int height, Entry& out);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Source> sources_;
    long frame_ = 0;
    int rasters_ = 0;
};

}  // namespace Platform
