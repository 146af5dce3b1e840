/*
 * Paints a unit's body in its side's colour and draws a rim sized by the outline width. LateUpdate
 * watches the owner's team and repaints only on a change, while the rim is rebuilt by Configure,
 * Awake and each write of the width.
 */
#include "game/units/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "game/units/CharacterBase.h"

void CharacterSkin::Configure(engine::ShapeRenderer* body, engine::ShapeRenderer* outline,
                              Palette palette) {
    body_ = engine::Handle<engine::ShapeRenderer>(body);
    outline_ = engine::Handle<engine::ShapeRenderer>(outline);
    palette_ = palette;
    // Matches no Team value, so the next LateUpdate repaints with the new palette, even for
    // NotInit, which is 0.
    shownTeam_ = -1;
    ApplyOutline();
}

void CharacterSkin::Awake() {
    owner_ = engine::Handle<CharacterBase>(gameObject().GetComponentInParent<CharacterBase>());
    ApplyOutline();
}

void CharacterSkin::SetFloat(std::string_view name, float value) {
    // The map compares with std::less<>, so this lookup needs no temporary string; one is built
    // only for a new name.
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
    if (name == kOutlineWidth) ApplyOutline();
}

float CharacterSkin::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void CharacterSkin::ApplyOutline() {
    engine::ShapeRenderer* rim = outline_.get();
    engine::ShapeRenderer* body = body_.get();
    if (!rim) return;
    const float width = GetFloat(kOutlineWidth);
    rim->visible = width > 0.0f;
    rim->color = palette_.outline;
    if (body) {
        rim->kind = body->kind;
        rim->offset = body->offset;
        // The width counts on both sides of each axis: width 5 adds 2 × 5 × 0.012 = 0.12. The body
        // is read only here, so resizing it later leaves the rim unchanged until the next call.
        rim->size = body->size + glm::vec3(2.0f * width * kRimPerWidth);
    }
}

void CharacterSkin::LateUpdate() {
    CharacterBase* owner = owner_.get();
    engine::ShapeRenderer* body = body_.get();
    if (!owner || !body) return;
    const int team = static_cast<int>(owner->GetTeam());
    if (team == shownTeam_) return;
    shownTeam_ = team;
    switch (owner->GetTeam()) {
        case Team::TeamA:
            body->color = palette_.enemy;
            break;
        case Team::TeamB:
            body->color = palette_.player;
            break;
        default:
            body->color = palette_.unplaced;
            break;
    }
}
