#pragma once
// The common part of controls: the interactable switch (which enclosing CanvasGroups can also
// turn off) and the colour transition of a target graphic.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Own switch, active and enabled, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    Color CurrentTint() const;

    // The graphic tinted by the state; by default the first graphic on this object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnDisable() override { pressed_ = false; }

private:
    Handle<Graphic> target_;
    bool targetSet_ = false;
    bool pressed_ = false;
};

}  // namespace engine
