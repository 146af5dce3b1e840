// tl-screens DIR [THEME]: plays the real game headless on the local service stand-ins, as the
// shipped game sets them up, and saves every screen and popup as a PNG of the window's size, once
// per theme. Popups are opened through the same calls the game makes; the board, the merge and the
// battle are driven through the pointer as a player drives them. THEME takes one theme only.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LocalPlatform.h"
#include "app/Options.h"
#include "content/art/ArtLibrary.h"
#include "content/overlays/ServiceOverlays.h"
#include "content/scenes/FirstScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/MemoryStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DBController.h"
#include "game/data/Prefs.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/InputHandler.h"
#include "game/gameplay/TutorialController.h"
#include "game/services/AdsController.h"
#include "game/services/InAppReviewController.h"
#include "game/ui/IPopup.h"
#include "game/ui/TutorialPopup.h"
#include "game/ui/UIController.h"
#include "game/units/CharacterBase.h"

namespace fs = std::filesystem;

namespace {

// Simulated seconds per frame. As a power of two it is exact, so 64 frames add up to one second
// with no drift.
constexpr float kStep = 1.0f / 64.0f;
// The default wait before a popup is saved: its opening animation plus 0.4 s for it to settle.
// Popups whose content goes on changing pass a longer wait of their own.
constexpr float kPopupOpen = IPopup::kDuration + 0.4f;

// One complete run in one theme. The constructor builds the services, scenes and renderer, and Run
// then plays a single long session on the one runtime, so saved progress and service state carry
// over from step to step. Check ok() before calling Run, because Shot uses the renderer without
// testing it.
class Shooter {
public:
    Shooter(fs::path dir, std::string theme, int themeIndex)
        : dir_(std::move(dir)), theme_(std::move(theme)) {
        data_ = fs::temp_directory_path() / ("tl-screens-" + theme_);
        // Leftovers of a run that was cut short would bring old state into this one, so the
        // directory starts empty. The configuration is written into it before the platform is
        // handed the path.
        fs::remove_all(data_);
        fs::create_directories(data_);
        // The theme and the banner come from remote configuration, as on a phone.
        std::ofstream(data_ / "remote_config.json")
            << "{\"theme_game\": \"" << themeIndex << "\", \"turn_on_ads\": \"true\"}\n";
        // Preferences live in memory for this run, so it starts as a first launch and leaves no
        // saved progress behind. The store has to be in place before any scene loads.
        Prefs::SetStore(std::make_shared<engine::MemoryStore>());
        // Set before the renderer is made, which takes its size from here. Pointer positions are
        // worked out in the same pixels.
        engine::Screen::width = engine::sdl::SdlWindow::kDefaultWidth;
        engine::Screen::height = engine::sdl::SdlWindow::kDefaultHeight;
        engine::Input::Reset();
        platform_ = std::make_unique<app::LocalPlatform>(app::Options{}, data_);
        platform_->Attach(runtime_);
        engine::ui::Install(runtime_);
        content::InstallServiceOverlays(runtime_, platform_->ads.get(), platform_->review.get(),
                                        platform_->vibrator.get());
        content::art::ArtLibrary::Build();
        content::RegisterFirstScene(runtime_);
        content::RegisterLoadingScene(runtime_);
        content::RegisterGameScene(runtime_);
        renderer_ =
            engine::sdl::SdlRenderer::Offscreen(engine::Screen::width, engine::Screen::height);
        if (renderer_) {
            render_ = std::make_unique<engine::RenderSystem>(runtime_, *renderer_);
            // Ordinary frames are stepped without drawing; Shot asks for a picture when it needs
            // one.
            render_->SetEnabled(false);
        }
    }
    ~Shooter() {
        // The render system was built on a reference to the renderer, so it has to go before it.
        render_.reset();
        renderer_.reset();
        platform_.reset();
        Prefs::SetStore(nullptr);
        fs::remove_all(data_);
    }

    // Without an offscreen renderer no render system is made, so this one pointer answers for
    // both.
    bool ok() const { return render_ != nullptr; }
    int failures() const { return failures_; }

