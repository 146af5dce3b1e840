#pragma once
// What the game screen's widgets share: the anchors they are placed by, the coin gold, and the
// icon picture used on buttons and rows.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace content::ui {

inline const glm::vec2 kTopLeft{0.0f, 1.0f};
inline const glm::vec2 kTopRight{1.0f, 1.0f};
inline const glm::vec2 kTop{0.5f, 1.0f};
inline const glm::vec2 kBottom{0.5f, 0.0f};
inline const glm::vec2 kLeft{0.0f, 0.5f};
inline const glm::vec2 kCentre{0.5f, 0.5f};

inline const engine::Color kCoinGold(1.0f, 0.83f, 0.25f, 1.0f);

// A square picture of the art library's icon of that name that takes no clicks.
engine::Image& Icon(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                    glm::vec2 pos, float size, const char* icon,
                    engine::Color tint = engine::Color::White());

}  // namespace content::ui
