/*
 * Assembles the battle scene and hands its objects to the scene's container. BuildGameScene
 * settles the layers and services, picks the theme, makes the world objects, then fills the
 * canvas, and ends with tutorial, input and installer. The order matters, because later steps take
 * references to earlier objects: the hand hints need the board, the HUD needs the gameplay
 * controller, and the installer needs objects from nearly every step. On the canvas the order of
 * creation is also the drawing order. BoardHandHint, defined here, moves the tutorial's finger by
 * projecting board positions to the screen each frame.
 */
#include "content/scenes/GameScene.h"

#include <cmath>
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/PixelCanvas.h"
#include "content/board/BoardContent.h"
#include "content/effects/EffectsContent.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/LongLivedServices.h"
#include "content/sound/GameSounds.h"
#include "content/tools/DebugTools.h"
#include "content/ui/Environments.h"
#include "content/ui/Hud.h"
#include "content/ui/Popups.h"
#include "content/ui/ResultPopups.h"
#include "content/ui/WatchAds.h"
#include "content/units/UnitTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GamePlayInstaller.h"
#include "game/gameplay/InputHandler.h"
#include "game/gameplay/TutorialController.h"
#include "game/services/CharacterAdsController.h"
#include "game/services/GameAnalyticController.h"
#include "game/services/WatchAdsHub.h"
#include "game/ui/EnvironmentController.h"
#include "game/ui/FreeCharacterPopup.h"
#include "game/ui/LevelMapBar.h"
#include "game/ui/MyCardController.h"
#include "game/ui/NewCharacterPopup.h"
#include "game/ui/NewEnvPopup.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/TutorialPopup.h"
#include "game/ui/UIController.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TargetChoosingController.h"

