#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "content/overlays/ServiceOverlays.h"
#include "content/ui/WatchAds.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWalk.h"
#include "game/data/DBController.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/TutorialController.h"
#include "game/services/CharacterRewardAds.h"
#include "game/services/NetworkCheckerHub.h"
#include "game/services/WatchAdsHub.h"
#include "game/ui/IPopup.h"
#include "game/ui/MinigamePopup.h"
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
// is never pressed this way: the ads mode takes it as an offer, before any of these.
constexpr std::array<const char*, 12> kWords = {"nothank", "notnow", "continue", "next",
                                                "close",   "ok",     "accept",   "decline",
                                                "later",   "back",   "star",     "claim"};
constexpr int kClaimRank = int(kWords.size()) - 1;

// How far inside the screen's edges the flying character must be before the bot taps it.
constexpr float kTapMargin = 40.0f;

// Free cells a purchase that merges nothing needs.
constexpr int kKeptFreeCells = 3;

// The player's units per side (melee, ranged) and level, as the bot plans with them.
struct Army {
    std::array<std::array<int, 9>, 2> at{};
    std::array<int, 2> count{};
    int units = 0;

    explicit Army(const GamePlayController& game) {
        for (const auto& h : game.LstCharacterPlayer())
            if (CharacterBase* u = h.get()) {
                const int side = u->Range() == CharacterRange::Short ? 0 : 1;
                ++units;
                ++count[side];
                if (u->GetLevel() >= 1 && u->GetLevel() <= 8) ++at[side][u->GetLevel()];
            }
    }

    // Units on the board once `added` level-1 units of `side` have joined every equal pair
    // they can, up to level 8, which joins no further.
    int UnitsAfter(int side, int added) const {
        std::array<int, 9> levels = at[side];
        levels[1] += added;
        int count = units + added;
        for (int level = 1; level < 8; ++level) {
            const int pairs = levels[level] / 2;
            levels[level] -= 2 * pairs;
            levels[level + 1] += pairs;
            count -= pairs;
        }
        return count;
    }

    // Once level-8 units take cells for good, a unit that merges nothing goes to one side only:
    // two half-built ladders of merges fill the board with units nothing can join long before
    // one does.
    bool MayGrow(int side) const {
        if (at[0][8] + at[1][8] == 0) return true;
        const int kept = at[1][8] > at[0][8] ? 1 : 0;
        return side == kept;
    }
};

bool Blocked(UIController& ui) {
    engine::Image* black = ui.ImgBlack();
    return black && black->gameObject().activeInHierarchy();
}

bool Showing(const IPopup* popup) {
    return popup && popup->gameObject().activeInHierarchy() && FullyOpen(popup->Main());
}

// Where a world point shows, when it is in front of the camera and well inside the screen.
bool OnScreen(const engine::Camera& cam, glm::vec3 world, glm::vec2& out) {
    const glm::vec3 p = cam.WorldToScreenPoint(world);
    out = glm::vec2(p.x, p.y);
    return p.z > 0 && out.x >= kTapMargin && out.y >= kTapMargin &&
           out.x <= float(engine::Screen::width) - kTapMargin &&
           out.y <= float(engine::Screen::height) - kTapMargin;
}

// The tutorial's steps are not yet all done.
bool InTutorial() {
    auto* tutorial = engine::FindObjectOfType<TutorialController>();
    DBController* db = DBController::Instance();
    return tutorial && db && db->STAGE_TUTORIAL() < int(tutorial->LstTutorialStep().size()) - 1;
}

engine::Button* Named(engine::GameObject& root, const std::string& name) {
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>())
        if (b->gameObject().name() == name) return b;
    return nullptr;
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
        offerPending_.reset();
        refused_ = {};
        flyingTaps_ = 0;
        rewardedUnits_ = {};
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
    SettleOffer();
    // What covers the screen first: the services' own screens, the network popup, then the
    // game's popups, whatever the match's state (some open during setup); the ads mode takes a
    // popup's rewarded offer before its way out.
    if (PressOverlay() || PressNetworkPopup()) return;
    UIController* ui = engine::FindObjectOfType<UIController>();
    if (Watches() && ui && TakeOffer(*ui)) return;
    if (PressPopup()) return;
    GamePlayController* game = game_.get();
    if (!game || game->State() != GameState::Setup) return;
    if (!ui) return;
    SettleDragCheck(*game);
    if (Watches() && TapFlyingReward(*ui)) return;
    if (TryMerge(*game, *ui)) return;
    if (TryTutorialDrag(*game, *ui)) return;
    if (TryBuy(*game, *ui)) return;
    if (Watches() && TryRewardedUnit(*ui)) return;
    if (!game->LstCharacterPlayer().empty() && PressButton(ui->BtnPlay())) ++stats_.plays;
}

// ---- pointer

void Bot::Tap(glm::vec2 at) {
    script_.push_back({0, Kind::Press, at, {}});
    script_.push_back({1, Kind::Release, at, {}});
}

