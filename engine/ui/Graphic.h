#pragma once
// What the UI draws and hit-tests: an Image or a Text with a colour.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Selectable;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether a press on it counts (and stops at it); transparent graphics still count.
    bool raycastTarget = true;

    // The colour of the control's state (normal, pressed, disabled) when a Selectable uses
    // this graphic for its transition; white otherwise.
    Color tint() const;

private:
    friend class Selectable;
    Handle<Selectable> tintSource_;  // a Selectable elsewhere that targets this graphic
};

}  // namespace engine
