// The web start-up floor: a page whose program opens SDL's window on the canvas, makes
// the accelerated renderer, clears, presents once and tells the page when
// (Module.firstPresent, milliseconds since the navigation began).
#include <SDL.h>
#include <emscripten.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 351, 624,
                                          SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 28, 36, 51, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    EM_ASM(Module.firstPresent = performance.now());
    return 0;
}
