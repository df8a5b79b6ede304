/*
 * Turns SDL's events into the engine's input events. Each call to Pump measures the window once,
 * fits the letterbox to it, then polls SDL until nothing is waiting, mapping keys, buttons,
 * fingers and window changes and pushing one engine event for each SDL event it knows. Positions
 * go through the same letterbox, so they come out in design-screen pixels. The finger table
 * outlives a call, so a finger's down, moves and lift must pass through the same object to share
 * an id.
 */
#include "engine/render/internal/SdlEvents.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/InputEvent.h"
#include "engine/render/Letterbox.h"

namespace Stage {
namespace {

// Keypad Enter counts as Enter, and the Back button of a phone as Escape. For a key that ends as
// Key::Other, Pump adds SDL's name for it, so it can still be told apart.
Key MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Other;
    }
}

// SDL numbers left, middle and right 1, 2 and 3; here left is 0, right 1 and middle 2. Further
// buttons only shift down by one, so SDL's 4 becomes 3 and cannot collide with these.
int MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return button - 1;
    }
}

/// The application events of a window event: minimised or restored, focus lost or gained.
bool WindowEventKind(Uint8 windowEvent, InputEventKind& kind) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
            kind = InputEventKind::AppPause;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            kind = InputEventKind::AppResume;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            kind = InputEventKind::FocusLost;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            kind = InputEventKind::FocusGained;
            return true;
        default:
            // Moves, resizes and the like leave `kind` untouched; false makes Pump push nothing
            // for them.
            return false;
    }
}

}  // namespace

// Fingers 0 and 1 are down; when the first lifts, 0 is free again and the next finger down gets 0
// while the other keeps 1.
int SdlEvents::FingerId(std::int64_t sdlFinger, bool lifting) {
    auto it = _fingers.find(sdlFinger);
    int id;
    if (it != _fingers.end()) {
        id = it->second;
    } else {
        // Counts up to the smallest id no finger in the table holds, so ids stay small however
        // large SDL's own are.
        id = 0;
        while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; }))
            ++id;
        _fingers[sdlFinger] = id;
    }
    // Dropped only after the id was read, so the lift event still carries the finger's id.
    if (lifting) _fingers.erase(sdlFinger);
    return id;
}

void SdlEvents::Pump(InputQueue& queue, bool& quit) {
    int windowW = 0, windowH = 0;
    // The size in window units, not the output's pixels: mouse events use the same units, and on a
    // high-density display the two differ.
    SDL_GetWindowSize(_window, &windowW, &windowH);
    const LetterboxRect box = FitLetterbox(_screenWidth, _screenHeight, windowW, windowH);
    const auto toScreen = [&](float x, float y) {
        return WindowToScreen({x, y}, box, _screenWidth, _screenHeight);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent event;
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                // Leaves the switch and the push below: closing is told through `quit` alone,
                // which is set here but never cleared.
                continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;  // the finger events carry it
                event.kind =
                    e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::PointerDown : InputEventKind::PointerUp;
                event.button = MapButton(e.button.button);
                event.position = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                event.kind = InputEventKind::PointerMove;
                event.position = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) continue;
                // A flipped wheel reports its steps with the sign turned; multiplying by -1 turns
                // a flipped -1 back into 1.
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                int mx = 0, my = 0;
                // The position comes from the mouse's current state, in window units like the
                // other mouse events.
                SDL_GetMouseState(&mx, &my);
                event.kind = InputEventKind::Wheel;
                event.wheel = {e.wheel.preciseX * sign, e.wheel.preciseY * sign};
                event.position = toScreen(static_cast<float>(mx), static_cast<float>(my));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                event.kind = e.type == SDL_FINGERDOWN ? InputEventKind::PointerDown
                             : e.type == SDL_FINGERUP ? InputEventKind::PointerUp
                                                      : InputEventKind::PointerMove;
                event.fingerId = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERUP);
                // SDL gives touch positions as fractions of the window: 0.5 across a window 800
                // wide is 400, which then goes through the letterbox like a mouse position.
                event.position = toScreen(e.tfinger.x * static_cast<float>(windowW),
                                          e.tfinger.y * static_cast<float>(windowH));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key's repeats are not filtered out: each arrives as another KeyDown.
                event.kind = e.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp;
                event.key = MapKey(e.key.keysym.sym);
                if (event.key == Key::Other) event.text = SDL_GetKeyName(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                event.kind = InputEventKind::Text;
                event.text = e.text.text;
                break;
            case SDL_WINDOWEVENT:
                if (!WindowEventKind(e.window.event, event.kind)) continue;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                event.kind = e.type == SDL_APP_WILLENTERBACKGROUND ? InputEventKind::AppPause
                                                                   : InputEventKind::AppResume;
                break;
            default:
                continue;
        }
        queue.Push(std::move(event));
    }
}

}  // namespace Stage
