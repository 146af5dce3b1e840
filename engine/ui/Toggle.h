#pragma once
// An on/off switch; a click flips it. Its graphic (the check mark) is enabled exactly while on.
#include "engine/core/Delegate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    MulticastDelegate<void(bool)> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);

    void OnEnable() override { ShowGraphic(); }
    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) SetIsOn(!isOn_);
    }

private:
    void ShowGraphic();
    Handle<Graphic> graphic_;
    bool isOn_ = true;
};

}  // namespace engine
