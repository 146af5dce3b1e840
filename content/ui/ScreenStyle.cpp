/*
 * Builds a square tinted box and gives it the art library's sprite, requested at the box's own
 * size and kept in proportion, with raycasts off so a press passes through.
 */
#include "content/ui/ScreenStyle.h"

#include "content/art/ArtLibrary.h"
#include "content/overlays/OverlayWidgets.h"
#include "engine/ui/Image.h"

namespace content::ui {

engine::Image& Icon(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                    glm::vec2 pos, float size, const char* icon, engine::Color tint) {
    engine::Image& image = overlays::Box(name, parent, anchor, pos, {size, size}, tint);
    image.sprite = art::ArtLibrary::Sprite(icon, size);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace content::ui
