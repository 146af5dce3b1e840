/*
 * Works out whether a control reacts and which tint its state gives. The pointer handlers record
 * the press and CurrentTint reads it, with the disabled colour winning over the pressed one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Graphic* Selectable::targetGraphic() const {
    // The flag tells a target set to null from one that was never set: only the latter falls back
    // to this object's own graphic.
    if (targetSet_) return target_.get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = Handle<Graphic>(g);
    targetSet_ = true;
    if (g && &g->gameObject() != &gameObject()) g->tintSource_ = Handle<Selectable>(this);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Clears even when not interactable, since the control may have been switched off during the
    // press.
    pressed_ = false;
}

}  // namespace engine
