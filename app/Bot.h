#pragma once
// A simple player for --bot runs and the end-to-end tests: in the game scene's setup it merges
// equal units by dragging one onto the other, buys units while it can pay for them (the one that
// merges most first, keeping cells free for purchases that merge), then presses
// play; on every dialog, popup and house ad it presses what a player presses to go on.
// Everything goes through the pointer at screen points, as a person's finger would. It watches a
// rewarded ad only for the lucky spin's claim, and in the ad-free mode never.
#include <deque>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
class Button;
class Camera;
class Component;
class GameObject;
}  // namespace engine
class CharacterBase;
class GamePlayController;
class UIController;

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
    // The tutorial stage that a finished drag on the board completes.
    static constexpr int kTutorialDragStage = 3;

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

    bool ClaimsThisMatch() const;

    engine::Runtime* runtime_;
    RewardedAds rewarded_;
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
