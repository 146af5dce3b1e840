#pragma once
// A game scene reduced to what a battle needs, wired by the game's installer: the save store, the
// match controller, targeting, the stats table, the coin rule and the sixteen unit factories of
// one theme. Units are placed by
// hand on the ground plane. Header-only, so the benchmarks can use it too.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/board/BoardContent.h"
#include "content/effects/EffectsContent.h"
#include "content/units/UnitTemplates.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryStore.h"
#include "engine/resources/Resources.h"
#include "game/data/DBController.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/units/CharacterAnimation.h"
#include "game/units/CharacterBase.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TargetChoosingController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/MatchScene.h"
#include "tests/support/TempDir.h"

namespace tl::test {

struct BattleOptions {
    GameTheme theme = GameTheme::Normal;
    // The stats table; the generated one when null.
    std::shared_ptr<const DataAllCharacterScriptTable> stats;
    // The level coin row of level 1 (the save store starts at level 1).
    int64_t levelCoinValue = 300;
    // The board of the game scene, and the camera with the floating texts and board effects.
    bool withBoard = false;
    bool withEffects = false;
    // The shipped level files; without them the match controller's start places no teams, so
    // battles laid out by hand stay as laid out.
    bool shippedLevels = false;
};

// Every unit of either kind with the same stats: hit counts and timings are easy to read.
inline std::shared_ptr<const DataAllCharacterScriptTable> FlatStats(float hp, float damage,
                                                                    float defense = 1.0f) {
    auto table = std::make_shared<DataAllCharacterScriptTable>();
    for (CharacterRange kind : {CharacterRange::Short, CharacterRange::Long})
        for (int level = 1; level <= 8; ++level) {
            DataCharacter row;
            row.typeCharacter = kind;
            row.characterInfo = {level, hp, damage, defense};
            table->data.push_back(row);
        }
    return table;
}

class BattleWorld : public GameWorld {
public:
    using Options = BattleOptions;

    explicit BattleWorld(Options options = Options(), std::shared_ptr<engine::KeyValueStore> store =
                                                          std::make_shared<engine::MemoryStore>())
        : GameWorld(std::move(store)), options_(std::move(options)) {
        if (!options_.shippedLevels) root_.emplace(emptyResources_.Path().string());
        CoinTables::levelCoinData.data = {{1, options_.levelCoinValue, 10}};
        CoinTables::isLoaded = true;
        if (!options_.stats) {
            auto generated = std::make_shared<DataAllCharacterScriptTable>();
            generated->GenerateData();
            options_.stats = generated;
        }
        runtime().RegisterScene("Battle", [this] { Build(); });
        runtime().LoadSceneNow("Battle");
    }

    engine::di::Container& container() {
        return *dynamic_cast<engine::di::Container*>(runtime().injector());
    }
    GamePlayController& gamePlay() { return *gamePlay_; }
    ManagementCharacterInfo& infoManager() { return *info_; }
    // Null without the board.
    BoardSetup* board() {
        return options_.withBoard ? container().TryResolve<BoardSetup>() : nullptr;
    }
    DBController& db() { return *DBController::Instance(); }

    // A unit of that kind and level made by its factory, placed at `position` on `team`'s side
    // and appended to that side's list (TeamA: the enemies).
    CharacterBase& Spawn(CharacterRange kind, int level, Team team, glm::vec3 position) {
        const std::string id =
            engine::Format(kind == CharacterRange::Short ? "ShortLevel{0}" : "LongLevel{0}", level);
        CharacterBase& unit = container().ResolveFactory<CharacterBase>(id).Create();
        unit.transform().SetPosition(position);
        unit.SetTeam(team);
        (team == Team::TeamA ? gamePlay_->LstCharacterEnemy() : gamePlay_->LstCharacterPlayer())
            .push_back(engine::Handle<CharacterBase>(unit));
        return unit;
    }

    // As the match controller places a team: on the cell's position plus the side's offset, an
    // enemy turned toward the player's side. Needs the board.
    CharacterBase& SpawnOnCell(CharacterRange kind, int level, Team team, int row, int col) {
        Block* cell = board() ? board()->GetBlock(row, col) : nullptr;
        const glm::vec3 at = cell ? cell->transform().position() : glm::vec3(0.0f);
        const bool enemy = team == Team::TeamA;
        CharacterBase& unit =
            Spawn(kind, level, team,
                  at + (enemy ? gamePlay_->EnemyOffset() : gamePlay_->OffsetCharacter()));
        if (cell) cell->CharacterBase(&unit);
        if (enemy) unit.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        return unit;
    }

    // What the team bars capture when the battle view opens.
    void CaptureMaxHp() {
        gamePlay_->SetEnemyTotalMaxHp(gamePlay_->GetTotalHpEnemy());
        gamePlay_->SetPlayerTotalMaxHp(gamePlay_->GetTotalHpPlayer());
    }

    static CharacterAnimation* AnimOf(CharacterBase& unit) {
        return dynamic_cast<CharacterAnimation*>(unit.Anim());
    }

private:
    void Build() {
        engine::GameObject::Create("DB").AddComponent<DBController>();
        MatchSceneOptions scene;
        scene.theme = options_.theme;
        scene.stats = options_.stats;
        scene.withBoard = options_.withBoard;
        scene.withCamera = options_.withEffects;
        scene.withEffects = options_.withEffects;
        BuildMatchScene(scene);
        gamePlay_ =
            engine::Handle<GamePlayController>(engine::FindObjectOfType<GamePlayController>());
        info_ = engine::Handle<ManagementCharacterInfo>(
            engine::FindObjectOfType<ManagementCharacterInfo>());
    }

    TempDir emptyResources_;
    std::optional<engine::Resources::RootOverride> root_;
    Options options_;
    engine::Handle<GamePlayController> gamePlay_;
    engine::Handle<ManagementCharacterInfo> info_;
};

}  // namespace tl::test
