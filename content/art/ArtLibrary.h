#pragma once
// Every procedural sprite and sound, each made once per process on first use and shared.
// Pictures are drawn at the size they are shown: canvas units times `PixelsPerUnit()`.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "content/art/Icons.h"
#include "content/art/Sounds.h"
#include "engine/audio/AudioClip.h"

namespace content::art {

class ArtLibrary {
public:
    // The canvas size an icon is drawn for unless a caller shows it bigger.
    static constexpr int kIconSize = 128;

    // Makes every icon and sound now, so a scene can pay for them up front.
    static void Build();
    static bool built() { return built_; }
    // Null, with an error logged, for a name the library does not have. `shownSize` is the
    // largest side, in canvas units, the caller shows the icon at.
    static engine::SpriteRef Sprite(std::string_view name, float shownSize = kIconSize);
    static engine::AudioClipRef Sound(std::string_view name);
    // A white rounded rectangle for an image of that canvas size: a small nine-sliced picture
    // whose corners keep their radius at any size and aspect. One picture per radius.
    static engine::SpriteRef Panel(int width, int height, int cornerRadius);

    // Pixels per canvas unit at which art is drawn: how the game's canvases scale the
    // 1080×1920 reference to the screen, taken when the first picture is made so that all the
    // pictures of a run agree.
    static float PixelsPerUnit();
    // Pixels for a length in canvas units, at least one.
    static int Pixels(float canvasUnits);

private:
    static inline bool built_ = false;
    static inline float pixelsPerUnit_ = 0;
    static inline std::map<std::pair<std::string, int>, engine::SpriteRef, std::less<>> sprites_;
    static inline std::map<std::string, engine::AudioClipRef, std::less<>> sounds_;
    static inline std::map<int, engine::SpriteRef> panels_;
};

}  // namespace content::art
