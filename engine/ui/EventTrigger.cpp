/*
 * Runs an event's listeners, each through SafeCall under one shared label.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/SafeCall.h"

namespace engine {

void EventTrigger::Fire(Event& ev, const PointerEventData& e) {
    ev.InvokeWith([](auto&& f) { SafeCall("EventTrigger", f); }, e);
}

}  // namespace engine
