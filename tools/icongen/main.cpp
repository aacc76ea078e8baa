// icongen ICON.svg SIZE OUT.png: rasterises the program's SVG icon at SIZE x SIZE pixels
// into a PNG file (the icon sizes a desktop looks for are made from the one drawing at
// build time). Exit code 1 when the picture cannot be read or written, 2 on bad use.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const kUsage = "usage: icongen ICON.svg SIZE OUT.png   (SIZE in pixels, 16 to 1024)\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || size < 16 || size > 1024) {
        std::fprintf(stderr, "icongen: SIZE takes pixels from 16 to 1024, not '%s'\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, static_cast<int>(size), static_cast<int>(size)) : nullptr;
    if (in) SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "icongen: %s cannot be read as SVG: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(picture, argv[3]);
    SDL_FreeSurface(picture);
    if (saved != 0) {
        std::fprintf(stderr, "icongen: %s cannot be written: %s\n", argv[3], SDL_GetError());
        return 1;
    }
    return 0;
}
