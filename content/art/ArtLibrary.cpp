#include "content/art/ArtLibrary.h"

#include "engine/core/Log.h"

namespace content::art {

void ArtLibrary::Build() {
    if (built_) return;
    for (std::string_view name : IconNames())
        sprites_[std::string(name)] = DrawIcon(name, kIconSize);
    for (std::string_view name : SoundNames()) {
        Pcm pcm = SynthSound(name);
        sounds_[std::string(name)] =
            engine::AudioClip::Make(std::string(name), std::move(pcm.samples), pcm.sampleRate);
    }
    built_ = true;
}

engine::SpriteRef ArtLibrary::Sprite(std::string_view name) {
    Build();
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    engine::Log::Error("ArtLibrary: no sprite \"{0}\"", name);
    return nullptr;
}

engine::AudioClipRef ArtLibrary::Sound(std::string_view name) {
    Build();
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return it->second;
    engine::Log::Error("ArtLibrary: no sound \"{0}\"", name);
    return nullptr;
}

engine::SpriteRef ArtLibrary::Panel(int width, int height, int cornerRadius) {
    auto key = std::make_tuple(width, height, cornerRadius);
    auto it = panels_.find(key);
    if (it != panels_.end()) return it->second;
    return panels_[key] = DrawPanel(width, height, cornerRadius);
}

}  // namespace content::art
