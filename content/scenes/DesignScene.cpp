/*
 * Turns the normal game scene into one for trying out teams: BuildDesignScene builds the game
 * scene, empties its tutorial and adds a level bar and two spawner panels to the same canvas.
 * RegisterDesignScene hands that builder to the runtime under the scene's name.
 * BuildDesignerChecker stands apart and makes an object of its own with the checker on it.
 */
#include "content/scenes/DesignScene.h"

#include "content/art/ArtLibrary.h"
#include "content/overlays/OverlayWidgets.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/tools/SpawnerPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/TutorialController.h"
#include "game/tools/DesignCanvas.h"
#include "game/tools/DesignerChecker.h"

namespace content {

namespace {

using engine::Color;
using glm::vec2;
namespace ov = content::overlays;

}  // namespace

DesignCanvas& BuildDesignCanvas(engine::GameObject& canvas) {
    // The panel sprites used below come from this library, so it is built first.
    art::ArtLibrary::Build();
    const vec2 size{1000, 150};
    engine::Image& bar = ov::Box(kDesignCanvasName, canvas, {0.5f, 1}, {0, -356}, size,
                                 Color(0.08f, 0.1f, 0.16f, 0.8f));
    bar.sprite = art::ArtLibrary::Panel(int(size.x), int(size.y), 30);
    engine::GameObject& root = bar.gameObject();

    engine::Image& fieldBack =
        ov::Box(kDesignLevelFieldName, root, {0, 0.5f}, {20, 0}, {360, 110}, Color::White());
    // The sprite is requested at the size of the box it fills; a change to one has to be made to
    // the other.
    fieldBack.sprite = art::ArtLibrary::Panel(360, 110, 20);
    auto& field = fieldBack.gameObject().AddComponent<engine::InputField>();
    field.contentType = engine::InputField::ContentType::Standard;
    field.characterLimit = 6;
    engine::Text& typed = ov::Label(fieldBack.gameObject(), "", 52, Color(0.15f, 0.15f, 0.2f),
                                    engine::TextAnchor::MiddleCenter, true);
    engine::Text& hint = ov::Label(fieldBack.gameObject(), "Level", 44, Color(0.6f, 0.6f, 0.65f),
                                   engine::TextAnchor::MiddleCenter);
    // Both labels are named after the field's box, so this one is renamed to tell them apart.
    hint.gameObject().SetName("Placeholder");
    field.textComponent = engine::Handle<engine::Text>(&typed);
    field.placeholder = engine::Handle<engine::Text>(&hint);

    auto& design = root.AddComponent<DesignCanvas>();
    // The input field already has its text and placeholder when the design canvas receives it.
    design.ConfigureScene(&field);

    // The listeners hold a plain reference to the design canvas, which is also their owner, so
    // they are released with it and no press reaches a destroyed object.
    engine::Button& load = ov::MakeButton(
        kDesignLoadButtonName, root, {0, 0.5f}, {400, 0}, {280, 110}, Color(0.27f, 0.65f, 0.3f),
        "Load", [&design] { design.Load(); }, design);
    load.GetComponent<engine::Image>()->sprite = art::ArtLibrary::Panel(280, 110, 24);
    engine::Button& reset = ov::MakeButton(
        kDesignResetButtonName, root, {1, 0.5f}, {-20, 0}, {280, 110}, Color(0.85f, 0.35f, 0.25f),
        "Reset", [&design] { design.Reset(); }, design);
    reset.GetComponent<engine::Image>()->sprite = art::ArtLibrary::Panel(280, 110, 24);
    return design;
}

DesignerChecker& BuildDesignerChecker(bool areYouTolm) {
    engine::GameObject& go = engine::GameObject::Create("DesignerChecker");
    // Kept inactive during setup so that the checker's Awake waits for SetActive(true) and finds
    // both settings in place; on an active object it would run before they are assigned.
    go.SetActive(false);
    auto& checker = go.AddComponent<DesignerChecker>();
    checker.areYouTolm = areYouTolm;
    checker.SetDontDestroyOverload(true);
    go.SetActive(true);
    return checker;
}

void BuildDesignScene() {
    const GameSceneParts parts = BuildGameScene();
    // A designer tries teams; the first-play lessons would dim the screen and hold the board.
    if (TutorialController* tutorial = parts.tutorial)
        tutorial->ConfigureScene({}, tutorial->GobjHandMove(), tutorial->GobjHandMerge());
    engine::GameObject* canvas = parts.canvas;
    // Without a canvas the game scene stays as built, just without the design tools.
    if (!canvas) {
        engine::Log::Error("DesignScene: the game scene has no canvas");
        return;
    }
    BuildDesignCanvas(*canvas);
    tools::BuildShortSpawnerPanel(*canvas);
    tools::BuildLongSpawnerPanel(*canvas);
}

void RegisterDesignScene(engine::Runtime& runtime) {
    runtime.RegisterScene(kDesignScene, [] { BuildDesignScene(); });
}

}  // namespace content
