#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "content/overlays/ServiceOverlays.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DBController.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/NetworkCheckerHub.h"
#include "game/ui/IPopup.h"
#include "game/ui/UIController.h"
#include "game/units/CharacterBase.h"

namespace app {

namespace {

std::string Lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

bool Usable(engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

bool Centre(engine::Component& c, glm::vec2& out) {
    auto* rt = c.GetComponent<engine::RectTransform>();
    if (!rt) return false;
    const engine::Rect r = rt->ScreenRect();
    if (r.Empty()) return false;
    out = r.center();
    return out.x >= 0 && out.y >= 0 && out.x <= float(engine::Screen::width) &&
           out.y <= float(engine::Screen::height);
}

// A panel that has finished opening (popups rest at scale zero and overshoot on the way in).
bool FullyOpen(const engine::Transform* panel) {
    return panel && panel->localScale().x > 0.99f && panel->localScale().x < 1.01f;
}

// Moving on without spending: no-thanks and not-now first, then continue or close, then answers
// to a question; a star only when nothing else is offered. The lucky spin's claim (a rewarded ad)
// is last: taken only until its no-thanks shows.
constexpr std::array<const char*, 12> kWords = {"nothank", "notnow", "continue", "next",
                                                "close",   "ok",     "accept",   "decline",
                                                "later",   "back",   "star",     "claim"};
constexpr int kClaimRank = int(kWords.size()) - 1;

// On every fifth level the spin is claimed through a rewarded ad; on the others the player says
// no, so the interstitial cadence (which a rewarded ad resets) comes round too.
constexpr int kClaimEveryLevels = 5;

// Free cells a purchase that merges nothing needs.
constexpr int kKeptFreeCells = 3;

bool Blocked(UIController& ui) {
    engine::Image* black = ui.ImgBlack();
    return black && black->gameObject().activeInHierarchy();
}

}  // namespace

Bot::Bot(engine::Runtime& runtime, RewardedAds rewarded) : runtime_(&runtime), rewarded_(rewarded) {
    system_ = runtime.AddSystem(engine::Phase::Services, [this] { Tick(); });
}

Bot::~Bot() {
    if (runtime_) runtime_->RemoveSystem(system_);
}

void Bot::Tick() {
    if (SceneChanged()) {
        script_.clear();
        failedDrags_ = 0;
        checkPending_ = false;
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

int Bot::Preference(const std::string& name) {
    const std::string n = Lower(name);
    for (size_t i = 0; i < kWords.size(); ++i)
        if (n.find(kWords[i]) != std::string::npos) return int(i);
    return -1;
}

bool Bot::ClaimsThisMatch() const {
    if (rewarded_ == RewardedAds::Never) return false;
    DBController* db = DBController::Instance();
    return db && db->LEVEL() % kClaimEveryLevels == 0;
}

bool Bot::SceneChanged() {
    // A match controller lives exactly as long as its scene: while the handle holds, the scene
    // is the same one, and the search over every object can wait.
    if (game_ && game_->gameObject().activeInHierarchy()) return false;
    GamePlayController* game = engine::FindObjectOfType<GamePlayController>();
    const bool changed = game != game_.get() || (game == nullptr && game_);
    game_ = engine::Handle<GamePlayController>(game);
    return changed;
}

void Bot::Decide() {
    // What covers the screen first: the services' own screens, the network popup, then the
    // game's popups, whatever the match's state (some open during setup).
    if (PressOverlay() || PressNetworkPopup() || PressPopup()) return;
    GamePlayController* game = game_.get();
    if (!game || game->State() != GameState::Setup) return;
    UIController* ui = engine::FindObjectOfType<UIController>();
    if (!ui) return;
    SettleDragCheck(*game);
    if (TryMerge(*game, *ui)) return;
    if (TryTutorialDrag(*game, *ui)) return;
    if (TryBuy(*game, *ui)) return;
    if (!game->LstCharacterPlayer().empty() && PressButton(ui->BtnPlay())) ++stats_.plays;
}

// ---- pointer

void Bot::Tap(glm::vec2 at) {
    script_.push_back({0, Kind::Press, at});
    script_.push_back({1, Kind::Release, at});
}

void Bot::RunScript() {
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
}

bool Bot::PressButton(engine::Button* button) {
    glm::vec2 at;
    if (!Usable(button) || !Centre(*button, at)) return false;
    Tap(at);
    return true;
}

bool Bot::PressBest(engine::GameObject& root) {
    engine::Button* best = nullptr;
    int bestRank = 1 << 20;
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>()) {
        glm::vec2 at;
        if (!Usable(b) || !Centre(*b, at)) continue;
        const int rank = Preference(b->gameObject().name());
        if (rank == kClaimRank && !ClaimsThisMatch()) continue;
        if (rank >= 0 && rank < bestRank) {
            best = b;
            bestRank = rank;
        }
    }
    return PressButton(best);
}

// ---- dialogs, popups and ads

bool Bot::PressOverlay() {
    auto* overlays = engine::FindObjectOfType<content::ServiceOverlays>();
    if (!overlays) return false;
    if (engine::GameObject* ad = overlays->FullscreenAd(); ad && ad->activeInHierarchy()) {
        // A house ad closes once its countdown is over; until then the bot waits.
        if (PressButton(overlays->CloseButton())) ++stats_.overlayPresses;
        return true;
    }
    for (engine::GameObject* dialog :
         {overlays->ConsentDialog(), overlays->ReviewDialog(), overlays->MediationDebugger()}) {
        if (dialog && dialog->activeInHierarchy()) {
            if (PressBest(*dialog)) ++stats_.overlayPresses;
            return true;
        }
    }
    return false;
}

bool Bot::PressNetworkPopup() {
    for (NetworkCheckerHub* hub : runtime_->FindObjectsOfType<NetworkCheckerHub>()) {
        if (!hub->IsShowing() || !hub->gameObject().activeInHierarchy()) continue;
        // Offline its button does nothing; the bot keeps pressing it, as a player would, until
        // the connection is back.
        if (FullyOpen(hub->Panel()) && PressBest(hub->gameObject())) ++stats_.popupPresses;
        return true;
    }
    return false;
}

bool Bot::PressPopup() {
    for (IPopup* popup : runtime_->FindObjectsOfType<IPopup>()) {
        if (!popup->gameObject().activeInHierarchy() || !FullyOpen(popup->Main())) continue;
        if (PressBest(popup->gameObject())) {
            ++stats_.popupPresses;
            return true;
        }
    }
    return false;
}

// ---- setup

bool Bot::TryMerge(GamePlayController& game, UIController& ui) {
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
            // A drag that merged nothing (the pair was not what it seemed) counts against
            // merging.
            pendingCount_ = units.size();
            checkPending_ = true;
            ++stats_.merges;
            return true;
        }
    return false;
}

bool Bot::TryTutorialDrag(GamePlayController& game, UIController& ui) {
    // The tutorial's drag stage waits for any finished drag, and hides the buy and play buttons
    // until then; with no equal pair to merge, a unit is lifted and put back on its own cell.
    DBController* db = DBController::Instance();
    if (!db || db->STAGE_TUTORIAL() != kTutorialDragStage || Blocked(ui)) return false;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    for (const auto& h : game.LstCharacterPlayer())
        if (CharacterBase* u = h.get(); u && !u->gameObject().IsDestroyed()) {
            ScriptDrag(*cam, *u, *u);
            return true;
        }
    return false;
}

void Bot::ScriptDrag(engine::Camera& cam, CharacterBase& from, CharacterBase& onto) {
    const glm::vec3 lift(0.0f, 0.3f, 0.0f);
    const glm::vec3 f = cam.WorldToScreenPoint(from.transform().position() + lift);
    // The drop goes to the cell under the finger: the spot the other unit stands on.
    const glm::vec3 t = cam.WorldToScreenPoint(onto.transform().position());
    const glm::vec2 a(f.x, f.y), b(t.x, t.y);
    script_.push_back({0, Kind::Press, a});
    for (int i = 1; i <= kDragMoveFrames; ++i)
        script_.push_back({1, Kind::Move, glm::mix(a, b, float(i) / kDragMoveFrames)});
    script_.push_back({kDragHoldFrames, Kind::Release, b});
    wait_ = kThinkFrames;
}

void Bot::SettleDragCheck(GamePlayController& game) {
    if (!checkPending_) return;
    checkPending_ = false;
    if (game.LstCharacterPlayer().size() >= pendingCount_) ++failedDrags_;
}

bool Bot::TryBuy(GamePlayController& game, UIController& ui) {
    DBController* db = DBController::Instance();
    if (!db || game.NumBlockNonFill() <= 0) return false;
    // Per side (melee, ranged): the units, and which levels are on the board.
    std::array<int, 2> count{};
    std::array<std::array<bool, 9>, 2> has{};
    for (const auto& h : game.LstCharacterPlayer())
        if (CharacterBase* u = h.get()) {
            const int side = u->Range() == CharacterRange::Short ? 0 : 1;
            ++count[side];
            if (u->GetLevel() >= 1 && u->GetLevel() <= 8) has[side][u->GetLevel()] = true;
        }
    // The merges a new level-1 unit sets off: one per level from 1 up that is on the board, up
    // to the last level, which merges no further.
    std::array<int, 2> chain{};
    for (int side = 0; side < 2; ++side)
        while (chain[side] < 7 && has[side][chain[side] + 1]) ++chain[side];
    std::array<int, 2> order = {0, 1};
    if (count[0] > count[1] + 1) std::swap(order[0], order[1]);
    // The purchase that merges most comes first: it frees cells, so the board fills up later.
    if (chain[order[1]] > chain[order[0]]) std::swap(order[0], order[1]);
    ButtonBuyCharacterHandler* handlers[2] = {ui.ShortBuyCharHandler(), ui.LongBuyCharHandler()};
    for (int side : order) {
        ButtonBuyCharacterHandler* handler = handlers[side];
        if (!handler || !handler->gameObject().activeInHierarchy()) continue;
        // A unit that merges nothing needs kKeptFreeCells free cells, or two when no purchase
        // would merge: a board filled with units no purchase can join would leave every coin
        // unspent from then on (the free unit of a level can take a cell too).
        const int needed = chain[0] > 0 || chain[1] > 0 ? kKeptFreeCells : 2;
        if (chain[side] == 0 && game.NumBlockNonFill() < needed) continue;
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

}  // namespace app
