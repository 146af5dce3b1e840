#pragma once
// A small state machine described in code and shared by every animator that uses it (one per unit
// template): parameters, states with a clip each, transitions on parameters or on the end of a
// clip, and events at moments of a clip.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddBool("isMoving");
//   c->AddTrigger("isAttacking");
//   c->AddState("Idle", 1.0f, true);
//   c->AddState("Attack", 0.5f, false).AddEvent(0.25f, "Hit");
//   c->AddTransition("Idle", "Attack").WhenTrigger("isAttacking");
//   c->AddTransition("Attack", "Idle").AfterExitTime(1.0f);
//   c->AddAnyStateTransition("Dead").WhenBool("isDead", true);
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string name;   // the handler the animator's owner bound under this name
};

struct AnimationClip {
    float length = 1.0f;  // seconds; 0 or less means the clip is over as soon as it starts
    bool loop = false;
    std::vector<AnimationEvent> events;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;

    AnimatorState& AddEvent(float time, std::string eventName);
};

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Trigger };
    Mode mode = Mode::If;
    std::string parameter;
};

// All conditions must hold (and the exit time be reached, if set). The triggers it tests are
// consumed when it fires.
struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the state being left
    // For any-state transitions: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;

    AnimatorTransition& WhenBool(std::string parameter, bool value);
    AnimatorTransition& WhenTrigger(std::string parameter);
    AnimatorTransition& AfterExitTime(float normalizedTime = 1.0f);
    AnimatorTransition& ToSelf(bool allowed = true);
};

// The controller's names turned into indexes, so that an animator's frame compares ints. Built
// on first use and again after any controller's set-up call (an Add..., When..., AfterExitTime,
// ToSelf or SetDefaultState); fields written directly are not noticed once an animator plays it.
struct ResolvedAnimator {
    struct Condition {
        AnimatorCondition::Mode mode;
        int parameter;  // slot in `parameters`; -1: undeclared
    };
    struct Transition {
        const AnimatorTransition* source;  // exit time and self-transition are read from it
        int to;                            // -1: no such state
        std::vector<Condition> conditions;
    };
    // One slot per parameter name, with the type and default of its last declaration.
    std::vector<AnimatorParameter> parameters;
    std::vector<Transition> anyState;
    std::vector<std::vector<Transition>> fromState;  // by state index, each in the order added

    // -1 when no parameter has that name.
    int FindParameter(std::string_view name) const;
};

class AnimatorController {
public:
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    // The first state added is the default one unless SetDefaultState says otherwise.
    AnimatorState& AddState(std::string name, float clipLength, bool loop);
    AnimatorState& AddState(std::string name, AnimationClip clip);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    void SetDefaultState(std::string_view name);

    // -1 when there is no such state.
    int FindState(std::string_view name) const;
    int defaultState() const;
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
    const ResolvedAnimator& resolved() const;
    // Counts every change made through the builders, to any controller.
    static std::uint64_t SetupCount();

private:
    std::deque<AnimatorState> states_;  // deques keep references from the builders valid
    std::deque<AnimatorTransition> transitions_;
    std::vector<AnimatorParameter> parameters_;
    int default_ = 0;
    // Points into this controller's own states and transitions, so a copy starts without one.
    struct Cache {
        std::shared_ptr<const ResolvedAnimator> value;
        std::uint64_t at = 0;  // the set-up count it was built at
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache& other) {
            if (this != &other) {
                value.reset();
                at = 0;
            }
            return *this;
        }
    };
    mutable Cache resolved_;
};

}  // namespace engine