void Bot::RunScript() {
    Step& s = script_.front();
    if (s.delay > 0) {
        --s.delay;
        return;
    }
    Step step = s;
    script_.pop_front();
    if (engine::Transform* t = step.follow.get(); t && t->gameObject().activeInHierarchy())
        if (engine::Camera* cam = engine::Camera::main()) {
            const glm::vec3 p = cam->WorldToScreenPoint(t->position());
            step.at = glm::vec2(p.x, p.y);
        }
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
        if (rank == kClaimRank) continue;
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
    script_.push_back({0, Kind::Press, a, {}});
    for (int i = 1; i <= kDragMoveFrames; ++i)
        script_.push_back({1, Kind::Move, glm::mix(a, b, float(i) / kDragMoveFrames), {}});
    script_.push_back({kDragHoldFrames, Kind::Release, b, {}});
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
    const Army army(game);
    // The merges a new level-1 unit sets off: one per level from 1 up that is on the board, up
    // to the last level, which merges no further.
    std::array<int, 2> chain{};
    for (int side = 0; side < 2; ++side)
        while (chain[side] < 7 && army.at[side][chain[side] + 1] > 0) ++chain[side];
    std::array<int, 2> order = {0, 1};
    if (army.count[0] > army.count[1] + 1) std::swap(order[0], order[1]);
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
        if (chain[side] == 0 && (game.NumBlockNonFill() < needed || !army.MayGrow(side))) continue;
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

// ---- the ads mode's rewarded offers

bool Bot::AdShowing() const {
    auto* overlays = engine::FindObjectOfType<content::ServiceOverlays>();
    engine::GameObject* ad = overlays ? overlays->FullscreenAd() : nullptr;
    return ad && ad->activeInHierarchy();
}

bool Bot::Uncovered(engine::Button* control) const {
    glm::vec2 at;
    if (!Usable(control) || !Centre(*control, at)) return false;
    engine::GameObject* top = engine::ui::Raycast(*runtime_, at);
    while (top && top != &control->gameObject()) top = top->parent();
    return top != nullptr;
}

void Bot::SettleOffer() {
    // The ad of an offer shows at the press. When it has not come by the next decision and the
    // control is still there to press, no ad was ready; a control that something now covers
    // (a popup that opened under the finger) may never have had the press.
    if (!offerPending_) return;
    const size_t kind = size_t(*offerPending_);
    if (AdShowing()) {
        ++stats_.offersTaken[kind];
        ++stats_.adsWatched[kind];
        if (*offerPending_ == Offer::RewardedUnit) ++rewardedUnits_[pendingUnitKind_];
    } else if (Uncovered(offerControl_.get())) {
        ++stats_.offersTaken[kind];
        refused_[kind] = true;
    }
    offerPending_.reset();
}

bool Bot::Take(Offer kind, engine::Button* control) {
    // Only a press the control itself takes tells whether its ad was ready: one that a fade or
    // a cover over it would catch waits.
    if (refused_[size_t(kind)] || !Uncovered(control) || !PressButton(control)) return false;
    offerPending_ = kind;
    offerControl_ = engine::Handle<engine::Button>(control);
    return true;
}

bool Bot::TakeOffer(UIController& ui) {
    // The lucky spin opens with either result; its claim pays only through the ad.
    MinigamePopup* wheel = ui.MinigamePopup();
    if (Showing(wheel)) {
        const bool lost = Showing(ui.Scene().failPopup.get());
        if (Take(lost ? Offer::FailClaim : Offer::WinClaim, wheel->BtnClaimByReward())) return true;
    }
    // The watch-ads popup that a tap on the flying character opened.
    if (auto* hub = dynamic_cast<WatchAdsHub*>(ui.Scene().watchAdsPopup.get()); Showing(hub))
        if (Take(Offer::FlyingReward, Named(hub->gameObject(), content::ui::kWatchAdsButtonName)))
            return true;
    return false;
}

bool Bot::TapFlyingReward(UIController& ui) {
    if (flyingTaps_ >= kMaxFlyingTaps || refused_[size_t(Offer::FlyingReward)] || Blocked(ui))
        return false;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    for (CharacterRewardAds* character : runtime_->FindObjectsOfType<CharacterRewardAds>()) {
        engine::Transform* model = character->Model();
        glm::vec2 at;
        if (!model || !model->gameObject().activeInHierarchy() ||
            !OnScreen(*cam, model->position(), at))
            continue;
        // It flies on while the finger comes down: each step aims where it is then.
        const engine::Handle<engine::Transform> follow(model);
        script_.push_back({0, Kind::Press, at, follow});
        script_.push_back({1, Kind::Release, at, follow});
        ++flyingTaps_;
        ++stats_.flyingTaps;
        return true;
    }
    return false;
}

bool Bot::TryRewardedUnit(UIController& ui) {
    // Only once the coins run short does a buy button offer its units for an ad; the tutorial's
    // purchases are its own steps.
    DBController* db = DBController::Instance();
    if (!db || InTutorial() || Blocked(ui)) return false;
    GamePlayController* game = game_.get();
    if (!game) return false;
    const Army army(*game);
    const int free = game->NumBlockNonFill();
    const std::array<ButtonBuyCharacterHandler*, 2> handlers = {ui.ShortBuyCharHandler(),
                                                                ui.LongBuyCharHandler()};
    for (size_t kind = 0; kind < handlers.size(); ++kind) {
        ButtonBuyCharacterHandler* handler = handlers[kind];
        if (!handler || !handler->gameObject().activeInHierarchy()) continue;
        if (rewardedUnits_[kind] >= kRewardedUnitsPerKind || db->COIN() >= handler->ShownPrice())
            continue;
        // The ad's two units keep to the purchases' rule: cells that stay taken leave
        // kKeptFreeCells - 1 free.
        const int side = int(kind);
        const int grows = army.UnitsAfter(side, 2) - army.units;
        if (free < 2 || (grows > 0 && (free - grows < kKeptFreeCells - 1 || !army.MayGrow(side))))
            continue;
        engine::Button* button = handler->BtnSelf();
        if (!button) button = handler->GetComponent<engine::Button>();
        if (Take(Offer::RewardedUnit, button)) {
            pendingUnitKind_ = kind;
            return true;
        }
    }
    return false;
}

}  // namespace app
