#pragma once
// The game as the app assembles it: the First, Loading and game scenes through their real
// registration, on the fake services installed where the app installs its local stand-ins (ads,
// analytics, attribution, review, reachability, settings, a recording vibrator and audio), driven
// through the pointer snapshot as a finger drives it. The save store persists across scene
// loads, as on the device.
#include <memory>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/board/BoardContent.h"
#include "content/scenes/FirstScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/LongLivedServices.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/InputHandler.h"
#include "game/gameplay/TutorialController.h"
#include "game/gameplay/Vibration.h"
#include "game/ui/IPopup.h"
#include "game/ui/UIController.h"
#include "game/units/CharacterBase.h"
#include "platform/reachability/FakeReachability.h"
#include "platform/vibrator/FakeVibrator.h"
#include "tests/support/ServiceWorld.h"

namespace tl::test {

class GameSceneWorld : public ServiceWorld {
public:
    explicit GameSceneWorld(
        std::shared_ptr<const platform::Settings> settings = nullptr,
        std::shared_ptr<engine::KeyValueStore> store = std::make_shared<engine::MemoryStore>())
        : ServiceWorld(std::move(store), settings) {
        Services::Install({ads, analytics, attribution, review, std::move(settings), reachability});
        engine::Audio::SetBackend(audio);
        Vibration::SetVibrator(vibrator);
        // Drawn once per test process.
        content::art::ArtLibrary::Build();
        engine::ui::Install(runtime());
        content::RegisterFirstScene(runtime());
        content::RegisterLoadingScene(runtime(), [] { return false; });
        content::RegisterGameScene(runtime());
    }

    // ---- the assembled game

    bool InGame() const {
        return const_cast<GameSceneWorld*>(this)->runtime().activeScene() == content::kGameScene;
    }
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (int i = 0; i < int(seconds / kStep) && !done(); ++i) Step();
        return done();
    }
    // Opens the First scene and runs the game as it starts on the phone, until a match is in its
    // set-up and the opening fade is over. `beforeLoading` runs while the First scene waits, as
    // an SDK's callback would arrive then.
    bool Launch(const std::function<void()>& beforeLoading = {}) {
        runtime().LoadSceneNow(content::kFirstScene);
        Step();
        if (beforeLoading) beforeLoading();
        if (!StepUntil([&] { return InGame(); }, 20.0f)) return false;
        return InSetup();
    }
    // After a reload of the game scene: the new match is in its set-up, the fade over.
    bool InSetup() {
        if (!StepUntil(
                [&] {
                    auto* g = engine::FindObjectOfType<GamePlayController>();
                    return g && g->State() == GameState::Setup;
                },
                10.0f))
            return false;
        StepSeconds(1.5f);
        return true;
    }
    // The fake ad SDK reports itself ready and fills the interstitial and rewarded units.
    void FillAds() {
        ads->FinishInitialization();
        Step();
        ads->CompleteLoad(content::kInterstitialAdUnit);
        ads->CompleteLoad(content::kRewardedAdUnit);
        Step();
    }
    // A remote update as the analytics service delivers it.
    void PushRemote(const std::vector<std::pair<std::string, std::string>>& values) {
        for (const auto& [key, value] : values) analytics->SetRemoteValue(key, value);
        analytics->PushRemoteConfigUpdate();
        Step();
    }

    // Loads the scene and lets the start, the fade and any opening popup run.
    void Load(float settleSeconds = 1.5f) {
        runtime().LoadSceneNow(content::kGameScene);
        StepSeconds(settleSeconds);
    }
    // After the save has been edited: a new match in a fresh scene.
    void Reload(float settleSeconds = 1.5f) { Load(settleSeconds); }

