#pragma once
// The two team bars of the battle display. Each time the display's object becomes active it takes
// both teams' hp as the maxima of this battle and hands them to the match controller.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/units/CharacterBase.h"

class GamePlayController;
class HealSlideBar;

class TotalHealBar : public engine::Component {
public:
    void Inject(engine::di::Resolver& resolver) override;
    void ConfigureScene(HealSlideBar* enemyBar, HealSlideBar* playerBar);
    // For scenes and tests built without a container.
    void SetGamePlay(GamePlayController* controller);

    void Show();
    void Hide();
    void UpdateHpBarForEnemy();
    void UpdateHpBarForPlayer();
    // The percent of the player's bar lost for TeamB, of the enemy's for any other side.
    float GetFillAmountOf(Team team) const;

    float MaxHpEnemy() const { return maxHpEnemy; }
    float MaxHpPlayer() const { return maxHpPlayer; }
    // hp ÷ max, or 0 when max is not above 0 or the share is not finite.
    static float Share(float hp, float max);

protected:
    void OnEnable() override;

private:
    engine::Handle<HealSlideBar> enemyHealBar;
    engine::Handle<HealSlideBar> playerHealBar;
    engine::Handle<GamePlayController> gamePlay;
    float maxHpEnemy = 0;
    float maxHpPlayer = 0;
};
