/*
 * All builders rest on two primitives: Place puts an element of fixed size at one point of its
 * parent and Cover stretches one over it, and the others add an image, text or button to the
 * object these return.
 */
#include "content/overlays/OverlayWidgets.h"

namespace content::overlays {

using engine::Color;
using engine::GameObject;

engine::RectTransform& Place(const std::string& name, GameObject& parent, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size) {
    auto& rt = *engine::ui::CreateElement(name, &parent).GetComponent<engine::RectTransform>();
    rt.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, a position is an inset from that edge: anchor {1, 1} and
    // position {-40, -40} leave 40 units to the top and to the right.
    rt.pivot = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

engine::RectTransform& Cover(const std::string& name, GameObject& parent) {
    auto& rt = *engine::ui::CreateElement(name, &parent).GetComponent<engine::RectTransform>();
    rt.Stretch();
    return rt;
}

engine::Image& Box(const std::string& name, GameObject& parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, Color color) {
    auto& image =
        Place(name, parent, anchor, position, size).gameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& Backdrop(const std::string& name, GameObject& parent, Color color) {
    auto& image = Cover(name, parent).gameObject().AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = true;
    return image;
}

engine::Text& Label(GameObject& parent, const std::string& text, int fontSize, Color color,
                    engine::TextAnchor alignment, bool bold) {
    // Named after the parent, so "Band" gets a "BandLabel"; two labels under one parent share a
    // name unless the caller renames one.
    auto& label = Cover(parent.name() + "Label", parent).gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.bold = bold;
    label.raycastTarget = false;
    return label;
}

engine::Text& LabelBox(const std::string& name, GameObject& parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, const std::string& text, int fontSize,
                       Color color, bool bold) {
    auto& label =
        Place(name, parent, anchor, position, size).gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.bold = bold;
    label.raycastTarget = false;
    return label;
}

engine::Button& MakeButton(const std::string& name, GameObject& parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, Color color,
                           const std::string& label, std::function<void()> onClick,
                           engine::Object& owner) {
    // Face and button share one object, so a caller can fetch the image from the button and give
    // it a sprite.
    engine::Image& face = Box(name, parent, anchor, position, size, color);
    auto& button = face.gameObject().AddComponent<engine::Button>();
    button.AddListener(std::move(onClick), owner);
    // An empty text creates no label child and leaves just the face.
    if (!label.empty())
        Label(face.gameObject(), label, 44, Color::White(), engine::TextAnchor::MiddleCenter, true);
    return button;
}

}  // namespace content::overlays
