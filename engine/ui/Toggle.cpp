/*
 * Keeps a switch's state and the enabled flag of its graphic in step, and tells listeners only
 * when SetIsOn really changes the value.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SafeCall.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic change first, so a listener that reads isOn() sees the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.InvokeWith([](auto&& f) { SafeCall("Toggle.onValueChanged", f); }, on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Handle<Graphic>(g);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get(); g && !g->IsDestroyed()) g->SetEnabled(isOn_);
}

}  // namespace engine
