#pragma once
// The game window: portrait by default and resizable. It turns the left mouse button (or the
// first finger, which SDL reports as the mouse) into pointer input, follows its size into
// Screen, and forwards focus and minimising to the runtime.
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {
class Runtime;
}

namespace engine::sdl {

class SdlWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Null, with the reason logged, when there is no display.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width = kDefaultWidth,
                                           int height = kDefaultHeight);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every waiting event; false once the window was asked to close.
    bool PumpEvents(Runtime& runtime);
    void HandleEvent(const SDL_Event& event, Runtime& runtime);
    bool quitRequested() const { return quit_; }

    SDL_Window* sdl() const { return window_; }
    // Window points to drawable pixels (they differ on high-density displays).
    glm::vec2 PixelScale() const;
    void UpdateScreenSize() const;

private:
    SdlWindow() = default;
    glm::vec2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    bool quit_ = false;
    bool pressed_ = false;
    bool minimized_ = false;
};

// SDL's video subsystem for as long as it lives.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace engine::sdl
