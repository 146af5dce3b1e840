/*
 * Keeps one grid cell's model and its display in step. Init fixes the row and column and marks the
 * cell empty; SetBlockInfo then changes level, type, label and picture together, leaving the
 * position alone. A press is handed to whatever callback is set in pointerEvent.
 */
#include "game/tools/GeneratorBlock.h"

#include "engine/core/Format.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vex::Level::Generator {

void GeneratorBlock::Init(int row, int column) {
    _model = GenerateModel{row, column, -1, -1};
}

std::string GeneratorBlock::InfoText(int level, int type) {
    // Tested before the type, since an empty cell's type of -1 would otherwise read as "Far".
    if (level == -1) return {};
    return engine::Format("lvl {0} - {1}", level, type == 0 ? "Near" : "Far");
}

void GeneratorBlock::SetBlockInfo(int level, int type, engine::SpriteRef avatar) {
    _model.level = level;
    _model.type = type;
    if (auto* image = imgAvatar.get()) {
        // Without a sprite an image draws a plain rectangle, so an empty cell hides it.
        image->SetEnabled(avatar != nullptr);
        image->sprite = std::move(avatar);
    }
    if (auto* text = txtInfo.get()) text->text = InfoText(level, type);
}

std::string GeneratorBlock::ToString() const {
    return engine::Format("row: {0}, column: {1}", _model.row, _model.column);
}

void GeneratorBlock::OnPointerDown(const engine::PointerEventData&) {
    if (pointerEvent) pointerEvent(*this);
}

}  // namespace Vex::Level::Generator
