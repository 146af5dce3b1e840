#pragma once
// The small bar over a unit: its fill is the unit's hp share, its colour tells the side.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/units/CharacterBase.h"

namespace engine {
class WorldBar;
}

class CharacterHealBar : public engine::Component {
public:
    // What the unit template sets. The world draws bars in flat colours, so the two side
    // "sprites" are the colours of the fill.
    void ConfigureTemplate(engine::WorldBar* hpAmount, engine::Color hpEnemy,
                           engine::Color hpPlayer);

    // Clamped to 0..1; a value that is not a number shows an empty bar.
    void SetHpBar(float fill);
    void ShowHpBar();
    void HideHpBar();
    // The enemy colour for TeamA, the player colour for any other side.
    void ChangeSpriteHp(Team team);

    float FillAmount() const;
    engine::WorldBar* ImgHpAmount() const { return imgHpAmount.get(); }

private:
    engine::Handle<engine::WorldBar> imgHpAmount;
    engine::Color sprHpEnemy{0.9f, 0.2f, 0.2f, 1};
    engine::Color sprHpPlayer{0.25f, 0.8f, 0.3f, 1};
};
