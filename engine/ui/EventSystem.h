#pragma once
// Turns the frame's pointer snapshot into UI events. A press goes to the topmost raycast target
// under the pointer; the nearest handler on it or above it receives the event. A click needs the
// press and the release on the same handler. Typed text goes to the focused InputField.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class InputField;
class Runtime;

class EventSystem : public Component {
public:
    enum class Key { Backspace, Enter, Escape };

    // Screen pixels the pointer must move from the press before a drag begins.
    float dragThreshold = 10.0f;

    static EventSystem* current() { return current_.get(); }
    // Whether a raycast target lies under the pointer (or a point): world input ignores those.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(glm::vec2 screenPoint);

    // Keyboard feed from the window; applied to the focused field in the next UI phase.
    static void FeedText(std::string_view utf8);
    static void FeedKey(Key key);
    // True while a field has the focus (the window turns its text input on).
    static bool WantsTextInput();

    InputField* focusedInput() const { return focused_.get(); }
    // The element that took the current press, or null.
    GameObject* pressedObject() const { return data_.pressed.get(); }

    // One frame of pointer and keyboard events (the UI phase calls it).
    void Process(const PointerState& pointer);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InputField;
    friend EventSystem& InstallEventSystem(Runtime& rt);
    struct Typed {
        bool isKey;
        Key key;
        std::string text;
    };

    void Press(Runtime& rt, glm::vec2 at);
    void Move(glm::vec2 at);
    void Release(Runtime& rt, glm::vec2 at);
    void ApplyTyping();
    void SetFocus(InputField* field);
    void EndPress();

    static inline Handle<EventSystem> current_;
    int systemId_ = 0;
    PointerEventData data_;
    bool pressing_ = false;
    bool clickEligible_ = false;
    Handle<Component> downTarget_, upTarget_, clickTarget_, dragTarget_;
    Handle<InputField> focused_;
    std::vector<Typed> typed_;
};

namespace ui {
// Adds the event system (a persistent object) and its UI-phase step to the runtime, once.
EventSystem& Install(Runtime& rt);
}  // namespace ui

}  // namespace engine
