#pragma once
// Small rules both kinds of unit share, and the few places where a unit touches the board.
#include <glm/glm.hpp>

class Block;
class BoardSetup;

namespace units {

constexpr float kFaceEnemyDelay = 0.01f;
inline const glm::vec3 kEnemyFacing{0.0f, 180.0f, 0.0f};
// Where a dropped unit stands on its cell: the match controller's player offset.
inline const glm::vec3 kPlayerOffset{0.55f, 0.0f, 0.6f};
// The largest 32-bit signed integer as a float: hp never climbs above it.
constexpr float kMaxHp = 2147483648.0f;

// The saved tutorial stage, or 0 without a save store.
int StageTutorial();
// hp less the damage, clamped to 0..kMaxHp; a damage that is not a number changes nothing.
float HpAfterHit(float hp, float damage);
// hp ÷ maxHp, 0 for a unit that had no hp to begin with.
float HpShare(float hp, float maxHp);
// One drag step: toward `to` by the fraction clamp(frame time × speed, 0, 1).
glm::vec3 DragStep(glm::vec3 from, glm::vec3 to, float speed);

// The board's own cell at the cell's row and column, or the cell itself without a board or when
// its row and column lie outside the grid.
Block& BoardCell(BoardSetup* board, Block& cell);

}  // namespace units
