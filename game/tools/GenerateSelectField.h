#pragma once
// One palette entry of the level editor: a button with the unit's picture and label, and a
// frame shown while it is the selected entry.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/tools/GenerateModel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vex::Level::Generator {

class GenerateSelectField : public engine::Component {
public:
    using Callback = std::function<void(GenerateSelectField&)>;

    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::Button> btnSelect;
    engine::Handle<engine::Text> txtInfo;
    engine::Handle<engine::GameObject> gobjSelectBox;
    GenerateModel model;
    engine::SpriteRef avatarSprite;

    // A null picture keeps the template's.
    void Init(const GenerateModel& info, engine::SpriteRef avatar, Callback callback);
    void Select(const Callback& callback);
    void Deselect();

    const GenerateModel& GetInfo() const { return model; }
    const engine::SpriteRef& GetAvatar() const { return avatarSprite; }

    // "Lvl {0} - {1}" with the level and "Near" (type 0) or "Far" (any other type).
    static std::string InfoText(int level, int type);
};

}  // namespace Vex::Level::Generator
