/*
 * Finds the Selectable that colours this graphic, first on its own object, then through the stored
 * handle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

Color Graphic::tint() const {
    for (auto* s : gameObject().GetComponents<Selectable>())
        if (s->targetGraphic() == this) return s->CurrentTint();
    // The control may have switched to another graphic since.
    if (tintSource_.alive() && tintSource_->targetGraphic() == this)
        return tintSource_->CurrentTint();
    return Color::White();
}

}  // namespace engine
