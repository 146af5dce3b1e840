#pragma once
// Tweens of UI values on the runtime's tween manager. Each belongs to the component it animates,
// so it dies with that component (or its object) and KillTweens(component) stops it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/tween/TweenRef.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class Image;
class RectTransform;
class Transform;

namespace ui {

TweenRef TweenScale(Transform& t, glm::vec3 end, float duration);
TweenRef TweenLocalPosition(Transform& t, glm::vec3 end, float duration);
TweenRef TweenAnchoredPos(RectTransform& rt, glm::vec2 end, float duration);
TweenRef TweenAnchoredPosX(RectTransform& rt, float end, float duration);
TweenRef TweenAnchoredPosY(RectTransform& rt, float end, float duration);
TweenRef TweenSizeDelta(RectTransform& rt, glm::vec2 end, float duration);
TweenRef TweenAlpha(CanvasGroup& group, float end, float duration);
TweenRef TweenAlpha(Graphic& graphic, float end, float duration);
TweenRef TweenColor(Graphic& graphic, Color end, float duration);
TweenRef TweenFill(Image& image, float end, float duration);
void KillTweens(Component& c);

}  // namespace ui
}  // namespace engine