    // Goes from the first launch through a merge and a battle to the result in one unbroken
    // stretch, then visits the popups one by one, each on a freshly loaded game scene. The waits
    // have time limits but report nothing when they run out: the script goes on and saves what is
    // there.
    void Run() {
        runtime_.LoadSceneNow(content::kFirstScene);
        Seconds(0.3f);
        Shot("first");
        StepUntil([&] { return runtime_.activeScene() == content::kLoadingScene; }, 10);
        // Past the frame in which the scene starts, where it picks its theme's sky.
        Seconds(0.3f);
        Shot("loading");
        StepUntil([&] { return InGame(); }, 15);
        // The ad network asks for consent on the first launch.
        StepUntil([&] { return platform_->ads->IsConsentDialogShowing(); }, 3);
        // If the dialog has not come up by itself within 3 s it is asked for, so that the picture
        // shows it either way.
        if (!platform_->ads->IsConsentDialogShowing()) platform_->ads->AskForConsent();
        Seconds(0.1f);
        Shot("consent");
        platform_->ads->AnswerConsentDialog(true);
        Seconds(1.5f);
        Shot("setup_first_play");

        // A player some levels in, with both kinds on the board.
        StartWithBoard(5, {{4, 0, 1, 0},
                           {4, 1, 1, 0},
                           {4, 3, 2, 1},
                           {5, 0, 3, 0},
                           {5, 1, 4, 1},
                           {5, 2, 5, 0},
                           {5, 3, 6, 1},
                           {6, 0, 7, 0},
                           {6, 1, 8, 1},
                           {6, 2, 8, 0},
                           {6, 4, 2, 0}});
        Shot("free_unit_gift");
        // Whatever opened with the level would cover the board and take the presses meant for the
        // units.
        CloseOpenPopups();
        Shot("setup");
        // Two level-1 units dragged together merge into a level 2.
        Drag(OnUnitAt(4, 0), OverCell(4, 1), "drag");
        // About ten frames after the release, while the merge is still playing; the next picture
        // waits for what follows it.
        Seconds(0.15f);
        Shot("merge");
        Seconds(2.0f);
        Shot("merge_new_unit");
        CloseOpenPopups();

        Tap(Ui().BtnPlay());
        Seconds(1.0f);
        Shot("battle_start");
        Seconds(1.5f);
        Shot("battle");
        // The controller is looked up again on each check and may be null. The limit is 90
        // simulated seconds, or 5760 frames.
        StepUntil([&] { return Game() && Game()->IsMatchOver(); }, 90);
        Seconds(1.5f);
        Shot("battle_end");
        Seconds(3.5f);
        Shot("result_open");
        Seconds(3.0f);
        Shot("result_spin");

        // The next level's board with nothing over it (it opens with the new-land popup).
        Popup("next_level", [this](UIController&) { CloseOpenPopups(); });
        Popup(
            "victory", [](UIController& ui) { ui.OpenWinPopup(12345); }, 4.5f);
        Popup(
            "defeat",
            [](UIController& ui) {
                ui.OpenFailPopup(FailResultData{777, 42.5f});
            },
            4.5f);
        // The level-8 card is still locked, so its popup opens.
        Popup("new_unit", [this](UIController& ui) {
            // Row 6, column 2 is the cell that StartWithBoard filled with a level-8 unit of type
            // 0.
            if (Block* b = Board().GetBlock(6, 2)) ui.OpenUnlockNewCharacter(b->CharacterBase());
        });
        Popup("free_unit", [](UIController& ui) { ui.OpenFreeCharacter(CharacterRange::Long); });
        Popup("new_environment", [](UIController& ui) { ui.OpenNewEnvPopup(); });
        Popup("settings", [](UIController& ui) { ui.OpenSetting(); });
        Popup("cards", [](UIController& ui) { ui.OpenMyCard(); });
        Popup("tutorial", [](UIController& ui) {
            if (TutorialPopup* t = ui.Scene().tutorialPopup.get())
                t->Open({}, IPopup::kDuration, IPopup::kOpenEase, {});
        });
        Popup("watch_ads", [](UIController& ui) { ui.OpenWatchAdsPopup(5000); });
        Popup("review", [](UIController&) {
            if (InAppReviewController* r = InAppReviewController::Instance()) r->ReviewRequest();
        });
        // The services outlive a scene reload, so what they show has to be put away by hand or it
        // could appear in the pictures after it. The banner below is hidden for the same reason.
        platform_->review->Dismiss();
        // The game scene sets no ad units yet, so the house ads are asked for directly.
        platform_->ads->PlaceBanner("ScreensBanner", platform::ads::AdPosition::BottomCenter);
        Popup("banner", [this](UIController&) { platform_->ads->ShowBanner("ScreensBanner"); });
        platform_->ads->HideBanner("ScreensBanner");
        // Asked for ahead of time: the reload inside Popup runs 1.5 s of frames before the ad is
        // shown, which gives it time to load.
        platform_->ads->LoadInterstitial("ScreensInterstitial");
        platform_->ads->LoadRewardedAd("ScreensRewarded");
        Popup(
            "interstitial",
            [this](UIController&) { platform_->ads->ShowInterstitial("ScreensInterstitial"); },
            1.0f);
        CloseAd();
        Popup(
            "rewarded",
            [this](UIController&) { platform_->ads->ShowRewardedAd("ScreensRewarded"); }, 1.0f);
        CloseAd();
        // Set before Popup, whose callback is empty here: the game has to notice the lost
        // connection by itself during the wait. The override is lifted afterwards.
        platform_->reachability->SetOverride(platform::reachability::ReachabilityOverride::Offline);
        Popup(
            "offline", [](UIController&) {}, 2.5f);
        platform_->reachability->SetOverride(platform::reachability::ReachabilityOverride::None);
    }

private:
    // A unit for the starting board: {4, 1, 1, 0} puts a level-1 unit of type 0 at row 4, column
    // 1.
    struct Unit {
        int row, col, level, type;
    };

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_.Frame(kStep);
    }
    // Rounds to the nearest whole frame: 0.3 s is 19.2 steps and runs 19 frames, 0.15 s is 9.6 and
    // runs 10.
    void Seconds(float s) { Step(int(std::lround(s / kStep))); }
    template <class F>
    void StepUntil(F done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no frames.
        for (int i = 0; i < int(seconds / kStep) && !done(); ++i) Step();
    }
    bool InGame() const { return runtime_.activeScene() == content::kGameScene; }
    GamePlayController* Game() const { return engine::FindObjectOfType<GamePlayController>(); }
    // Unlike Game(), this and Board() dereference what they find, so call them only while the game
    // scene is loaded.
    UIController& Ui() const { return *engine::FindObjectOfType<UIController>(); }
    BoardSetup& Board() const { return *engine::FindObjectOfType<BoardSetup>(); }

