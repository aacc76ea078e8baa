// The start-up floor: the least a program on the same back end does before its first
// frame is seen. --window opens a 1080x1920 window with its accelerated renderer (GL
// on SDL's offscreen video driver), clears, presents and waits for the renderer to
// finish; --software makes the software renderer on a surface of that size, as the
// headless screenshots do, and presents once. Prints "first-present <ns>" with the
// system's monotonic clock and exits.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void PrintNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-present %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

int Window() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    using FinishFunction = void (*)();
    if (auto finish = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"))) finish();
    PrintNow();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int Software() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    PrintNow();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--window") return Window();
    if (mode == "--software") return Software();
    std::fprintf(stderr, "usage: bench_bare_sdl --window|--software\n");
    return 2;
}
