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
#include "engine/render/DrawList.h"
#include "engine/render/PaintPrep.h"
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

// Every figure stands in this room over its feet, whatever its level, so that units on
// neighbouring cells never overlap on screen; the level sets how much of it is used.
struct FigureRoom {
    float halfWidth = 0.47f;  // either side of the feet
    float back = 0.26f;       // behind the feet, toward the unit's own side
    float front = 0.26f;
    // Height of a level's top: growing with the level, the highest within the cell.
    static float TopOf(int level);
};

struct Figure {
    engine::ShapeRenderer* body = nullptr;  // the skin's body: the side's colour
    engine::ShapeRenderer* rim = nullptr;   // the outline around the body, hidden at first
    engine::Transform* fit = nullptr;       // scales the drawn figure into its room
    engine::Transform* rig = nullptr;       // everything drawn; the poses move it about the feet
    engine::Transform* hand = nullptr;      // the weapon arm, at the shoulder
    // Parts that take the body's colour, each scaled by its factor (below 1 darker, above 1
    // toward white).
    std::vector<engine::ShapeRenderer*> teamParts;
    std::vector<float> teamShades;
    int partCount = 0;  // every shape of the figure, the rim included
    float top = 0.0f;   // height of the figure's highest point at rest, as drawn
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

// The round badge with a unit's level, beside its hp bar: kept level with the screen whichever
// way the unit faces and at its size whatever the unit's scale, and drawn after the unit's own
// parts, so its number always shows.
class LevelBadge : public engine::PaintPrep {
public:
    void BeforePaint() override;
};

// Places a unit's hp bar just above its figure's top, and its level badge at the bar's left.
void PlaceBarAndBadge(engine::GameObject& bar, float figureTop, int level);

// Builds the figure under `model` (its feet at the model's origin, facing +z), fitted into its
// room.
Figure BuildFigure(engine::GameObject& model, GameTheme theme, CharacterRange kind, int level,
                   const UnitLook& look, engine::Color unplaced, engine::Color outline);

// A unit of that theme, kind and level in the player's colours, standing at rest and turned
// three-quarters toward a viewer a little above it: the painter's sorted list, in the pixels
// of a square view 256 wide. Its own figure, built in a hidden object for the call; empty
// without a running engine.
engine::DrawList PaintPortrait(GameTheme theme, CharacterRange kind, int level);

// The box, in the space of `frame`, around every shape drawn under it.
struct FigureBounds {
    glm::vec3 lo{0.0f}, hi{0.0f};
};
FigureBounds BoundsOf(const engine::Transform& frame);

}  // namespace content::units
