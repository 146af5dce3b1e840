#pragma once
// A simple player for --bot runs and the end-to-end tests: in the game scene's setup it merges
// equal units by dragging one onto the other, buys units while it can pay for them (the one that
// merges most first, keeping cells free for purchases that merge), then presses
// play; on every dialog, popup and house ad it presses what a player presses to go on.
// Everything goes through the pointer at screen points, as a person's finger would.
//
// The ads mode (Watch) takes every rewarded offer of the game scene: the lucky spin's claim on
// every win and every loss, the flying reward character (tapped where it is, then the watch-ads
// popup's watch button) and a buy button's rewarded unit, once per kind and match. An offer that
// brings no ad (none ready) is not pressed again in that match: the bot leaves its popup by
// no-thanks or close and goes on. The ad-free mode (Never) watches none.
#include <array>
#include <deque>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
class Button;
class Camera;
class Component;
class GameObject;
class Transform;
}  // namespace engine
class CharacterBase;
class GamePlayController;
class UIController;

namespace app {

class Bot {
public:
    // The rewarded offers the ads mode takes.
    enum class Offer { WinClaim, FailClaim, FlyingReward, RewardedUnit };
    static constexpr int kOfferKinds = 4;

    struct Stats {
        int buys = 0;    // with coins
        int merges = 0;  // drags of one unit onto an equal one
        int plays = 0;
        int popupPresses = 0;
        int overlayPresses = 0;
        int flyingTaps = 0;  // taps on the flying reward character
        // Presses that a rewarded control took, and of those the ones a rewarded ad followed.
        std::array<int, kOfferKinds> offersTaken{};
        std::array<int, kOfferKinds> adsWatched{};
        int Taken(Offer o) const { return offersTaken[size_t(o)]; }
        int Watched(Offer o) const { return adsWatched[size_t(o)]; }
    };

    // Frames between two decisions, so tweens and popups settle in between.
    static constexpr int kThinkFrames = 12;
    static constexpr int kDragMoveFrames = 16;
    static constexpr int kDragHoldFrames = 48;
    // Drags one scene may try in vain before the bot stops merging in it.
    static constexpr int kMaxFailedDrags = 3;
    // The tutorial stage that a finished drag on the board completes.
    static constexpr int kTutorialDragStage = 3;
    // Taps one scene may spend on the flying reward character before the bot lets it fly by.
    static constexpr int kMaxFlyingTaps = 3;
    // Rewarded units the ads mode takes per buy button and match: the offer never runs out, and
    // a player who took it without end would spend the setup watching ads.
    static constexpr int kRewardedUnitsPerKind = 1;

    enum class RewardedAds { Watch, Never };

    explicit Bot(engine::Runtime& runtime, RewardedAds rewarded = RewardedAds::Watch);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    const Stats& stats() const { return stats_; }

    // Once per frame (the bot's system calls it).
    void Tick();

    // The rank of a control by its name: lower is preferred; -1 for a control the bot never
    // presses.
    static int Preference(const std::string& name);

private:
    enum class Kind { Press, Move, Release };
    struct Step {
        int delay;  // frames after the previous step
        Kind kind;
        glm::vec2 at{0.0f};
        // A moving world object the finger follows: `at` is where it was seen, re-projected
        // when the step runs.
        engine::Handle<engine::Transform> follow;
    };

    bool SceneChanged();
    void Decide();

    void Tap(glm::vec2 at);
    void RunScript();
    bool PressButton(engine::Button* button);
    bool PressBest(engine::GameObject& root);

    bool PressOverlay();
    bool PressNetworkPopup();
    bool PressPopup();

    bool TryMerge(GamePlayController& game, UIController& ui);
    bool TryTutorialDrag(GamePlayController& game, UIController& ui);
    void ScriptDrag(engine::Camera& cam, CharacterBase& from, CharacterBase& onto);
    void SettleDragCheck(GamePlayController& game);
    bool TryBuy(GamePlayController& game, UIController& ui);

    // ---- the ads mode's rewarded offers
    bool Watches() const { return rewarded_ == RewardedAds::Watch; }
    bool AdShowing() const;
    // The control is usable and on top under its centre, where the finger would press it.
    bool Uncovered(engine::Button* control) const;
    void SettleOffer();
    bool Take(Offer kind, engine::Button* control);
    bool TakeOffer(UIController& ui);
    bool TapFlyingReward(UIController& ui);
    bool TryRewardedUnit(UIController& ui);

    engine::Runtime* runtime_;
    RewardedAds rewarded_;
    int system_ = 0;
    Stats stats_;
    std::deque<Step> script_;
    int wait_ = kThinkFrames;
    int failedDrags_ = 0;
    bool checkPending_ = false;
    size_t pendingCount_ = 0;
    // Per match: the offer pressed whose ad the next decision looks for, the kinds that brought
    // no ad, and what was taken of the limited ones.
    std::optional<Offer> offerPending_;
    engine::Handle<engine::Button> offerControl_;
    std::array<bool, kOfferKinds> refused_{};
    int flyingTaps_ = 0;
    std::array<int, 2> rewardedUnits_{};  // watched, by the buy button's kind: short, long
    size_t pendingUnitKind_ = 0;
    engine::Handle<GamePlayController> game_;
};

}  // namespace app
