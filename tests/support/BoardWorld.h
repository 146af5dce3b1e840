#pragma once
// A game world with the save store awake and, on request, the board of the game scene.
#include <memory>

#include "content/board/BoardContent.h"
#include "engine/core/GameObject.h"
#include "engine/io/MemoryStore.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "tests/support/GameWorld.h"

namespace tl::test {

class BoardWorld : public GameWorld {
public:
    explicit BoardWorld(
        std::shared_ptr<engine::KeyValueStore> s = std::make_shared<engine::MemoryStore>())
        : GameWorld(std::move(s)) {
        engine::GameObject::Create("DBController").AddComponent<DBController>();
    }

    DBController& db() { return *DBController::Instance(); }
    DBBoard& savedBoard() { return *db().DATA_BOARD(); }

    BoardSetup& Board(const content::board::BoardLayout& layout = {}) {
        return content::board::BuildBoard(layout);
    }
};

}  // namespace tl::test
