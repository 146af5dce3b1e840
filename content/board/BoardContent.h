#pragma once
// The board of the game scene as an editor would hold it: the cell template, the board object
// with its two reference points, and the camera with its setup and battle views.
//
// Cells are 1.1 × 1.1. A cell's object sits at its outline's corner (0, 0, 0); its centre is at
// (0.55, 0, 0.55) from there. The match controller adds (0.55, 0, 0.6) to a cell's position for a
// player unit and (0.55, 0, 0.5) for an enemy unit, which face each other; a unit whose body sits
// kUnitBodyBack behind its own position therefore stands on the cell centre on either side.
#include <glm/glm.hpp>

#include "engine/core/Scene.h"

namespace engine {
class GameObject;
}

class BoardSetup;
class CameraController;

namespace content::board {

constexpr float kCellSize = 1.1f;
// Along the unit's own -z: 0.05 closer to its own side than its transform.
constexpr float kUnitBodyBack = 0.05f;
// The layer of the cells' colliders, which the input's downward rays look for.
constexpr const char* kBlockLayer = "Block";

struct BoardLayout {
    // Of the board object, in the world; the board is centred on the world origin.
    glm::vec3 position{-2.75f, 0.0f, -4.95f};
    // Local positions of the two reference points, opposite corners of the board rectangle.
    glm::vec3 point1{0.0f, 0.0f, 0.0f};
    glm::vec3 point2{5.5f, 0.0f, 7.7f};
};

struct CameraPose {
    glm::vec3 position;
    glm::vec3 euler;  // degrees
};
// Steep over the whole board, leaving room for the controls above and below it.
constexpr CameraPose kSetupView{{0.0f, 12.3f, -8.28f}, {58.0f, 0.0f, 0.0f}};
// Lower and closer, so the clash in the middle of the board fills the screen.
constexpr CameraPose kBattleView{{0.0f, 9.55f, -9.35f}, {45.0f, 0.0f, 0.0f}};

// Names the cell layer (idempotent); the scene calls it before building the board.
int BlockLayer();

// A cell: corner points, a closed outline in local space, a floor quad and a thin box collider
// on the cell layer.
engine::TemplateRef CellTemplate();

// The board object with its reference points, a ground under the whole board (the enemy's
// cells draw nothing) and a BoardSetup that builds the grid when it wakes.
BoardSetup& BuildBoard(const BoardLayout& layout = {}, engine::GameObject* parent = nullptr);

// The main camera (tagged "MainCamera") at the setup view, the two view points and the
// CameraController that moves between them.
CameraController& BuildCameraRig(engine::GameObject* parent = nullptr);

}  // namespace content::board
