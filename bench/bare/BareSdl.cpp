// bare_sdl: the yardstick of the whole-process benchmark (scripts/bench): the bare SDL2 frame of
// BareScene.h, as fast as the window lets it (its presents wait for the display's refresh), so a
// figure of lumbra's can be read against what the machine, the display and the renderer cost by
// themselves in the same run.
//
// bare_sdl [--frames N] [--frame-log FILE] [--screen WxH] [--picture]; the frame log has lumbra's
// first four columns (frame, milliseconds of the frame, resident KiB, milliseconds presenting) and
// its last (when the present ended, in milliseconds of the steady clock); --picture draws
// BareScene's full-screen picture first in every frame.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bare/BareScene.h"
#include "engine/platform/ProcessMemory.h"

int main(int argc, char** argv) {
    long frames = 600;
    int width = 720, height = 1280;
    const char* logPath = nullptr;
    bool picture = false;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--picture") == 0)
            picture = true;
        else if (valued && std::strcmp(argv[i], "--frames") == 0)
            frames = std::atol(argv[++i]);
        else if (valued && std::strcmp(argv[i], "--frame-log") == 0)
            logPath = argv[++i];
        else if (valued && std::strcmp(argv[i], "--screen") == 0)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else {
            std::fprintf(stderr, "bare_sdl: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    Bare::Window window;
    std::string error;
    if (!Bare::Open(width, height, window, error) || (picture && !Bare::AddPicture(window, error))) {
        std::fprintf(stderr, "bare_sdl: %s\n", error.c_str());
        Bare::Close(window);
        return 1;
    }
    FILE* log = logPath ? std::fopen(logPath, "w") : nullptr;
    for (long frame = 1; frame <= frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) frames = frame;
        Bare::DrawFrame(window, frame);
        const auto present = std::chrono::steady_clock::now();
        SDL_RenderPresent(window.renderer);
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        const double presentMs = std::chrono::duration<double, std::milli>(end - present).count();
        const double shownAtMs = std::chrono::duration<double, std::milli>(end.time_since_epoch()).count();
        if (log)
            std::fprintf(log, "%ld %g %ld %g %.3f\n", frame, ms, Stage::ResidentMemoryKiB(), presentMs,
                         shownAtMs);
    }
    if (log) std::fclose(log);
    Bare::Close(window);
    SDL_Quit();
    return 0;
}
