/*
 * Turns a click into listener calls; a refused click returns false before touching the delegate.
 */
#include "engine/ui/Button.h"

#include "engine/core/SafeCall.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.InvokeWith([](auto&& f) { SafeCall("Button.onClick", f); });
    return true;
}

}  // namespace engine
