#pragma once
// One button of a spawner panel: labelled "Level {0}", it passes its level to the panel.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CharacterSpawnerButton : public engine::Component {
public:
    // What the scene sets.
    void ConfigureScene(engine::Button* button, engine::Text* label);

    // Replaces the listener of an earlier Init, so one press calls back once.
    void Init(int level, std::function<void(int)> callback);

    engine::Button* Btn() const { return btn.get(); }
    engine::Text* Label() const { return text.get(); }

private:
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Text> text;
};
