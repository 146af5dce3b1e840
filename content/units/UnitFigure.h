#pragma once
// The drawn figure of a unit, built from the world painter's shapes as child objects of its
// model. Each level of a kind adds to the one below: it grows, and gains armour, ornaments and a
// better weapon, so the eight levels read apart without their number. Melee units are blocks
// with a blade; ranged ones are capsules with a bow, from level 6 a staff with a glowing orb.
// The body and a few cloth parts carry the side's colour; the rest is the theme's materials.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/CharacterRange.h"
#include "game/gameplay/GameTheme.h"

namespace content::units {

struct UnitLook;

// What a theme dresses its units in.
struct FigureMaterials {
    engine::Color skin;   // heads and hands
    engine::Color metal;  // blades, helmets, shoulder plates
    engine::Color trim;   // crowns, belts, rims
    engine::Color wood;   // bows, staffs, hafts
    engine::Color glow;   // the staff's orb
};
FigureMaterials MaterialsOf(GameTheme theme);

struct Figure {
    engine::ShapeRenderer* body = nullptr;  // the skin's body: the side's colour and the level
    engine::ShapeRenderer* rim = nullptr;   // the outline around the body, hidden at first
    engine::Transform* rig = nullptr;       // everything drawn; the poses move it about the feet
    engine::Transform* hand = nullptr;      // the weapon arm, at the shoulder
    // Parts that take the body's colour, each scaled by its factor (below 1 darker, above 1
    // toward white).
    std::vector<engine::ShapeRenderer*> teamParts;
    std::vector<float> teamShades;
    int partCount = 0;  // every shape of the figure, the rim included
};

// Keeps the figure's cloth parts in the body's colour, which the skin sets by the unit's side.
class FigureColours : public engine::Component {
public:
    void Configure(const Figure& figure);
    void LateUpdate() override;

private:
    engine::Handle<engine::ShapeRenderer> body_;
    std::vector<engine::Handle<engine::ShapeRenderer>> parts_;
    std::vector<float> shades_;
    engine::Color shown_{-1, -1, -1, -1};
};

// Builds the figure under `model` (its feet at the model's origin, facing +z).
Figure BuildFigure(engine::GameObject& model, GameTheme theme, CharacterRange kind, int level,
                   const UnitLook& look, engine::Color unplaced, engine::Color outline);

}  // namespace content::units