    // Saves under the theme and the name, as in halloween_drag.png. A failed save is counted and
    // the run continues; main turns the count into the exit code.
    void Shot(const std::string& name) {
        const fs::path file = dir_ / (theme_ + "_" + name + ".png");
        render_->RenderNow();
        if (renderer_->SaveScreenshot(file)) {
            std::printf("%s\n", file.string().c_str());
        } else {
            std::fprintf(stderr, "tl-screens: could not save %s\n", file.string().c_str());
            ++failures_;
        }
    }

    // Writes the progress into the database first and reloads after, since the scene builds its
    // board from the saved data.
    void StartWithBoard(int level, const std::vector<Unit>& units) {
        DBController& db = *DBController::Instance();
        db.IS_FIRST_PLAY(false);
        db.STAGE_TUTORIAL(TutorialController::kSkippedStage);
        db.LEVEL(level);
        db.COIN(125000);
        auto board = db.DATA_BOARD();
        for (DBBlock& b : board->data) {
            // Each cell is emptied first, with -1 for no unit, and filled only if the list names
            // it. If two entries name the same cell the later one wins.
            b.level = -1;
            b.type = -1;
            for (const Unit& u : units)
                if (b.row == u.row && b.column == u.col) {
                    b.level = u.level;
                    b.type = u.type;
                }
        }
        db.DATA_BOARD(board);
        Reload();
    }
    void Reload() {
        runtime_.LoadSceneNow(content::kGameScene);
        Seconds(1.5f);
    }

