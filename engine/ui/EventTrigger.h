/*
 * Each handler override passes its event data to the matching public delegate through Fire, so
 * listeners can be attached from outside.
 */
#pragma once
// Pointer events as multicast listeners, for elements that need no class of their own.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Implementing all four interfaces makes this the nearest handler for every pointer event, so
// handlers on ancestors get none of them, even where a delegate here is empty. Being both drag and
// click target, it can still be clicked after a drag.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
public:
    using Event = MulticastDelegate<void(const PointerEventData&)>;
    Event onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const PointerEventData& e) override { Fire(onPointerDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Fire(onPointerUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Fire(onPointerClick, e); }
    void OnBeginDrag(const PointerEventData& e) override { Fire(onBeginDrag, e); }
    void OnDrag(const PointerEventData& e) override { Fire(onDrag, e); }
    void OnEndDrag(const PointerEventData& e) override { Fire(onEndDrag, e); }

private:
    static void Fire(Event& ev, const PointerEventData& e);
};

}  // namespace engine
