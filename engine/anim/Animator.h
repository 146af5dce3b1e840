#pragma once
// Plays an AnimatorController on its object. Once per frame, in Phase::Animators and on scaled
// time × speed, it takes the first transition whose conditions hold (any-state transitions
// first, then those of the current state, each in the order added), then advances the state's
// clip and runs the handlers of the clip events it passed, through SafeCall. Entering a state,
// disabling the animator or destroying its object drops whatever the old clip had still to fire.
// Re-enabled, it starts again from the default state; parameters keep their values.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Listed.h"

namespace engine {

struct AnimatorSystem;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    float speed = 1.0f;  // multiplies the frame time; below 0 counts as 0

    // Parameters take the controller's defaults and the default state is entered.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // A name the controller does not declare with that type is logged and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Enters the state at once, at a normalized time of its clip; an unknown name is logged.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Empty without a state.
    const std::string& currentStateName() const;
    // Null without a state.
    const AnimatorState* currentState() const;
    bool IsInState(std::string_view stateName) const;
    // Time in the current state over its clip length (past 1 once a clip has run out or looped).
    float normalizedTime() const;

    // The handler for clip events of that name; an event with no handler is ignored.
    void BindEvent(std::string eventName, std::function<void()> handler);
    void UnbindEvent(std::string_view eventName);

    // One step of `seconds` (already scaled): transitions, then clip time and events.
    void Tick(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        AnimatorParameterType type;
        bool value;
    };
    // The parameter of that name and type; null, and logged under `use` when one is given.
    Param* FindParam(std::string_view name, AnimatorParameterType type, const char* use);
    const Param* FindParam(std::string_view name, AnimatorParameterType type) const;
    void Enter(int state, float normalizedTime);
    bool Holds(const ResolvedAnimator::Transition& t) const;
    void TakeTransition();
    void FireEvents(float from, float to);

    Listed<Animator> listed_;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;  // by the controller's parameter slot
    std::map<std::string, std::function<void()>, std::less<>> handlers_;
    int state_ = -1;
    float time_ = 0.0f;
    bool fresh_ = true;  // the current state has not advanced yet: events at its start time count
    std::uint64_t entries_ = 0;  // counts state entries, so a handler's Play is noticed
    // No transition held at the last look, none waits on clip time, and no parameter, state or
    // controller set-up (the count it was at) has changed since: the next look would find none.
    bool settled_ = false;
    std::uint64_t settledAt_ = 0;

    friend struct AnimatorSystem;
};

namespace anim {
// Adds the animator system to the runtime's Animators phase; idempotent per runtime. Every
// animator calls it when created.
void Install(Runtime& runtime);
}  // namespace anim

}  // namespace engine