    // Reloads the game scene, opens one popup, waits for it to open and saves it.
    void Popup(const std::string& name, const std::function<void(UIController&)>& open,
               float wait = kPopupOpen) {
        // A fresh scene keeps the previous popup out of this picture.
        Reload();
        if (!InGame()) return;
        open(Ui());
        Seconds(wait);
        Shot(name);
    }
    void CloseAd() {
        // Presses close after every frame until the ad is gone, so a press that comes too early is
        // simply repeated. The limit of 2560 frames is 40 s.
        for (int i = 0; i < 64 * 40 && platform_->ads->Fullscreen().has_value(); ++i) {
            Step();
            platform_->ads->PressClose();
        }
    }
    void CloseOpenPopups() {
        // A popup counts as open when its main panel is scaled above half size; the others are
        // left alone.
        for (IPopup* p : runtime_.FindObjectsOfType<IPopup>())
            if (p->Main() && p->Main()->localScale().x > 0.5f)
                p->Close(IPopup::kDuration, IPopup::kCloseEase, {});
        Seconds(1.2f);
    }

    static glm::vec2 ScreenOf(const glm::vec3& world) {
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    glm::vec2 OverCell(int row, int col) {
        const glm::vec3 at =
            Board().GetBlock(row, col)->transform().position() + Game()->OffsetCharacter();
        // A dragged unit is carried at kDragHeight, and the same x and z at another height land on
        // another pixel, so the target is projected at that height.
        return ScreenOf({at.x, InputHandler::kDragHeight, at.z});
    }
    glm::vec2 OnUnitAt(int row, int col) {
        const glm::vec3 at =
            Board().GetBlock(row, col)->transform().position() + Game()->OffsetCharacter();
        // Aims 0.3 above the spot where the unit stands, at its body instead of the ground under
        // it.
        return ScreenOf(at + glm::vec3(0.0f, 0.3f, 0.0f));
    }
    // Holds the unit over the target a moment (saving `shot` then, when named) and lets go.
    void Drag(glm::vec2 from, glm::vec2 to, const std::string& shot = {}) {
        engine::Input::PushPress(from);
        Step();
        for (int i = 1; i <= 12; ++i) {
            // One move per frame, so the game sees the pointer pass through twelve points; the
            // last has a fraction of 1 and is exactly `to`.
            engine::Input::PushMove(glm::mix(from, to, float(i) / 12.0f));
            Step();
        }
        Seconds(0.5f);
        if (!shot.empty()) Shot(shot);
        engine::Input::PushRelease(to);
        Step();
    }
    void Tap(engine::Button* button) {
        if (!button) return;
        auto* rt = button->GetComponent<engine::RectTransform>();
        if (!rt) return;
        const glm::vec2 at = rt->ScreenRect().center();
        // Press and release are both queued before the next frame, and a missing button is passed
        // over without a tap.
        engine::Input::PushPress(at);
        engine::Input::PushRelease(at);
        Step(2);
    }

    fs::path dir_;
    std::string theme_;
    fs::path data_;
    // The overlays in the runtime point at the services: the runtime goes first.
    std::unique_ptr<app::LocalPlatform> platform_;
    engine::Runtime runtime_;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
    std::unique_ptr<engine::RenderSystem> render_;
    int failures_ = 0;
};

}  // namespace

// Exits with 2 for bad arguments, 1 when the directory, the renderer or any picture failed, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tl-screens DIR [halloween|normal]\n");
        return 2;
    }
    const std::string only = argc == 3 ? argv[2] : "";
    if (!only.empty() && only != "halloween" && only != "normal") {
        std::fprintf(stderr, "tl-screens: no theme \"%s\"\n", only.c_str());
        return 2;
    }
    const fs::path dir = argv[1];
    std::error_code ec;
    // The error code keeps this from throwing; the check below decides, and a directory that
    // already exists is fine.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        std::fprintf(stderr, "tl-screens: cannot use the directory %s\n", dir.string().c_str());
        return 1;
    }
    // Only the presence of the variable counts, not its value.
    engine::Log::SetForced(std::getenv("TL_SCREENS_LOG") != nullptr);
    int failures = 0;
    for (const auto& [name, index] : {std::pair{"halloween", 0}, std::pair{"normal", 1}}) {
        if (!only.empty() && only != name) continue;
        // Seeded again for each theme, so a theme starts from the same random sequence whether it
        // runs alone or after the other.
        engine::Random::InitState(20240611);
        Shooter shooter(dir, name, index);
        if (!shooter.ok()) {
            std::fprintf(stderr, "tl-screens: no offscreen renderer\n");
            return 1;
        }
        shooter.Run();
        failures += shooter.failures();
    }
    return failures == 0 ? 0 : 1;
}
