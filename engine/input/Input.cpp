#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
    state_.down = false;
    state_.up = false;
    // Apply moves freely, but at most one press or one release per frame.
    while (!queue_.empty()) {
        Event e = queue_.front();
        if (e.kind == Kind::Move) {
            state_.position = e.position;
            queue_.pop_front();
            continue;
        }
        if (e.kind == Kind::Press) {
            if (state_.held) {  // already down: treat as a move
                state_.position = e.position;
                queue_.pop_front();
                continue;
            }
            state_.down = state_.held = true;
            state_.position = e.position;
            queue_.pop_front();
            break;
        }
        if (!state_.held) {  // release with nothing pressed
            queue_.pop_front();
            continue;
        }
        state_.up = true;
        state_.held = false;
        state_.position = e.position;
        queue_.pop_front();
        break;
    }
}

void Input::Reset() {
    engineContext.pointer = {};
}

}  // namespace engine
