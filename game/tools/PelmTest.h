#pragma once
// A scratch check that logs the first cell of a board and its JSON form.
#include "engine/core/Component.h"
#include "game/data/DBBoard.h"

class PelmTest : public engine::Component {
public:
    DBBoard board;

    void Start() override;
};
