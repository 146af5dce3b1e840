#pragma once
// Small builders for the overlays' UI: plain coloured boxes, labels and buttons laid out in
// canvas units of the 1080×1920 reference.
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::overlays {

// An element anchored at one point of its parent (both anchors and the pivot there).
engine::RectTransform& Place(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size);
// An element covering its parent.
engine::RectTransform& Cover(const std::string& name, engine::GameObject& parent);

engine::Image& Box(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, engine::Color color);
// A screen-covering backdrop that takes every press, so nothing below it reacts.
engine::Image& Backdrop(const std::string& name, engine::GameObject& parent, engine::Color color);

// A label filling its parent; it does not take presses.
engine::Text& Label(engine::GameObject& parent, const std::string& text, int fontSize,
                    engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    bool bold = false);
engine::Text& LabelBox(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, const std::string& text, int fontSize,
                       engine::Color color, bool bold = false);

// `owner` releases the listener when it is destroyed.
engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, engine::Color color,
                           const std::string& label, std::function<void()> onClick,
                           engine::Object& owner);

}  // namespace content::overlays
