/*
 * Keeps SDL's video running, owns a window and turns SDL's event queue into calls on Input,
 * EventSystem and Runtime. Video has to be started before a window is opened, and the window
 * destroyed before video stops. PumpEvents matches text input to what the UI wants, then drains
 * the queue through HandleEvent. Pointer positions pass through ToPixels, so they share the unit
 * of Screen, which is pixels and not SDL's window units.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::sdl {

SdlVideo::SdlVideo() {
    // A click on an unfocused window still counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Fingers arrive as the mouse; the mouse must not come back as fingers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window: SDL video did not start: {0}", SDL_GetError());
        return;
    }
    // Set only once the start succeeded, so the destructor never gives back a subsystem reference
    // that was not taken.
    ok_ = true;
}

SdlVideo::~SdlVideo() {
    if (!ok_) return;
    // SDL counts the users of a subsystem, so this ends video only when nobody else still holds
    // it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last one out also lets SDL release its system connections (the session bus).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Returns null on failure, with the cause logged. Each size that is not positive gets its own
// default: 0 by 800 opens at kDefaultWidth by 800. Sizes are in window units, so a high-DPI
// display may give more pixels.
std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        Log::Error("Window: SDL video is not running");
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width > 0 ? width : kDefaultWidth, height > 0 ? height : kDefaultHeight,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        Log::Error("Window: cannot open a window: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 180, 320);
    // Typing is only wanted while a text field has the focus.
    SDL_StopTextInput();
    // Fills in Screen now, without waiting for a first size event.
    w->UpdateScreenSize();
    return w;
}

SdlWindow::~SdlWindow() {
    // Null when SDL_CreateWindow failed and Open dropped the half-made object.
    if (window_) SDL_DestroyWindow(window_);
}

// Pixels per window unit on each axis: a 400x800 window with 800x1600 pixels gives {2, 2}.
glm::vec2 SdlWindow::PixelScale() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // Avoids a division by zero, and a zero scale that would put every pointer position at the
    // origin.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return {1, 1};
    return {float(pw) / float(w), float(ph) / float(h)};
}

void SdlWindow::UpdateScreenSize() const {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // An empty size is ignored, so Screen keeps its last usable one.
    if (pw > 0 && ph > 0) {
        Screen::width = pw;
        Screen::height = ph;
    }
}

glm::vec2 SdlWindow::ToPixels(int x, int y) const {
    // Asked afresh for each event, so a changed scale applies at once. At 1.5, (100, 40) becomes
    // (150, 60).
    glm::vec2 s = PixelScale();
    return {float(x) * s.x, float(y) * s.y};
}

bool SdlWindow::PumpEvents(Runtime& runtime) {
    bool wantsText = EventSystem::WantsTextInput();
    // SDL is called only when the state differs. A field focused by an event below gets text input
    // on the next pump.
    if (wantsText != bool(SDL_IsTextInputActive())) {
        if (wantsText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, runtime);
    // Nothing here clears quit_, so once false, the result stays false.
    return !quit_;
}

void SdlWindow::HandleEvent(const SDL_Event& e, Runtime& runtime) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                pressed_ = true;
                Input::PushPress(ToPixels(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // After a focus loss has already sent the release, the real button-up finds pressed_
            // false and is dropped, so one press never gives two releases.
            if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                pressed_ = false;
                Input::PushRelease(ToPixels(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Input::PushMove(ToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_TEXTINPUT:
            EventSystem::FeedText(e.text.text);
            break;
        case SDL_KEYDOWN:
            // Only editing keys are handled; characters arrive as SDL_TEXTINPUT.
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    EventSystem::FeedKey(EventSystem::Key::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    EventSystem::FeedKey(EventSystem::Key::Enter);
                    break;
                case SDLK_ESCAPE:
                    EventSystem::FeedKey(EventSystem::Key::Escape);
                    break;
                default:
                    break;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // One resize can raise both events, which is harmless because the size is read
                    // from the window again.
                    UpdateScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    runtime.SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A finger lifted outside the window must not leave the pointer held.
                    if (pressed_) {
                        pressed_ = false;
                        int x = 0, y = 0;
                        // The focus event carries no position, so the release uses the last one
                        // SDL knows.
                        SDL_GetMouseState(&x, &y);
                        Input::PushRelease(ToPixels(x, y));
                    }
                    runtime.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    runtime.SendApplicationPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // Also sent after un-maximising, which never paused.
                    if (minimized_) {
                        minimized_ = false;
                        runtime.SendApplicationPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