    engine::di::Container& container() {
        return *dynamic_cast<engine::di::Container*>(runtime().injector());
    }
    DBController& db() { return *DBController::Instance(); }
    GamePlayController& game() { return *engine::FindObjectOfType<GamePlayController>(); }
    InputHandler& input() { return *engine::FindObjectOfType<InputHandler>(); }
    UIController& ui() { return *engine::FindObjectOfType<UIController>(); }
    TutorialController& tutorial() { return *engine::FindObjectOfType<TutorialController>(); }
    BoardSetup& board() { return *engine::FindObjectOfType<BoardSetup>(); }
    Block& cell(int row, int col) { return *board().GetBlock(row, col); }

    // A save whose player board holds exactly these units (row, column, level, kind), the
    // tutorial over, and a fresh match.
    struct Unit {
        int row, col, level, type;
    };
    // Five units of that level and kind on the front row of the player's side.
    static std::vector<Unit> FrontRow(int level, int type = 0) {
        std::vector<Unit> units;
        for (int col = 0; col < 5; ++col) units.push_back({4, col, level, type});
        return units;
    }
    void StartWithBoard(const std::vector<Unit>& units) {
        if (!DBController::Instance()) Load(0.1f);
        db().IS_FIRST_PLAY(false);
        db().STAGE_TUTORIAL(TutorialController::kSkippedStage);
        auto board = db().DATA_BOARD();
        for (DBBlock& b : board->data) {
            b.level = -1;
            b.type = -1;
        }
        for (const Unit& u : units)
            for (DBBlock& b : board->data)
                if (b.row == u.row && b.column == u.col) {
                    b.level = u.level;
                    b.type = u.type;
                }
        db().DATA_BOARD(board);
        Reload();
    }

    // ---- the finger

    static glm::vec2 Screen(const glm::vec3& world) {
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The finger on that cell, where a unit dropped there stands.
    glm::vec2 OverCell(int row, int col) {
        return Screen(cell(row, col).transform().position() + game().OffsetCharacter());
    }
    glm::vec2 OnUnitAt(int row, int col) {
        const glm::vec3 at = cell(row, col).transform().position() + game().OffsetCharacter();
        return Screen(at + glm::vec3(0.0f, 0.3f, 0.0f));
    }
    // Taps in the game wait for the popups' and the HUD's tweens to move on.
    using World::Click;
    void Click(const engine::Component& c, int settleFrames = 20) { World::Click(c, settleFrames); }
    // Slides the held finger to `p` and keeps it there long enough for the unit to follow.
    void MoveAndHold(glm::vec2 from, glm::vec2 to, int holdFrames = 64) {
        for (int i = 1; i <= 12; ++i) {
            engine::Input::PushMove(glm::mix(from, to, float(i) / 12.0f));
            Step();
        }
        Step(holdFrames);
    }
    // A fully open popup's control of that name, once it is shown and usable.
    engine::Button* OpenControl(const std::string& name) {
        for (IPopup* popup : runtime().FindObjectsOfType<IPopup>()) {
            if (!popup->Main() || popup->Main()->localScale().x < 0.99f) continue;
            for (engine::Button* b : popup->gameObject().GetComponentsInChildren<engine::Button>())
                if (b->gameObject().name() == name && b->gameObject().activeInHierarchy() &&
                    b->IsInteractable())
                    return b;
        }
        return nullptr;
    }
    // Vibrations of that length recorded so far.
    int Vibrations(long ms) const {
        int n = 0;
        for (const std::string& c : vibrator->Calls())
            if (c == "Vibrate(" + std::to_string(ms) + ")") ++n;
        return n;
    }

    std::shared_ptr<engine::RecordingAudioBackend> audio =
        std::make_shared<engine::RecordingAudioBackend>();
    std::shared_ptr<platform::vibrator::FakeVibrator> vibrator =
        std::make_shared<platform::vibrator::FakeVibrator>();
    std::shared_ptr<platform::reachability::FakeReachability> reachability =
        std::make_shared<platform::reachability::FakeReachability>(true);
};

}  // namespace tl::test
