#pragma once
// The two small UI helpers the start-up scenes share.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::scenes {

// An element anchored at one point of its parent, centred on it.
inline engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::GameObject& go = engine::ui::CreateElement(name, &parent);
    auto* rt = go.GetComponent<engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

inline engine::Text& AddText(engine::GameObject& go, const std::string& text, int size,
                             engine::Color color, bool bold = false) {
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = engine::TextAnchor::MiddleCenter;
    t.bold = bold;
    return t;
}

}  // namespace content::scenes
