#pragma once
// The engine's process-wide state in one place: the current runtime, the frame clock, the
// pointer, the screen size, the render quality, the application's frame cap, the audio backend,
// the layer names and the predicate a routine's wait is parked in. The static facades
// (Runtime::Current, Time, Input, Screen, QualitySettings, Application, Audio, Layers) read and
// write it; each new runtime resets
// it whole, so a fixture needs no reset of its own.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

class Runtime;
class AudioBackend;

struct PointerState {
    bool down = false;         // pressed this frame
    bool held = false;         // pressed now (also true on the down frame)
    bool up = false;           // released this frame
    glm::vec2 position{0.0f};  // screen pixels, origin top-left
};

struct EngineContext {
    struct Clock {
        // Double: a float clock stops for good at 2^18 s (about 73 hours), where a 1/64 s step
        // is half its spacing and rounds away, and every delayed call waits for ever.
        double time = 0;  // scaled seconds since start
        float deltaTime = 0;
        double unscaledTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        std::int64_t frameCount = 0;
        double realtimeSinceStartup = 0;
    };
    struct PointerEvent {
        enum class Kind { Press, Move, Release } kind;
        glm::vec2 position;
    };
    struct Pointer {
        PointerState state;
        std::deque<PointerEvent> queue;  // raw events not yet taken into a frame
    };
    struct Display {
        int width = 540;
        int height = 960;
    };

    Runtime* runtime = nullptr;  // the current one, which the static facades act on
    Clock clock;
    Pointer pointer;
    Display screen;
    int qualityLevel = 2;
    int targetFrameRate = -1;  // the windowed loop's cap; 0 or less means its default
    std::array<std::string, 32> layerNames{"Default"};  // only layer 0 is named at start
    std::shared_ptr<AudioBackend> audio;                // null: a silent one is made on first use
    std::function<bool()> parkedPredicate;

    // Back to the state of a fresh process.
    void Reset() { *this = EngineContext{}; }
};

// The one context of the process. The facades bind references to its members, which needs only
// its address, so they are valid before any other static initialiser runs.
inline EngineContext engineContext;

}  // namespace engine
