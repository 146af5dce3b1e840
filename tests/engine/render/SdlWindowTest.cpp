// The window's event mapping, on SDL's offscreen video driver: no display needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Both callbacks go into one list, so a test can check how focus and pause calls interleave as
// well as how many came.
struct FocusLog : Component {
    std::vector<std::string> calls;
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// For a size change `a` and `b` are the new width and height; the other events sent here leave
// them at 0.
SDL_Event WindowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this hint when its video subsystem starts, so it has to be set before the
        // SdlVideo is made.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        video = std::make_unique<sdl::SdlVideo>();
        // A skip leaves SetUp here with `window` and `log` still null. TearDown runs all the same,
        // and resetting an empty pointer does nothing.
        if (!video->ok()) GTEST_SKIP() << "no offscreen video driver";
        window = sdl::SdlWindow::Open("test");
        ASSERT_TRUE(window);
        log = &GameObject::Create("log").AddComponent<FocusLog>();
    }
    void TearDown() override {
        // An SDL window must be destroyed while the video subsystem is still up, so the order of
        // these two matters.
        window.reset();
        video.reset();
    }
    // Hands the event straight to the handler, past SDL's queue, so nothing the driver posts can
    // slip in between two sent events.
    void Send(const SDL_Event& e) { window->HandleEvent(e, world.runtime()); }

    tl::test::World world;
    std::unique_ptr<sdl::SdlVideo> video;
    std::unique_ptr<sdl::SdlWindow> window;
    FocusLog* log = nullptr;
};

}  // namespace

TEST_F(SdlWindowTest, OpensPortraitAndSetsTheScreen) {
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(Screen::height, 960);
    // The real window and the event get the same size, so the two agree wherever the handler takes
    // it from.
    SDL_SetWindowSize(window->sdl(), 600, 800);
    Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 800));
    EXPECT_EQ(Screen::width, 600);
    EXPECT_EQ(Screen::height, 800);
}

TEST_F(SdlWindowTest, LeftButtonIsTheFingerOtherButtonsAreIgnored) {
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 110;
    move.motion.y = 220;
    Send(move);
    Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 240));
    // All events arrive before the first frame, yet press and release show up one frame apart. The
    // first frame has the press at 100,200, untouched by the later move, and the second has the
    // release at 120,240.
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointer().down);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointer().up);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(120, 240));
    // A release with nothing pressed (the press began outside the window) is no tap.
    Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1));
    Input::BeginFrame();
    EXPECT_FALSE(Input::pointer().up);
}

TEST_F(SdlWindowTest, FocusAndMinimisingReachTheGame) {
    // No button-up follows in this test, so the release seen at the end can only come from the
    // lost focus.
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));  // not minimised: no resume
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(log->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // Losing the focus mid-press lets go of the pointer.
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointer().down);
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointer().up);
}

TEST_F(SdlWindowTest, CloseAsksToQuit) {
    EXPECT_TRUE(window->PumpEvents(world.runtime()));
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(window->quitRequested());
    // The close event only raises the request; PumpEvents reports it by returning false, where it
    // returned true before.
    EXPECT_FALSE(window->PumpEvents(world.runtime()));
}
