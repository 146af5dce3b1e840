/*
 * Maps a unit's hp share and side onto the fill and colour of a world bar; without a bar the
 * setters do nothing and FillAmount gives 0.
 */
#include "game/units/CharacterHealBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

void CharacterHealBar::ConfigureTemplate(engine::WorldBar* hpAmount, engine::Color hpEnemy,
                                         engine::Color hpPlayer) {
    imgHpAmount = engine::Handle<engine::WorldBar>(hpAmount);
    sprHpEnemy = hpEnemy;
    sprHpPlayer = hpPlayer;
}

void CharacterHealBar::SetHpBar(float fill) {
    // NaN is tested first because std::clamp would return it unchanged. A fill of 1.3 becomes 1.
    if (engine::WorldBar* bar = imgHpAmount.get())
        bar->fill = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

void CharacterHealBar::ShowHpBar() {
    // Switches the whole object, so the fill and colour are kept while it is hidden.
    gameObject().SetActive(true);
}

void CharacterHealBar::HideHpBar() {
    gameObject().SetActive(false);
}

void CharacterHealBar::ChangeSpriteHp(Team team) {
    if (engine::WorldBar* bar = imgHpAmount.get())
        bar->fillColor = team == Team::TeamA ? sprHpEnemy : sprHpPlayer;
}

float CharacterHealBar::FillAmount() const {
    const engine::WorldBar* bar = imgHpAmount.get();
    return bar ? bar->fill : 0.0f;
}
