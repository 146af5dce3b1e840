#pragma once
// A simple player for --bot runs and the end-to-end tests: in the game scene's setup it merges
// equal units by dragging one onto the other, buys units while it can pay for them, then presses
// play; it closes popups, house ads and dialogs with their continue, no-thanks or close control.
// Everything goes through the pointer at screen points, as a person's finger would.
// Header-only, like the options, so tests can run it without the executable.
#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/overlays/ServiceOverlays.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DBController.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/InputHandler.h"
#include "game/ui/IPopup.h"
#include "game/ui/UIController.h"
#include "game/units/CharacterBase.h"

namespace app {

class Bot {
public:
    struct Stats {
        int buys = 0;
        int merges = 0;  // drags of one unit onto an equal one
        int plays = 0;
        int popupPresses = 0;
        int overlayPresses = 0;
    };

    // Frames between two decisions, so tweens and popups settle in between.
    static constexpr int kThinkFrames = 12;
    static constexpr int kDragMoveFrames = 16;
    static constexpr int kDragHoldFrames = 48;
    // Drags one scene may try in vain before the bot stops merging in it.
    static constexpr int kMaxFailedDrags = 3;

    explicit Bot(engine::Runtime& runtime) : runtime_(&runtime) {
        system_ = runtime.AddSystem(engine::Phase::Services, [this] { Tick(); });
    }
    ~Bot() {
        if (runtime_) runtime_->RemoveSystem(system_);
    }
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    const Stats& stats() const { return stats_; }

    // Once per frame (the bot's system calls it).
    void Tick() {
        if (SceneChanged()) {
            script_.clear();
            failedDrags_ = 0;
            wait_ = kThinkFrames;
        }
        if (!script_.empty()) {
            RunScript();
            return;
        }
        if (wait_ > 0) {
            --wait_;
            return;
        }
        wait_ = kThinkFrames;
        Decide();
    }

private:
    enum class Kind { Press, Move, Release };
    struct Step {
        int delay;  // frames after the previous step
        Kind kind;
        glm::vec2 at{0.0f};
    };

    // ---- the scene

    bool SceneChanged() {
        GamePlayController* game = engine::FindObjectOfType<GamePlayController>();
        const bool changed = game != game_.get() || (game == nullptr && game_);
        game_ = engine::Handle<GamePlayController>(game);
        return changed;
    }

    void Decide() {
        if (PressOverlay()) return;
        GamePlayController* game = game_.get();
        if (!game) return;
        if (game->State() == GameState::Popup) {
            PressPopup();
            return;
        }
        if (game->State() != GameState::Setup) return;
        UIController* ui = engine::FindObjectOfType<UIController>();
        if (!ui) return;
        SettleDragCheck(*game);
        if (TryMerge(*game, *ui)) return;
        if (TryBuy(*game, *ui)) return;
        if (!game->LstCharacterPlayer().empty() && PressButton(ui->BtnPlay())) ++stats_.plays;
    }

    // ---- pointer

    void Tap(glm::vec2 at) {
        script_.push_back({0, Kind::Press, at});
        script_.push_back({1, Kind::Release, at});
    }

    void RunScript() {
        while (!script_.empty()) {
            Step& s = script_.front();
            if (s.delay > 0) {
                --s.delay;
                return;
            }
            const Step step = s;
            script_.pop_front();
            switch (step.kind) {
                case Kind::Press:
                    engine::Input::PushPress(step.at);
                    break;
                case Kind::Move:
                    engine::Input::PushMove(step.at);
                    break;
                case Kind::Release:
                    engine::Input::PushRelease(step.at);
                    break;
            }
            return;  // one pointer event per frame
        }
    }

    static bool Usable(engine::Button* button) {
        return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
    }

    static bool Centre(engine::Component& c, glm::vec2& out) {
        auto* rt = c.GetComponent<engine::RectTransform>();
        if (!rt) return false;
        const engine::Rect r = rt->ScreenRect();
        if (r.Empty()) return false;
        out = r.center();
        return out.x >= 0 && out.y >= 0 && out.x <= float(engine::Screen::width) &&
               out.y <= float(engine::Screen::height);
    }

    bool PressButton(engine::Button* button) {
        glm::vec2 at;
        if (!Usable(button) || !Centre(*button, at)) return false;
        Tap(at);
        return true;
    }

    // ---- popups, ads and dialogs

    static std::string Lower(std::string s) {
        for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }

    // The control that moves on without an ad: no-thanks first, then continue or close.
    static int Preference(const std::string& name) {
        static const std::array<const char*, 8> kWords = {"nothank", "continue", "next",  "close",
                                                          "ok",      "back",     "later", "x"};
        const std::string n = Lower(name);
        for (size_t i = 0; i < kWords.size(); ++i)
            if (n.find(kWords[i]) != std::string::npos) return int(i);
        return -1;
    }

    bool PressBest(engine::GameObject& root) {
        engine::Button* best = nullptr;
        int bestRank = 1 << 20;
        for (engine::Button* b : root.GetComponentsInChildren<engine::Button>()) {
            glm::vec2 at;
            if (!Usable(b) || !Centre(*b, at)) continue;
            const int rank = Preference(b->gameObject().name());
            if (rank >= 0 && rank < bestRank) {
                best = b;
                bestRank = rank;
            }
        }
        return PressButton(best);
    }

