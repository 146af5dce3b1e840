#pragma once
// Pointer events of the UI. A component receives them by implementing one of these interfaces;
// the event goes to the nearest such component on the element under the pointer or above it.
#include <glm/vec2.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // movement since the last event
    Handle<GameObject> hit;         // the raycast target under the pointer
    Handle<GameObject> pressed;     // the element that took the press
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

// Sent to the element that took the press, wherever the release lands.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// Press and release on the same element.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// Starts once the pointer has moved the event system's drag threshold from the press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
