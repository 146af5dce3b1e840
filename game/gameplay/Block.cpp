/*
 * Fits a board cell to its size, switches its look and tracks its occupant. SetUpBlock records the
 * template's floor colour and outline width the first time, and SetLook later marks the cell or
 * returns it to those values. The occupant is held by handle, so a destroyed unit leaves the cell
 * empty without a call to it.
 */
#include "game/gameplay/Block.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/gameplay/EventBus.h"
#include "game/units/CharacterBase.h"

namespace {
constexpr size_t kCorners = 4;
// Thick enough for the input's downward rays to find it, thin enough to lie on the board.
constexpr float kColliderDepth = 0.05f;
}  // namespace

void Block::ConfigureTemplate(std::vector<engine::Transform*> corners,
                              engine::LineRenderer* outline) {
    lstTransPoint.clear();
    for (engine::Transform* corner : corners)
        lstTransPoint.push_back(engine::Handle<engine::Transform>(corner));
    lrdLineBlock = engine::Handle<engine::LineRenderer>(outline);
}

void Block::SetUpBlock(float width, float height, int row, int col) {
    this->row = row;
    this->col = col;

    // Corners run around the rectangle from the local origin's neighbour: for width 2 and height 3
    // they are (2,0,0), (0,0,0), (0,0,3), (2,0,3).
    const glm::vec3 points[kCorners] = {
        {width, 0, 0}, {0, 0, 0}, {0, 0, height}, {width, 0, height}};
    bool cornersOk = lstTransPoint.size() >= kCorners;
    // Stops at the first dead handle. A bad template skips only the corners and outline; the
    // collider and floor are still fitted.
    for (size_t i = 0; cornersOk && i < kCorners; ++i) cornersOk = bool(lstTransPoint[i]);
    if (!cornersOk) {
        engine::Log::Error("Block [{0}, {1}]: the cell template needs four corner points", row,
                           col);
    } else {
        for (size_t i = 0; i < kCorners; ++i) lstTransPoint[i]->SetLocalPosition(points[i]);
        if (engine::LineRenderer* line = lrdLineBlock.get()) {
            line->SetPositionCount(int(kCorners));
            for (size_t i = 0; i < kCorners; ++i)
                line->SetPosition(int(i), lstTransPoint[i]->localPosition());
        }
    }

    const glm::vec3 centre{width * 0.5f, 0, height * 0.5f};
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        box->center = centre;
        box->size = {width, kColliderDepth, height};
    }
    if (auto* floor = GetComponent<engine::ShapeRenderer>()) {
        floor->offset = centre;
        floor->size = {width, 0, height};
        // Taken once only: a second set-up while the cell is marked would otherwise record the
        // marked colour and doubled width as the resting look.
        if (!restingFloorKept) {
            restingFloor = floor->color;
            restingLineWidth = lrdLineBlock ? lrdLineBlock->startWidth : 0.0f;
            restingFloorKept = true;
        }
    }

    // Must come after the resting values are recorded, since SetLook restores from them.
    NormalLight();
}

// The layer decides whether the cell counts as marked, and it is compared by text, not by pointer.
// Without recorded resting values the floor colour and line width stay untouched.
void Block::SetLook(const char* layer, float r, float g, float b) {
    // A marked cell is filled in its colour and outlined twice as wide: the whole cell shows
    // around a unit held over it, and neighbours' outlines do not hide its edges.
    const bool marked = layer != std::string_view(kNormalLightLayer);
    // Each channel is lifted towards white: green (0, 1, 0) becomes (0.4, 1, 0.4) at 0.8 opacity.
    if (auto* floor = GetComponent<engine::ShapeRenderer>(); floor && restingFloorKept)
        floor->color = marked
                           ? engine::Color(0.4f + 0.6f * r, 0.4f + 0.6f * g, 0.4f + 0.6f * b, 0.8f)
                           : restingFloor;
    engine::LineRenderer* line = lrdLineBlock.get();
    if (!line) return;
    line->sortingLayerName = layer;
    line->startColor = engine::Color(r, g, b, 1);
    line->endColor = engine::Color(r, g, b, 1);
    if (restingFloorKept) {
        // Computed from the resting width, not the current one, so marking twice does not widen
        // the line again.
        line->startWidth = marked ? restingLineWidth * 2.0f : restingLineWidth;
        line->endWidth = line->startWidth;
    }
}

void Block::NormalLight(const std::any&) {
    SetLook(kNormalLightLayer, 1, 1, 1);
}

void Block::HightLightBlock() {
    SetLook(kHightLightLayer, 0, 1, 0);
}

void Block::DebugDataLight() {
    SetLook(kHightLightLayer, 1, 0, 0);
}

void Block::RemoveCharOnBlock() {
    // Drops the reference only; the unit's object is not destroyed.
    _characterBase.reset();
}

::CharacterBase* Block::CharacterBase() const {
    return _characterBase.alive() ? _characterBase.get() : nullptr;
}

void Block::CharacterBase(::CharacterBase* unit) {
    _characterBase = engine::Handle<::CharacterBase>(unit);
}

bool Block::IsFill() const {
    return _characterBase.alive();
}

void Block::OnEnable() {
    EventBus::AddListener(GameEvent::NormalLight, this, &Block::NormalLight);
}

void Block::OnDisable() {
    // Must name the same event, object and method as OnEnable, so that a disabled cell no longer
    // gets the reset.
    EventBus::RemoveListener(GameEvent::NormalLight, this, &Block::NormalLight);
}
