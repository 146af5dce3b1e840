#pragma once
// One cell of the board: its row and column, the unit standing on it, and its outline in one of
// three looks. Cells of the player's rows listen to the hub's NormalLight reset while enabled.
#include <any>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class CharacterBase;

class Block : public engine::Component {
public:
    // Draw-order layers of the outline.
    static constexpr const char* kNormalLightLayer = "NormalLight";
    static constexpr const char* kHightLightLayer = "HightLight";

    // What the cell template sets: the four corner points (children of the cell) and the outline.
    void ConfigureTemplate(std::vector<engine::Transform*> corners, engine::LineRenderer* outline);

    // Places the corners and the outline for a cell of that size, then the resting look. The
    // template's collider and floor quad, when it has them, are fitted to the same rectangle.
    void SetUpBlock(float width, float height, int row, int col);

    // The payload of the hub's event is ignored.
    void NormalLight(const std::any& payload = {});
    void HightLightBlock();
    void DebugDataLight();

    // Only the cell in memory; the saved board is left alone.
    void RemoveCharOnBlock();

    int Row() const { return row; }
    int Col() const { return col; }
    // The occupant, or null once it has been destroyed.
    ::CharacterBase* CharacterBase() const;
    void CharacterBase(::CharacterBase* unit);
    bool IsFill() const;

    engine::LineRenderer* LrdLineBlock() const { return lrdLineBlock.get(); }
    const std::vector<engine::Handle<engine::Transform>>& LstTransPoint() const {
        return lstTransPoint;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLook(const char* layer, float r, float g, float b);

    std::vector<engine::Handle<engine::Transform>> lstTransPoint;
    // The template's floor colour and outline width, to come back to from a marked look.
    engine::Color restingFloor;
    float restingLineWidth = 0.0f;
    bool restingFloorKept = false;
    engine::Handle<engine::LineRenderer> lrdLineBlock;
    int row = 0;
    int col = 0;
    engine::Handle<::CharacterBase> _characterBase;
};
