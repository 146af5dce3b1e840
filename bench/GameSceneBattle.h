#pragma once
// A battle on the real game scene, as a player meets it: First-to-game registration, the heads-up
// display, the team bars, the coin texts and the recording audio, the save in the store given.
// The enemy team comes from a level file written for the benchmark into a copy of the shipped
// files, so a full board (15 against 20) can be measured; no shipped level has one.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameSceneWorld.h"
#include "tests/support/TempDir.h"

namespace tl::bench {

using tl::test::GameSceneWorld;

struct BattleSetup {
    int level = 29;                             // the save's level, whose file is replaced
    std::vector<GameSceneWorld::Unit> players;  // rows 4 to 6
    std::vector<GameSceneWorld::Unit> enemies;  // rows 0 to 3; none: the shipped level file
    // From Play to the first measured frame: the heads-up display slides away, units close in.
    float settleSeconds = 1.5f;
};

// Melee and ranged in turn on every cell of rows [firstRow, firstRow + rows), levels from
// `level(i)` for the i-th unit.
template <class Level>
std::vector<GameSceneWorld::Unit> FillRows(int firstRow, int rows, int count, Level level) {
    std::vector<GameSceneWorld::Unit> units;
    for (int i = 0; i < std::min(count, rows * 5); ++i)
        units.push_back({firstRow + i / 5, i % 5, level(i), i % 2});
    return units;
}

// Every cell of both sides full: the player's units of every level from 8 down to 1 and round
// again, against 20 enemies of level 8. The sides walk for about a second, trade the first
// volley and blows, and the player's side falls in about three more.
inline BattleSetup FullBoardAtLevel8() {
    BattleSetup s;
    s.settleSeconds = 0.75f;
    s.players = FillRows(4, 3, 15, [](int i) { return 8 - i % 8; });
    s.enemies = FillRows(0, 4, 20, [](int) { return 8; });
    return s;
}

// The shipped files with the setup's level file replaced; the resources' root while it lives.
class LevelFiles {
public:
    explicit LevelFiles(const BattleSetup& setup) {
        namespace fs = std::filesystem;
        previous_ = engine::Resources::Root();
        for (const fs::directory_entry& e : fs::directory_iterator(previous_))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / e.path().filename().string());
        std::string text = "{\"data\":[";
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                int level = -1, type = -1;
                for (const GameSceneWorld::Unit& u : setup.enemies)
                    if (u.row == row && u.col == col) {
                        level = u.level;
                        type = u.type;
                    }
                if (row || col) text += ",";
                text += engine::Format("{{\"row\":{0},\"column\":{1},\"level\":{2},\"type\":{3}}}",
                                       row, col, level, type);
            }
        text += "]}";
        dir_.Write(engine::Format("lvl_{0}.json", setup.level), text);
        root_.emplace(dir_.Path().string());
    }
    LevelFiles(const LevelFiles&) = delete;
    LevelFiles& operator=(const LevelFiles&) = delete;

private:
    tl::test::TempDir dir_;
    std::string previous_;
    std::optional<engine::Resources::RootOverride> root_;
};

// The save at the setup's level with the player's board, a fresh match, Play pressed through
// the pointer; returns once the heads-up display has slid away and the units close in. False
// when the battle did not start.
inline bool StartBattle(GameSceneWorld& w, const BattleSetup& setup) {
    engine::Random::InitState(1);  // every run the same battle
    w.Load(0.1f);
    w.db().LEVEL(setup.level);
    w.db().LEVEL_TAKE_CHAR(setup.level + 1);  // no free unit's popup in the way
    w.StartWithBoard(setup.players);
    const glm::vec2 play =
        w.ui().BtnPlay()->GetComponent<engine::RectTransform>()->ScreenRect().center();
    engine::Input::PushPress(play);
    engine::Input::PushRelease(play);
    w.Step(2);
    w.StepSeconds(setup.settleSeconds);
    return w.game().State() == GameState::Play && !w.game().IsMatchOver();
}

}  // namespace tl::bench
