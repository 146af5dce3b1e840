/*
 * Builds a controller through chained set-up calls and turns its names into indexes when one is
 * first needed. The builders append descriptions without checking that the names in them exist, so
 * a transition may be written before the states and parameters it mentions. Each set-up call also
 * raises one counter shared by all controllers. resolved() compares that counter with the value
 * its cached result was built at, and rebuilds the result from the stored names when they differ.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Counts set-up calls on every controller, transition and state: a resolved controller that has
// seen the same count is current, checked without walking it. Set-up is rare and play is per frame.
std::uint64_t setups = 1;
}  // namespace

AnimatorState& AnimatorState::AddEvent(float time, std::string eventName) {
    ++setups;
    clip.events.push_back({time, std::move(eventName)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
    ++setups;
    conditions.push_back({value ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot,
                          std::move(parameter)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(std::string parameter) {
    ++setups;
    conditions.push_back({AnimatorCondition::Mode::Trigger, std::move(parameter)});
    return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
    ++setups;
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
    ++setups;
    canTransitionToSelf = allowed;
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    ++setups;
    parameters_.push_back({std::move(name), AnimatorParameterType::Bool, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    ++setups;
    parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, false});
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, float clipLength, bool loop) {
    AnimationClip clip;
    clip.length = clipLength;
    clip.loop = loop;
    return AddState(std::move(name), std::move(clip));
}

// A repeated name only draws a warning: the state is still appended, but FindState returns the
// first match, so transitions and the default never lead to the later one.
AnimatorState& AnimatorController::AddState(std::string name, AnimationClip clip) {
    ++setups;
    if (FindState(name) >= 0) Log::Warning("AnimatorController: state '{0}' added twice", name);
    states_.push_back({std::move(name), std::move(clip), 1.0f});
    return states_.back();
}

// The returned reference survives later additions because a deque does not move its elements when
// it grows at the end.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    ++setups;
    transitions_.push_back({});
    auto& t = transitions_.back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    return AddTransition("", std::move(to));
}

// The state must already have been added; an unknown name leaves the previous default in place.
void AnimatorController::SetDefaultState(std::string_view name) {
    ++setups;
    int i = FindState(name);
    if (i < 0) {
        Log::Warning("AnimatorController: no state '{0}' to make the default", name);
        return;
    }
    default_ = i;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

int AnimatorController::defaultState() const {
    return states_.empty() ? -1 : default_;
}

int ResolvedAnimator::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

std::uint64_t AnimatorController::SetupCount() {
    return setups;
}

// The reference returned lasts only until this controller rebuilds, so fetch it again after any
// set-up call instead of keeping it.
const ResolvedAnimator& AnimatorController::resolved() const {
    if (resolved_.value && resolved_.at == setups) return *resolved_.value;
    auto r = std::make_shared<ResolvedAnimator>();
    for (auto& p : parameters_) {
        // A redeclared parameter overwrites its first slot, so no name owns two. AddBool("a"),
        // AddTrigger("b"), AddBool("a", true) gives slot 0 to a, now true by default, and slot 1
        // to b.
        const int slot = r->FindParameter(p.name);
        if (slot < 0)
            r->parameters.push_back(p);
        else
            r->parameters[size_t(slot)] = p;
    }
    r->fromState.resize(states_.size());
    for (auto& t : transitions_) {
        // Keeping the address of t relies on transitions_ being a deque.
        ResolvedAnimator::Transition rt{&t, FindState(t.to), {}};
        for (auto& c : t.conditions)
            rt.conditions.push_back({c.mode, r->FindParameter(c.parameter)});
        if (t.from.empty()) {
            r->anyState.push_back(std::move(rt));
            continue;
        }
        // Matched by name, so states that share one share its transitions.
        for (size_t i = 0; i < states_.size(); ++i)
            if (states_[i].name == t.from) r->fromState[i].push_back(rt);
    }
    resolved_.value = std::move(r);
    resolved_.at = setups;
    return *resolved_.value;
}

}  // namespace engine
