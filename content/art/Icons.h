#pragma once
// Icons drawn from shapes, square, on a transparent background. Glyph icons are white so an
// Image's colour tints them; coin, star, sword and bow carry their own colours.
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace content::art {

// Coin, Play, Gear, Close, Star, Lock, Sword, Bow, SoundOn, SoundOff, Vibrate, and the plain
// Circle and Panel (a rounded square), and WatchAd (a video screen with a play sign).
const std::vector<std::string_view>& IconNames();
class PixelCanvas;

// Draws the icon into a canvas, `size` design units square from `topLeft`. False for an unknown
// name.
bool PaintIcon(PixelCanvas& canvas, std::string_view name, glm::vec2 topLeft, float size);
// Null for an unknown name. `size` is in pixels; the sprite is shown at `size / pixelsPerUnit`.
engine::SpriteRef DrawIcon(std::string_view name, int size = 128, float pixelsPerUnit = 1.0f);
// A white rounded rectangle for panels and buttons of any size: a nine-sliced picture whose
// corners keep `cornerRadius` canvas units (a stretched square would squash them).
engine::SpriteRef DrawPanel(float cornerRadius, float pixelsPerUnit);

}  // namespace content::art
