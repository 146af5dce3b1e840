// tiny-legions: reads the command line, picks the backends and runs the frame loop.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>

#include "app/Bot.h"
#include "app/InstanceLock.h"
#include "app/LocalPlatform.h"
#include "app/Options.h"
#include "content/art/ArtLibrary.h"
#include "content/demo/DemoScene.h"
#include "content/overlays/ServiceOverlays.h"
#include "content/scenes/DesignScene.h"
#include "content/scenes/FirstScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/tools/LevelEditorScene.h"
#include "engine/audio/Audio.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlLoop.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/DataDir.h"
#include "engine/io/SqliteStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/data/DBController.h"
#include "game/data/Prefs.h"
#include "game/tools/DesignerChecker.h"

namespace {

constexpr const char* kStoreFile = "prefs.sqlite";
// A second copy on a data directory that a running game holds.
constexpr int kAlreadyRunningStatus = 3;

// A bar on stderr while a long headless run goes, only when someone watches the terminal.
class Progress {
public:
    explicit Progress(long long total) : total_(total), shown_(total >= 256 && isatty(2)) {}
    void Update(long long done) {
        if (!shown_) return;
        int filled = int(done * kWidth / total_);
        if (filled == last_ && done != total_) return;
        last_ = filled;
        std::fprintf(stderr, "\r[%.*s%*s] %lld/%lld frames", filled, kBar, kWidth - filled, "",
                     done, total_);
        if (done == total_) std::fputc('\n', stderr);
    }

private:
    static constexpr int kWidth = 40;
    static constexpr const char* kBar = "########################################";
    long long total_;
    bool shown_;
    int last_ = -1;
};

bool SaveScreenshot(engine::Renderer& renderer, const std::string& file) {
    if (file.empty()) return true;
    if (!renderer.SaveScreenshot(file)) {
        std::fprintf(stderr, "tiny-legions: could not save the screenshot %s\n", file.c_str());
        return false;
    }
    return true;
}

int SavedLevel() {
    DBController* db = DBController::Instance();
    return db ? db->LEVEL() : 0;
}

int RunHeadless(engine::Runtime& runtime, const app::Options& o, const std::string& scene) {
    // Pixels are only made when a screenshot is asked for, and only for the last frame.
    std::unique_ptr<engine::Renderer> renderer;
    if (!o.screenshot.empty())
        renderer =
            engine::sdl::SdlRenderer::Offscreen(engine::Screen::width, engine::Screen::height);
    if (!renderer) renderer = std::make_unique<engine::NullRenderer>();
    engine::RenderSystem render(runtime, *renderer);
    runtime.LoadSceneNow(scene);
    const long long frames = o.HeadlessFrames();
    Progress progress(frames);
    for (long long i = 0; i < frames; ++i) {
        const bool stop = o.stopAtLevel && SavedLevel() >= *o.stopAtLevel;
        render.SetEnabled(stop || i == frames - 1);
        runtime.Frame(app::Options::kHeadlessStep);
        progress.Update(i + 1);
        if (stop) break;
    }
    return SaveScreenshot(*renderer, o.screenshot) ? 0 : 1;
}

int RunWindowed(engine::Runtime& runtime, const app::Options& o, const std::string& scene) {
    engine::sdl::SdlVideo video;
    if (!video.ok()) return 1;
    auto window = engine::sdl::SdlWindow::Open("Tiny Legions");
    if (!window) return 1;
    // Play gets the GPU where there is one. A screenshot is drawn by the software renderer, which
    // draws exactly what a headless screenshot draws. A driver named in the environment wins.
    using engine::sdl::WindowDrawing;
    const WindowDrawing drawing = std::getenv("SDL_RENDER_DRIVER") ? WindowDrawing::Accelerated
                                  : o.screenshot.empty()           ? WindowDrawing::Best
                                                                   : WindowDrawing::Software;
    auto renderer = engine::sdl::SdlRenderer::ForWindow(window->sdl(), drawing);
    if (!renderer) return 1;
    renderer->SetKeepLastFrame(!o.screenshot.empty());
    engine::RenderSystem render(runtime, *renderer);
    runtime.LoadSceneNow(scene);
    engine::sdl::WindowedRun run;
    if (o.frames) run.maxFrames = *o.frames;
    if (o.seconds) run.maxSeconds = *o.seconds;
    engine::Audio::SetBackend(engine::SdlAudioBackend::Create());
    engine::sdl::RunWindowed(runtime, *window, run);
    engine::Audio::SetBackend(nullptr);
    return SaveScreenshot(*renderer, o.screenshot) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "tiny-legions: %s\n%s", parsed.error.c_str(), app::kUsage);
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::fputs(app::kUsage, stdout);
        return 0;
    }
    engine::Log::SetForced(o.debugLog);
    engine::Random::InitState(o.seed ? *o.seed : std::random_device{}());

    std::filesystem::path dataDir =
        o.dataDir.empty() ? engine::DefaultDataDir() : std::filesystem::path(o.dataDir);
    if (!engine::EnsureDir(dataDir))
        std::fprintf(stderr, "tiny-legions: cannot use the data directory %s\n",
                     dataDir.string().c_str());
    // Before the save or the events file is touched: a second copy changes nothing of the first.
    const app::InstanceLock lock(dataDir);
    if (lock.state() == app::InstanceLock::State::Busy) {
        const std::string message = app::InstanceLock::BusyMessage(dataDir);
        std::fprintf(stderr, "tiny-legions: %s\n", message.c_str());
        if (!o.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tiny Legions", message.c_str(),
                                     nullptr);
        return kAlreadyRunningStatus;
    }
    if (lock.state() == app::InstanceLock::State::Unavailable)
        std::fprintf(stderr,
                     "tiny-legions: cannot lock the data directory %s (%s); a second copy "
                     "would not be stopped\n",
                     dataDir.string().c_str(), lock.reason().c_str());
    auto store = std::make_shared<engine::SqliteStore>(dataDir / kStoreFile);
    if (o.resetProgress) store->DeleteAll();
    Prefs::SetStore(store);

    engine::Runtime runtime;
    app::LocalPlatform services(o, dataDir);
    services.Attach(runtime);
    engine::ui::Install(runtime);
    content::InstallServiceOverlays(runtime, services.ads.get(), services.review.get(),
                                    services.vibrator.get());
    content::art::ArtLibrary::Build();
    // ---- scenes
    content::RegisterFirstScene(runtime);
    // A designer build sets the switch to open the design scene instead of the game.
    content::BuildDesignerChecker(false);
    content::RegisterLoadingScene(runtime, &DesignerChecker::IsDesignerOn);
    content::RegisterGameScene(runtime);
    if (o.bot && o.seed) {
        // A seeded bot draws each match's chances from the seed and the level alone, so a run
        // resumed from its save plays on exactly as the unbroken run would have.
        runtime.RegisterScene(content::kGameScene, [seed = *o.seed] {
            engine::Random::InitState(seed ^ (std::uint64_t(std::max(0, SavedLevel())) << 32));
            content::BuildGameScene();
        });
    }
    content::demo::RegisterDemoScene(runtime);
    // ---- developer tools
    content::RegisterDesignScene(runtime);
    content::RegisterLevelEditorScene(runtime);

    const std::string scene = o.scene.empty() ? content::kFirstScene : o.scene;
    if (!runtime.HasScene(scene)) {
        std::fprintf(stderr, "tiny-legions: there is no scene \"%s\"\n", scene.c_str());
        return 2;
    }
    std::unique_ptr<app::Bot> bot;
    if (o.bot)
        bot =
            std::make_unique<app::Bot>(runtime, o.botNoRewardedAds ? app::Bot::RewardedAds::Never
                                                                   : app::Bot::RewardedAds::Watch);
    try {
        return o.headless ? RunHeadless(runtime, o, scene) : RunWindowed(runtime, o, scene);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tiny-legions: %s\n", e.what());
        return 1;
    }
}
