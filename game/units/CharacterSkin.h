#pragma once
// The drawn body of a unit and its material's float properties. "_OutlineWidth" shows as a rim
// around the body; the body takes the colour of the unit's side once the side is known.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/ShapeRenderer.h"

class CharacterBase;

class CharacterSkin : public engine::Component {
public:
    static constexpr const char* kOutlineWidth = "_OutlineWidth";
    // World units of rim per unit of outline width.
    static constexpr float kRimPerWidth = 0.012f;

    struct Palette {
        engine::Color player{0.25f, 0.55f, 0.95f, 1};
        engine::Color enemy{0.9f, 0.3f, 0.25f, 1};
        engine::Color unplaced{0.7f, 0.7f, 0.7f, 1};
        engine::Color outline{1.0f, 0.95f, 0.35f, 1};
    };

    void Configure(engine::ShapeRenderer* body, engine::ShapeRenderer* outline, Palette palette);

    void SetFloat(std::string_view name, float value);
    // 0 for a property never set.
    float GetFloat(std::string_view name) const;

    engine::ShapeRenderer* Body() const { return body_.get(); }
    engine::ShapeRenderer* Outline() const { return outline_.get(); }
    const Palette& palette() const { return palette_; }

    void Awake() override;
    void LateUpdate() override;

private:
    void ApplyOutline();

    engine::Handle<engine::ShapeRenderer> body_;
    engine::Handle<engine::ShapeRenderer> outline_;
    engine::Handle<CharacterBase> owner_;
    Palette palette_;
    std::map<std::string, float, std::less<>> floats_;
    int shownTeam_ = -1;
};