namespace content {

namespace {

using engine::GameObject;

// Layer 5 holds the interface, by the usual numbering of layers.
constexpr int kUILayer = 5;
constexpr const char* kUILayerName = "UI";

// A fingertip with a ring, the board hands of the tutorial.
engine::SpriteRef FingerSprite() {
    // Painted once and shared by both hand hints.
    static const engine::SpriteRef sprite = [] {
        // Designed on 96 units, shown at the hint's 150.
        art::PixelCanvas canvas(96, 96, art::ArtLibrary::PixelsPerUnit() * 150.0f / 96.0f);
        // The density above is raised by 150 / 96 = 1.5625, so the picture has enough pixels for
        // the size it is shown at while the shapes keep their 96-unit coordinates.
        const glm::vec2 c{48, 48};
        canvas.Fill(art::sdf::Ring(c, 40, 6), engine::Color(1, 1, 1, 0.85f));
        // Later fills lie over earlier ones: the light disc of radius 19 on this dark one of
        // radius 24 leaves a dark rim 5 units wide.
        canvas.Fill(art::sdf::Circle(c, 24), engine::Color(0.1f, 0.1f, 0.12f, 0.9f));
        canvas.Fill(art::sdf::Circle(c, 19), engine::Color(1.0f, 0.93f, 0.75f, 1));
        return canvas.ToSprite("TutorialFinger");
    }();
    return sprite;
}

// Shows a drag on the board: the finger slides from one cell to another, again and again, on
// real time (the tutorial may pause nothing, but it should never depend on the game's clock).
class BoardHandHint : public engine::Component {
public:
    // Until this is called the board handle is empty and Update leaves the hand where it is.
    void Configure(BoardSetup* board, glm::ivec2 fromCell, glm::ivec2 toCell) {
        board_ = engine::Handle<BoardSetup>(board);
        from_ = fromCell;
        to_ = toCell;
    }
    // Restarts the slide each time the hand is shown, so it begins at the first cell and not
    // somewhere in mid-cycle.
    void OnEnable() override { startedAt_ = engine::Time::unscaledTime; }
    // Looks up camera, board and both blocks anew each frame, so the hand follows them if they
    // move. If one is missing, the frame is skipped and the hand keeps its last position.
    void Update() override {
        auto* rt = GetComponent<engine::RectTransform>();
        engine::Camera* cam = engine::Camera::main();
        BoardSetup* board = board_.get();
        if (!rt || !cam || !board) return;
        Block* a = board->GetBlock(from_.x, from_.y);
        Block* b = board->GetBlock(to_.x, to_.y);
        if (!a || !b) return;
        // Half a cell along x and z, which takes a block's position to the middle of its cell.
        const glm::vec3 centre(board::kCellSize * 0.5f, 0.0f, board::kCellSize * 0.5f);
        const float cycle = 1.6f;
        // Gives the share of the 1.6 second cycle that has passed, from 0 up to but not including
        // 1. At 0.4 s it is 0.25, and the next line makes that 0.35. At 1.2 s it is 0.75, which
        // becomes 1.05 and is cut to 1. The slide therefore ends after about 1.14 s and the hand
        // rests for the remaining 0.46 s.
        float t = std::fmod(engine::Time::unscaledTime - startedAt_, cycle) / cycle;
        t = std::min(1.0f, t * 1.4f);  // a rest at the end of each slide
        // Smoothstep: 0, 0.5 and 1 stay as they are, while 0.35 becomes about 0.28, so the finger
        // starts and stops gently.
        const float eased = t * t * (3.0f - 2.0f * t);
        const glm::vec3 at =
            glm::mix(a->transform().position() + centre, b->transform().position() + centre, eased);
        const glm::vec3 screen = cam->WorldToScreenPoint(at);
        // The offset is added after the projection, so it is the same on screen however far the
        // camera is from the board.
        rt->SetScreenPosition({screen.x + 18.0f, screen.y + 30.0f});
    }

private:
    engine::Handle<BoardSetup> board_;
    glm::ivec2 from_{0};
    glm::ivec2 to_{0};
    // Unscaled time of the last OnEnable, the zero point of the cycle.
    float startedAt_ = 0;
};

// Returns the hand switched off; whoever shows it starts the slide through OnEnable. `from` and
// `to` are board cells, passed on to GetBlock as x and y.
GameObject& BuildHandHint(const char* name, GameObject& canvas, BoardSetup& board, glm::ivec2 from,
                          glm::ivec2 to) {
    GameObject& hand = engine::ui::CreateElement(name, &canvas);
    auto* rt = hand.GetComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->sizeDelta = {150, 150};
    auto& image = hand.AddComponent<engine::Image>();
    image.sprite = FingerSprite();
    // The hand lies right over the cells the player is meant to drag on, so it must let presses
    // through.
    image.raycastTarget = false;
    hand.AddComponent<BoardHandHint>().Configure(&board, from, to);
    hand.SetActive(false);
    return hand;
}

// The handler sorts what a touch hits by layer masks, so the layers must be settled before this
// runs.
InputHandler& BuildInput(GameObject& parent) {
    GameObject& go = GameObject::Create("InputHandler", &parent);
    auto& input = go.AddComponent<InputHandler>();
    // A mask has one bit per layer, so a layer number has to be shifted: layer 5, the interface,
    // becomes 1 << 5 = 32.
    input.lrmDetectObj = engine::LayerMask(1 << units::kCharacterLayer);
    input.lrmDetectBlock = engine::LayerMask(1 << board::BlockLayer());
    input.lrmUI = engine::LayerMask(1 << kUILayer);
    // This one is a mask already and is only cast; shifting it would select the wrong layers.
    input.lrmCharacterAds = engine::LayerMask(static_cast<int>(ui::CharacterAdsLayerMask()));
    GameObject& lineObject = GameObject::Create("ChoseLine", &go);
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.positions = {glm::vec3(0.0f), glm::vec3(0.0f, -2.0f, 0.0f)};
    line.startWidth = 0.07f;
    line.endWidth = 0.02f;
    line.startColor = engine::Color(1, 1, 1, 0.9f);
    line.endColor = engine::Color(1, 1, 1, 0.3f);
    // Hidden at first; the handler receives the line next and the two points above are just
    // starting values.
    line.SetEnabled(false);
    input.ConfigureScene(&line);
    return input;
}

}  // namespace

GameSceneParts BuildGameScene() {
    GameSceneParts parts;
    // The result is dropped here and asked for again in BuildInput. Layers come before every
    // object of the scene.
    board::BlockLayer();
    units::RegisterLayers();
    engine::Layers::SetName(kUILayer, kUILayerName);
    BuildLongLivedServices();

    // Read after the services are built, so an analytics controller exists. Only the exact
    // Halloween number selects that theme; any other value, even an unknown one, falls back to
    // Normal.
    const GameTheme theme = Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame() ==
                                    static_cast<int>(GameTheme::Halloween)
                                ? GameTheme::Halloween
                                : GameTheme::Normal;

    CameraController& camera = board::BuildCameraRig();
    BoardSetup& boardSetup = board::BuildBoard();
    EnvironmentController& environment = ui::BuildEnvironments();

    GameObject& gameplayObj = GameObject::Create("GamePlay");
    auto& gamePlay = gameplayObj.AddComponent<GamePlayController>();
    GameObject::Create("TargetChooser").AddComponent<TargetChoosingController>();
    GameObject& infoObj = GameObject::Create("InfoCharManager");
    // The character data and the installer's short-range template below must come from the same
    // `theme`.
    infoObj.AddComponent<ManagementCharacterInfo>().SetDataAllCharacters(
        DataAllCharacterScriptTable::ForTheme(theme));
    GameObject& currencyObj = GameObject::Create("CurrencyController");
    currencyObj.AddComponent<CurrencyController>();
    EffectHandler& fxHandler = effects::BuildEffectHandler();
    effects::BuildEffectController();
    AddAudioController(GameObject::Create("AudioController"));
    ui::BuildCharacterAds();

    // The screen: the HUD, the battle bars, the board hands, every popup, and the fade on top.
    GameObject& canvas = engine::ui::CreateElement("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The hidden debug unlock goes under everything else, so its tap targets take only presses
    // that no control of the screen wants. The long-lived services' unlock has decided the run;
    // this copy hands it these targets and field, before the test overlay and the heads-up
    // display start and read the decision.
    tools::BuildReleaseCheatTool(canvas);
    tools::BuildGlobalCanvas();
    UIController& hud = ui::BuildHud(canvas, &gamePlay);
    // A reference into the HUD itself, so each assignment below changes the HUD's own links.
    UIController::SceneRefs& refs = hud.EditScene();
    refs.lvlMapBar = engine::Handle<LevelMapBar>(ui::BuildLevelMapBar(hud.gameObject()));
    // Both hands start at cell (4, 3): this one goes two columns over and one row down in number,
    // to (6, 2), the other just one column over, to (5, 3). Made before the popups, they are drawn
    // under them.
    GameObject& handMerge = BuildHandHint("HandMerge", canvas, boardSetup, {4, 3}, {6, 2});
    GameObject& handMove = BuildHandHint("HandMove", canvas, boardSetup, {4, 3}, {5, 3});
    const ui::PopupSet popups = ui::BuildPopups(canvas);
    refs.freeCharPopup = engine::Handle<IPopup>(popups.freeCharPopup);
    refs.newCharacterPopup = engine::Handle<NewCharacterPopup>(popups.newCharacterPopup);
    refs.newEnvPopup = engine::Handle<IPopup>(popups.newEnvPopup);
    refs.settingPopup = engine::Handle<SettingPopup>(popups.settingPopup);
    refs.tutorialPopup = engine::Handle<TutorialPopup>(popups.tutorialPopup);
    refs.myCardsPopup = engine::Handle<IPopup>(popups.myCardsPopup);
    ui::WireResultPopups(hud, ui::BuildResultPopups(canvas));
    refs.watchAdsPopup = engine::Handle<IPopup>(&ui::BuildWatchAdsPopup(canvas));
    effects::BuildScreenFade(canvas);

    GameObject& tutorialObj = GameObject::Create("TutorialController");
    auto& tutorial = tutorialObj.AddComponent<TutorialController>();
    // The move hand goes first, then the merge hand, the reverse of the order they are built in.
    // Both have the same type, so the compiler would not notice a swap.
    tutorial.ConfigureScene(TutorialController::DefaultSteps(), &handMove, &handMerge);
    GameObject& inputRoot = GameObject::Create("Input");
    InputHandler& input = BuildInput(inputRoot);

    GameObject& installerObj = GameObject::Create("GamePlayInstaller");
    auto& installer = installerObj.AddComponent<GamePlayInstaller>();
    installer.gameplayObj = engine::Handle<GameObject>(gameplayObj);
    installer.boardGrid = engine::Handle<GameObject>(boardSetup.gameObject());
    // Only the short-range unit of level 1 is given directly; other templates can be fetched by
    // name through `templates`.
    installer.shortCharacterPrefab = units::UnitTemplate(theme, CharacterRange::Short, 1);
    // Both themes' tables are passed whatever `theme` is.
    installer.dataPrefabsHalloween = DataPrefabsScpiptTable::ForTheme(GameTheme::Halloween);
    installer.dataPrefabsOrigin = DataPrefabsScpiptTable::ForTheme(GameTheme::Normal);
    installer.gobjFxHandler = engine::Handle<GameObject>(fxHandler.gameObject());
    installer.gobjInfoCharManager = engine::Handle<GameObject>(infoObj);
    installer.gobjUIController = engine::Handle<GameObject>(hud.gameObject());
    installer.gobjEnvironment = engine::Handle<GameObject>(environment.gameObject());
    installer.gobjMainCamera = engine::Handle<GameObject>(camera.gameObject());
    installer.gobjCurrencyController = engine::Handle<GameObject>(currencyObj);
    installer.templates = [](const std::string& name) { return units::UnitTemplate(name); };
    // Comes after every installer field is set, so the bindings find them filled whenever the
    // container calls this function. The handle makes the call do nothing if the installer is gone
    // by then.
    engine::di::InstallScene(
        [handle = engine::Handle<GamePlayInstaller>(installer)](engine::di::Container& c) {
            if (GamePlayInstaller* i = handle.get()) i->InstallBindings(c);
        });

    parts.canvas = &canvas;
    parts.gamePlay = &gamePlay;
    parts.ui = &hud;
    parts.input = &input;
    parts.tutorial = &tutorial;
    return parts;
}

void RegisterGameScene(engine::Runtime& runtime) {
    // The lambda drops the returned parts, which the runtime has no use for; a scene that extends
    // this one calls BuildGameScene itself.
    runtime.RegisterScene(kGameScene, [] { BuildGameScene(); });
}

}  // namespace content
