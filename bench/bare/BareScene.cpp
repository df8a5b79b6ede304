/*
 * Opens an SDL window with a vsynced renderer and paints a synthetic frame into it: a clear, an
 * optional picture, then moving translucent rectangles. All state lives in the caller's Window,
 * which Open fills, AddPicture extends and Close empties, so drawing needs an Open that succeeded.
 * Presenting is left to the caller.
 */
#include "bench/bare/BareScene.h"

#include <vector>

#include "engine/render/Letterbox.h"

namespace Bare {

bool Open(int width, int height, Window& out, std::string& error) {
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, width, height};
    Stage::FitWindowToDisplay(width, height, usable.w, usable.h, 0.92f, out.width, out.height);
    out.window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, out.width,
                                  out.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // With no window the renderer stays null, so the one check below covers both failures. The
    // error text is copied before Close, whose SDL calls could replace it.
    if (out.window)
        out.renderer = SDL_CreateRenderer(
            out.window, -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!out.renderer) {
        error = SDL_GetError();
        Close(out);
        return false;
    }
    SDL_SetRenderDrawBlendMode(out.renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool AddPicture(Window& window, std::string& error) {
    int w = 0, h = 0;
    // Asked of the renderer because on a high-DPI display its output can have more pixels than the
    // window's size says.
    if (SDL_GetRendererOutputSize(window.renderer, &w, &h) != 0) {
        error = SDL_GetError();
        return false;
    }
    window.picture =
        SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!window.picture) {
        error = SDL_GetError();
        return false;
    }
    std::vector<Uint8> pixels(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            // Integer steps down the picture: with h = 1280, row 640 gets green 246 - 9 = 237 and
            // blue 230 - 15 = 215.
            p[0] = 255, p[1] = static_cast<Uint8>(246 - 19 * y / h),
            p[2] = static_cast<Uint8>(230 - 31 * y / h);
            p[3] = 255;
        }
    SDL_UpdateTexture(window.picture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(window.picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(window.picture, SDL_ScaleModeNearest);
    return true;
}

void Close(Window& window) {
    // The texture goes first, since destroying a renderer also frees its textures. Null members
    // are skipped, so a half-opened window can be closed too.
    if (window.picture) SDL_DestroyTexture(window.picture);
    if (window.renderer) SDL_DestroyRenderer(window.renderer);
    if (window.window) SDL_DestroyWindow(window.window);
    window = {};
}

void DrawFrame(const Window& window, long frame) {
    SDL_SetRenderDrawColor(window.renderer, 40, 40, 40, 255);
    SDL_RenderClear(window.renderer);
    if (window.picture) SDL_RenderCopy(window.renderer, window.picture, nullptr, nullptr);
    for (int i = 0; i < 200; ++i) {
        // Each rectangle moves 3 pixels right a frame and wraps at the width, while y stays put:
        // at width 720, i = 20 in frame 10 is at 770 % 720 = 50.
        const int x = static_cast<int>((i * 37 + frame * 3) % window.width), y = (i * 53) % window.height;
        SDL_SetRenderDrawColor(window.renderer, static_cast<Uint8>(i * 7), static_cast<Uint8>(i * 13),
                               static_cast<Uint8>(255 - i), 200);
        const SDL_Rect rect{x, y, 60, 40};
        SDL_RenderFillRect(window.renderer, &rect);
    }
}

}  // namespace Bare
