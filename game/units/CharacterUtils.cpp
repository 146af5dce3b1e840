/*
 * Gives units their hp arithmetic, drag easing and guarded access to the save store and board,
 * with fallbacks for absent objects.
 */
#include "game/units/CharacterUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"

namespace units {

int StageTutorial() {
    DBController* db = DBController::Instance();
    return db ? db->STAGE_TUTORIAL() : 0;
}

float HpAfterHit(float hp, float damage) {
    // A NaN hp would fail ApplyHit's `hp > 0` test and kill the unit.
    if (std::isnan(damage)) return hp;
    return std::clamp(hp - damage, 0.0f, kMaxHp);
}

float HpShare(float hp, float maxHp) {
    return maxHp > 0.0f ? hp / maxHp : 0.0f;
}

glm::vec3 DragStep(glm::vec3 from, glm::vec3 to, float speed) {
    // At 0.02 s and speed 10, t is 0.2, so a drag from 1 to 6 reaches 2. The cap at 1 prevents
    // overshoot on a long frame.
    float t = std::clamp(engine::Time::deltaTime * speed, 0.0f, 1.0f);
    if (std::isnan(t)) t = 0.0f;
    return from + (to - from) * t;
}

Block& BoardCell(BoardSetup* board, Block& cell) {
    if (!board) return cell;
    Block* own = board->GetBlock(cell.Row(), cell.Col());
    return own ? *own : cell;
}

}  // namespace units
