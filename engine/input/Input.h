#pragma once
// One pointer snapshot per frame. The window (left mouse button or first finger), tests and the
// bot push raw events; the Input phase turns them into the frame's snapshot. A press and a release
// that arrive between two frames are delivered on consecutive frames, so no tap is lost.
#include <glm/glm.hpp>

#include "engine/core/EngineContext.h"

namespace engine {

struct Screen {
    static inline int& width = engineContext.screen.width;
    static inline int& height = engineContext.screen.height;
};

class Input {
public:
    static const PointerState& pointer() { return state_; }
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && state_.down; }
    static bool GetMouseButton(int button = 0) { return button == 0 && state_.held; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && state_.up; }
    static glm::vec2 mousePosition() { return state_.position; }
    static int touchCount() { return state_.held || state_.up ? 1 : 0; }

    // Feeding.
    static void PushPress(glm::vec2 p) { queue_.push_back({Kind::Press, p}); }
    static void PushMove(glm::vec2 p) { queue_.push_back({Kind::Move, p}); }
    static void PushRelease(glm::vec2 p) { queue_.push_back({Kind::Release, p}); }

    // Called once per frame by the Input phase.
    static void BeginFrame();
    static void Reset();

private:
    using Kind = EngineContext::PointerEvent::Kind;
    using Event = EngineContext::PointerEvent;
    static inline PointerState& state_ = engineContext.pointer.state;
    static inline std::deque<Event>& queue_ = engineContext.pointer.queue;
};

}  // namespace engine
