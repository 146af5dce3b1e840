#pragma once
// Every procedural sprite and sound, made once at start-up and shared.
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
    static constexpr int kIconSize = 128;

    // Makes everything the first time; later calls do nothing.
    static void Build();
    static bool built() { return built_; }
    // Null, with an error logged, for a name the library does not have.
    static engine::SpriteRef Sprite(std::string_view name);
    static engine::AudioClipRef Sound(std::string_view name);
    // A white rounded rectangle of that size in pixels, made on first use and kept.
    static engine::SpriteRef Panel(int width, int height, int cornerRadius);

private:
    static inline bool built_ = false;
    static inline std::map<std::string, engine::SpriteRef, std::less<>> sprites_;
    static inline std::map<std::string, engine::AudioClipRef, std::less<>> sounds_;
    static inline std::map<std::tuple<int, int, int>, engine::SpriteRef> panels_;
};

}  // namespace content::art
