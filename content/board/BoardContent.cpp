/*
 * Assembles the playing board and its camera from engine objects. BuildBoard hands the shared cell
 * template and two reference points to BoardSetup, then activates the board so that the grid is
 * built on waking. The cell template takes its layer from BlockLayer, which names that layer if
 * needed. BuildCameraRig is independent of the board and gives the controller two view points and
 * the camera to move.
 */
#include "content/board/BoardContent.h"

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/ShapeRenderer.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/GameConfig.h"

namespace content::board {

namespace {
// The layer index the cells use when the project has not named one yet.
constexpr int kDefaultBlockLayer = 10;
}  // namespace

// A layer the project has already named keeps its index; only a failed lookup, reported as a
// negative index, claims the default slot.
int BlockLayer() {
    int layer = engine::Layers::NameToLayer(kBlockLayer);
    if (layer < 0) {
        engine::Layers::SetName(kDefaultBlockLayer, kBlockLayer);
        layer = kDefaultBlockLayer;
    }
    return layer;
}

// Built on the first call and shared afterwards, so boards made later use the same template.
engine::TemplateRef CellTemplate() {
    static const engine::TemplateRef cell =
        engine::MakeTemplate("Block", [](engine::GameObject& root) {
            root.SetLayer(BlockLayer());
            std::vector<engine::Transform*> corners;
            for (int i = 0; i < 4; ++i)
                corners.push_back(
                    &engine::GameObject::Create(engine::Format("Point{0}", i), &root).transform());

            auto& line = root.AddComponent<engine::LineRenderer>();
            // With local points the outline follows the cell wherever it is placed.
            line.useWorldSpace = false;
            line.loop = true;
            line.startWidth = 0.035f;
            line.endWidth = 0.035f;

            auto& floor = root.AddComponent<engine::ShapeRenderer>();
            floor.kind = engine::ShapeKind::Quad;
            floor.color = engine::Color(0.45f, 0.72f, 0.38f, 0.55f);
            floor.sortBias = 0.01f;  // over the board's ground

            root.AddComponent<engine::BoxCollider>();
            // The corners go over in the order Point0 to Point3, and the outline is a closed loop,
            // so their order decides its shape.
            root.AddComponent<Block>().ConfigureTemplate(std::move(corners), &line);
        });
    return cell;
}

BoardSetup& BuildBoard(const BoardLayout& layout, engine::GameObject* parent) {
    engine::GameObject& board = engine::GameObject::Create("Board", parent);
    // Filled in before it wakes: waking builds the grid.
    board.SetActive(false);
    board.transform().SetLocalPosition(layout.position);
    engine::Transform& p1 = engine::GameObject::Create("Point1", &board).transform();
    engine::Transform& p2 = engine::GameObject::Create("Point2", &board).transform();
    p1.SetLocalPosition(layout.point1);
    p2.SetLocalPosition(layout.point2);
    // Sorting the corners per axis lets the two points be given in either order.
    const glm::vec3 lo = glm::min(layout.point1, layout.point2);
    const glm::vec3 hi = glm::max(layout.point1, layout.point2);
    auto& ground =
        engine::GameObject::Create("Ground", &board).AddComponent<engine::ShapeRenderer>();
    ground.kind = engine::ShapeKind::Quad;
    ground.color = engine::Color(0.36f, 0.3f, 0.22f);
    // The cells stand one row further along +z than the reference rectangle.
    const float row = (hi.z - lo.z) / float(GameConfig::BoardRows);
    // The default layout centres the ground at x 2.75 and at z 3.85 plus one row. It lies 0.01
    // below the cells' plane so the two surfaces do not coincide.
    ground.offset = {(lo.x + hi.x) * 0.5f, -0.01f, (lo.z + hi.z) * 0.5f + row};
    // The extra 0.5 leaves a 0.25 border on each side: the default ground is 6.0 by 8.2.
    ground.size = {hi.x - lo.x + 0.5f, 0.0f, hi.z - lo.z + 0.5f};
    auto& setup = board.AddComponent<BoardSetup>();
    setup.ConfigureScene(&p1, &p2, CellTemplate());
    board.SetActive(true);
    return setup;
}

CameraController& BuildCameraRig(engine::GameObject* parent) {
    engine::GameObject& rig = engine::GameObject::Create("CameraController", parent);
    // Each view is an empty child of the rig whose transform stores the pose.
    auto pose = [&rig](const char* name, const CameraPose& p) -> engine::Transform& {
        engine::Transform& t = engine::GameObject::Create(name, &rig).transform();
        t.SetLocalPosition(p.position);
        t.SetLocalEulerAngles(p.euler);
        return t;
    };
    engine::Transform& setup = pose("SetupCamPoint", kSetupView);
    engine::Transform& battle = pose("BattleCamPoint", kBattleView);

    engine::GameObject& cam = engine::GameObject::Create("Main Camera", parent);
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 50.0f;
    // The camera is a sibling of the rig, not its child. The rig keeps its default local pose, so
    // these values match SetupCamPoint and the game opens on the setup view.
    cam.transform().SetLocalPosition(kSetupView.position);
    cam.transform().SetLocalEulerAngles(kSetupView.euler);

    auto& controller = rig.AddComponent<CameraController>();
    controller.ConfigureScene(&setup, &battle, &cam.transform());
    return controller;
}

}  // namespace content::board