    bool PressOverlay() {
        auto* overlays = engine::FindObjectOfType<content::ServiceOverlays>();
        if (!overlays) return false;
        if (engine::GameObject* ad = overlays->FullscreenAd(); ad && ad->activeInHierarchy()) {
            // A house ad closes once its countdown is over; until then the bot waits.
            if (PressButton(overlays->CloseButton())) ++stats_.overlayPresses;
            return true;
        }
        for (engine::GameObject* dialog : {overlays->ConsentDialog(), overlays->ReviewDialog()}) {
            if (dialog && dialog->activeInHierarchy()) {
                if (PressBest(*dialog)) ++stats_.overlayPresses;
                return true;
            }
        }
        return false;
    }

    void PressPopup() {
        for (IPopup* popup : runtime_->FindObjectsOfType<IPopup>()) {
            engine::Transform* panel = popup->Main();
            if (!panel || !popup->gameObject().activeInHierarchy()) continue;
            if (panel->localScale.x < 0.99f || panel->localScale.x > 1.01f) continue;
            if (PressBest(popup->gameObject())) {
                ++stats_.popupPresses;
                return;
            }
        }
    }

    // ---- setup

    static bool Blocked(UIController& ui) {
        engine::Image* black = ui.ImgBlack();
        return black && black->gameObject().activeInHierarchy();
    }

    bool TryMerge(GamePlayController& game, UIController& ui) {
        if (failedDrags_ >= kMaxFailedDrags || Blocked(ui)) return false;
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return false;
        std::vector<CharacterBase*> units;
        for (const auto& h : game.LstCharacterPlayer())
            if (CharacterBase* u = h.get(); u && !u->gameObject().IsDestroyed()) units.push_back(u);
        for (size_t i = 0; i < units.size(); ++i)
            for (size_t j = i + 1; j < units.size(); ++j) {
                CharacterBase& a = *units[i];
                CharacterBase& b = *units[j];
                if (a.GetLevel() != b.GetLevel() || a.Range() != b.Range() || a.GetLevel() >= 8)
                    continue;
                ScriptDrag(*cam, a, b);
                return true;
            }
        return false;
    }

    void ScriptDrag(engine::Camera& cam, CharacterBase& from, CharacterBase& onto) {
        const glm::vec3 lift(0.0f, 0.3f, 0.0f);
        const glm::vec3 f = cam.WorldToScreenPoint(from.transform().position() + lift);
        const glm::vec3 to = onto.transform().position();
        // The dragged unit floats under the finger at the drag height.
        const glm::vec3 t = cam.WorldToScreenPoint({to.x, InputHandler::kDragHeight, to.z});
        const glm::vec2 a(f.x, f.y), b(t.x, t.y);
        script_.push_back({0, Kind::Press, a});
        for (int i = 1; i <= kDragMoveFrames; ++i)
            script_.push_back({1, Kind::Move, glm::mix(a, b, float(i) / kDragMoveFrames)});
        script_.push_back({kDragHoldFrames, Kind::Release, b});
        // A drag that merged nothing (the pair was not what it seemed) counts against merging.
        pendingCount_ = game_ ? game_->LstCharacterPlayer().size() : 0;
        checkPending_ = true;
        ++stats_.merges;
        wait_ = kThinkFrames;
    }

    void SettleDragCheck(GamePlayController& game) {
        if (!checkPending_) return;
        checkPending_ = false;
        if (game.LstCharacterPlayer().size() >= pendingCount_) ++failedDrags_;
    }

    bool TryBuy(GamePlayController& game, UIController& ui) {
        DBController* db = DBController::Instance();
        if (!db || game.NumBlockNonFill() <= 0) return false;
        int shorts = 0, longs = 0;
        for (const auto& h : game.LstCharacterPlayer())
            if (CharacterBase* u = h.get())
                (u->Range() == CharacterRange::Short ? shorts : longs)++;
        ButtonBuyCharacterHandler* first = ui.ShortBuyCharHandler();
        ButtonBuyCharacterHandler* second = ui.LongBuyCharHandler();
        if (shorts > longs + 1) std::swap(first, second);
        for (ButtonBuyCharacterHandler* handler : {first, second}) {
            if (!handler || !handler->gameObject().activeInHierarchy()) continue;
            if (db->COIN() < handler->ShownPrice()) continue;
            engine::Button* button = handler->BtnSelf();
            if (!button) button = handler->GetComponent<engine::Button>();
            if (PressButton(button)) {
                ++stats_.buys;
                return true;
            }
        }
        return false;
    }

    engine::Runtime* runtime_;
    int system_ = 0;
    Stats stats_;
    std::deque<Step> script_;
    int wait_ = kThinkFrames;
    int failedDrags_ = 0;
    bool checkPending_ = false;
    size_t pendingCount_ = 0;
    engine::Handle<GamePlayController> game_;
};

}  // namespace app
