#pragma once
#include <functional>

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    MulticastDelegate<void()> onClick;

    void AddListener(std::function<void()> fn) {
        onClick.Add(Delegate<void()>::Lambda(std::move(fn)));
    }
    // Released with the owner, and removable again by it.
    void AddListener(std::function<void()> fn, Object& owner) {
        onClick.Add(Delegate<void()>::Lambda(std::move(fn), owner));
    }
    void RemoveAllListeners() { onClick.Clear(); }

    // Runs the listeners, each behind its own exception boundary, when the button is
    // interactable and active. Returns whether it did.
    bool Click();

    void OnPointerClick(const PointerEventData&) override { Click(); }
};

}  // namespace engine
