#pragma once
// Icons drawn from shapes, square, on a transparent background. Glyph icons are white so an
// Image's colour tints them; coin, star, sword and bow carry their own colours.
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace content::art {

// Coin, Play, Gear, Close, Star, Lock, Sword, Bow, SoundOn, SoundOff, Vibrate, and the plain
// Circle and Panel (a rounded square).
const std::vector<std::string_view>& IconNames();
// Null for an unknown name.
engine::SpriteRef DrawIcon(std::string_view name, int size = 128);
// A white rounded rectangle of exactly that many pixels, for panels and buttons that must keep
// round corners at any aspect (a stretched square would squash them).
engine::SpriteRef DrawPanel(int width, int height, int cornerRadius);

}  // namespace content::art
