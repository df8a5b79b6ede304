// bare_sdl: the yardstick of the whole-process benchmark (scripts/bench). A bare SDL2 program that
// opens a window the way lumbra does (the same size on the same display, the same renderer flags)
// and draws 200 rectangles a frame as fast as it can, so a figure of lumbra's can be read against
// what the machine, the display and the renderer cost by themselves in the same run.
//
// bare_sdl [--frames N] [--frame-log FILE] [--screen WxH]; the frame log has lumbra's format
// (frame, milliseconds of the frame, resident KiB, milliseconds presenting).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/ProcessMemory.h"
#include "engine/render/Letterbox.h"

namespace {

void DrawRectangles(SDL_Renderer* renderer, int width, int height, long frame) {
    for (int i = 0; i < 200; ++i) {
        const int x = static_cast<int>((i * 37 + frame * 3) % width), y = (i * 53) % height;
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i * 7), static_cast<Uint8>(i * 13),
                               static_cast<Uint8>(255 - i), 200);
        const SDL_Rect rect{x, y, 60, 40};
        SDL_RenderFillRect(renderer, &rect);
    }
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 600;
    int width = 720, height = 1280;
    const char* logPath = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--frame-log") == 0)
            logPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--screen") == 0)
            std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        else {
            std::fprintf(stderr, "bare_sdl: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, width, height};
    int w = width, h = height;
    Stage::FitWindowToDisplay(width, height, usable.w, usable.h, 0.92f, w, h);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window
                                 ? SDL_CreateRenderer(window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                          SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    FILE* log = logPath ? std::fopen(logPath, "w") : nullptr;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (long frame = 1; frame <= frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) frames = frame;
        SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
        SDL_RenderClear(renderer);
        DrawRectangles(renderer, w, h, frame);
        const auto present = std::chrono::steady_clock::now();
        SDL_RenderPresent(renderer);
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        const double presentMs = std::chrono::duration<double, std::milli>(end - present).count();
        if (log) std::fprintf(log, "%ld %g %ld %g\n", frame, ms, Stage::ResidentMemoryKiB(), presentMs);
    }
    if (log) std::fclose(log);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
