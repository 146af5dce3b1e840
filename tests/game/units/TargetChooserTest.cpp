/*
 * Checks the search for the nearest target by filling the controller's unit lists by hand and
 * asking the chooser for the entry closest to `self`. The fixture joins one chooser to one
 * controller, so a test only registers units and queries. The team passed in is the searcher's own
 * side: TeamA searches the player list, TeamB and NotInit the enemy list. `self` stands at the
 * origin, so a listed unit's one non-zero coordinate is its distance.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/gameplay/GamePlayController.h"
#include "game/units/TargetChoosingController.h"
#include "tests/game/units/FakeUnit.h"
#include "tests/support/World.h"

using tl::test::FakeUnit;

namespace {

class TargetChooserTest : public ::testing::Test {
protected:
    TargetChooserTest() {
        auto& go = engine::GameObject::Create("GamePlay");
        game = &go.AddComponent<GamePlayController>();
        chooser = &go.AddComponent<TargetChoosingController>();
        chooser->SetGamePlay(game);
        self = &Unit(Team::TeamB, {0, 0, 0});
    }
    // Puts the unit in no list, so the chooser cannot find it until a test adds it; `self` stays
    // unlisted.
    FakeUnit& Unit(Team team, glm::vec3 at) {
        FakeUnit& u = FakeUnit::Make(CharacterRange::Short, 1, 1);
        u.SetTeamOnly(team);
        u.transform().SetPosition(at);
        return u;
    }
    FakeUnit& Enemy(glm::vec3 at) {
        FakeUnit& u = Unit(Team::TeamA, at);
        game->LstCharacterEnemy().push_back(engine::Handle<CharacterBase>(u));
        return u;
    }

    tl::test::World world;
    GamePlayController* game = nullptr;
    TargetChoosingController* chooser = nullptr;
    FakeUnit* self = nullptr;
};

TEST_F(TargetChooserTest, NearestLivingEnemyWithTiesKeepingTheEarlierOne) {
    Enemy({0, 0, 3});
    FakeUnit& first = Enemy({0, 0, 2});
    Enemy({2, 0, 0});  // as near as `first`, but later in the list
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamB), &first);
}

TEST_F(TargetChooserTest, DeadAndDestroyedUnitsAreSkipped) {
    FakeUnit& dead = Enemy({0, 0, 1});
    FakeUnit& destroyed = Enemy({0, 0, 1.5f});
    FakeUnit& alive = Enemy({0, 0, 4});
    world.Step();  // started: Idle
    dead.SetState(CharacterState::Dead);
    engine::Destroy(destroyed.gameObject());
    // The destroyed unit still exists here and, at 1.5, is nearer than `alive` at 4, so distance
    // alone would pick it.
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamB), &alive);
    world.Step();  // freed at the end of the frame: the handle reads null
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamB), &alive);
}

TEST_F(TargetChooserTest, NothingAt999OrBeyond) {
    Enemy({0, 0, 1000});
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamB), nullptr);
    // Exactly 999 is refused too, so the limit is exclusive; 998.5 then passes.
    Enemy({0, 0, 999});
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamB), nullptr);
    FakeUnit& near = Enemy({0, 0, 998.5f});
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamB), &near);
}

TEST_F(TargetChooserTest, TeamPicksTheListSearched) {
    FakeUnit& enemy = Enemy({0, 0, 5});
    // Nearer to `self` than the enemy at 5, so a search of both lists would return it for TeamB.
    FakeUnit& player = Unit(Team::TeamB, {0, 0, 1});
    game->LstCharacterPlayer().push_back(engine::Handle<CharacterBase>(player));
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamA), &player);
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamB), &enemy);
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::NotInit), &enemy);
    game->LstCharacterEnemy().clear();
    EXPECT_EQ(chooser->GetCharacterNearest(self, Team::TeamB), nullptr);
}

}  // namespace
