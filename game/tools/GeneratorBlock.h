#pragma once
// One cell of the level editor's grid: its model, its label and picture, and the press callback.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"
#include "game/tools/GenerateModel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vex::Level::Generator {

class GeneratorBlock : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Handle<engine::Text> txtInfo;
    engine::Handle<engine::Image> imgAvatar;
    std::function<void(GeneratorBlock&)> pointerEvent;

    void Init(int row, int column);
    // A null picture clears it; level -1 empties the label.
    void SetBlockInfo(int level, int type, engine::SpriteRef avatar);
    const GenerateModel& GetData() const { return _model; }
    std::string ToString() const;

    void OnPointerDown(const engine::PointerEventData& e) override;

    // "lvl {0} - {1}" with the level and "Near" (type 0) or "Far" (any other type).
    static std::string InfoText(int level, int type);

private:
    GenerateModel _model;
};

}  // namespace Vex::Level::Generator
