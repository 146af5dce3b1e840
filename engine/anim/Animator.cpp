/*
 * Runs animator state machines on a runtime's frame. The runtime's Animators phase calls
 * AnimatorSystem::Step, which ticks the enabled animators; a tick takes at most one transition,
 * then advances the state's time, then fires the clip events that time has passed. The controller
 * is shared and read-only, while parameters, state and time belong to the animator. States are
 * entered through Enter, which restarts the clock and counts the entry, so that event handlers may
 * change state in the middle of a tick.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A looping clip that is very short next to the frame would fire its events many times over;
// beyond this many cycles in one step the rest are skipped.
constexpr int kMaxCyclesPerStep = 16;
}  // namespace

struct AnimatorSystem {
    static void Step(Runtime& rt) {
        // Nothing is freed before the frame's end, and a freed animator leaves the registry, so
        // the registry's entries stay live pointers through every handler; animators created by
        // a handler are appended and wait for the next frame.
        const std::vector<Animator*>& all = Listed<Animator>::All();
        const float dt = Time::deltaTime;
        for (size_t i = 0, n = all.size(); i < n && i < all.size(); ++i) {
            Animator* a = all[i];
            // The registry can hold animators of several runtimes, and each runtime must step only
            // its own or they would advance twice.
            if (a->listed_.runtime() != &rt || !a->isActiveAndEnabled()) continue;
            // A negative speed counts as 0: clips stop but never run backwards.
            a->Tick(dt * std::max(a->speed, 0.0f));
        }
    }
};

// Safe to repeat: the system is added once per runtime. Its lambda holds the token, so the weak
// pointer expires when the runtime drops its systems.
void anim::Install(Runtime& runtime) {
    // A token owned by the runtime's system list tells whether this runtime already has it.
    static std::map<Runtime*, std::weak_ptr<int>> installed;
    // Expired entries go before the lookup; otherwise a new runtime at a reused address would seem
    // installed and its animators would never step.
    std::erase_if(installed, [](auto& kv) { return kv.second.expired(); });
    if (installed.count(&runtime)) return;
    auto token = std::make_shared<int>(0);
    Runtime* rt = &runtime;
    runtime.AddSystem(Phase::Animators, [token, rt] { AnimatorSystem::Step(*rt); });
    installed[&runtime] = token;
}

Animator::Animator() : listed_(this, Runtime::TryCurrent()) {
    if (Runtime* rt = listed_.runtime()) anim::Install(*rt);
}

Animator::~Animator() = default;

// Resets parameters to the new controller's defaults and enters its default state at once, so
// currentState() is valid before the first tick. Bound event handlers are kept. A null controller
// leaves no state and no parameters.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    settled_ = false;
    params_.clear();
    state_ = -1;
    if (!controller_) return;
    // The order must match the controller's parameter list, because slots found there index
    // params_ directly.
    for (auto& p : controller_->resolved().parameters) params_.push_back({p.type, p.defaultValue});
    Enter(controller_->defaultState(), 0.0f);
}

// A parameter of another type counts as missing, so GetBool on a trigger returns false.
const Animator::Param* Animator::FindParam(std::string_view name,
                                           AnimatorParameterType type) const {
    const int slot = controller_ ? controller_->resolved().FindParameter(name) : -1;
    if (slot < 0 || size_t(slot) >= params_.size()) return nullptr;
    const Param& p = params_[size_t(slot)];
    return p.type == type ? &p : nullptr;
}

Animator::Param* Animator::FindParam(std::string_view name, AnimatorParameterType type,
                                     const char* use) {
    auto* p = const_cast<Param*>(std::as_const(*this).FindParam(name, type));
    if (!p)
        Log::Warning("Animator on '{0}': {1}: no such parameter '{2}'", gameObject().name(), use,
                     name);
    return p;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Bool, "SetBool")) {
        // Setting the value it already has keeps the animator settled, so callers can set a bool
        // each frame without forcing a new search.
        if (p->value != value) settled_ = false;
        p->value = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorParameterType::Bool);
    return p && p->value;
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or the
// controller is replaced.
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger, "SetTrigger")) {
        p->value = true;
        settled_ = false;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger, "ResetTrigger")) {
        p->value = false;
        settled_ = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorParameterType::Trigger);
    return p && p->value;
}

// Takes effect immediately and restarts the state even when it is already playing. An unknown name
// logs a warning and changes nothing.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    int i = controller_ ? controller_->FindState(stateName) : -1;
    if (i < 0) {
        Log::Warning("Animator on '{0}': no state '{1}' to play", gameObject().name(), stateName);
        return;
    }
    Enter(i, normalizedTime);
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    if (!controller_ || state_ < 0) return none;
    return controller_->states()[size_t(state_)].name;
}

const AnimatorState* Animator::currentState() const {
    if (!controller_ || state_ < 0) return nullptr;
    return &controller_->states()[size_t(state_)];
}

bool Animator::IsInState(std::string_view stateName) const {
    return state_ >= 0 && currentStateName() == stateName;
}

// Not wrapped for loops: 1.5 s into a 0.5 s clip gives 3. A clip of no length counts as finished,
// so exit times up to 1 pass at once.
float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0.0f;
    float len = controller_->states()[size_t(state_)].clip.length;
    return len > 0.0f ? time_ / len : 1.0f;
}

void Animator::BindEvent(std::string eventName, std::function<void()> handler) {
    handlers_[std::move(eventName)] = std::move(handler);
}

void Animator::UnbindEvent(std::string_view eventName) {
    auto it = handlers_.find(eventName);
    if (it != handlers_.end()) handlers_.erase(it);
}

// Play at 0.25 of a 2 s clip starts the clock at 0.5 s. A bad start time, negative or not finite,
// becomes 0. An invalid state leaves none, and the next Tick then tries the default one.
void Animator::Enter(int state, float normalizedTime) {
    // Counted even when the same state is entered again; FireEvents compares it to notice that a
    // handler restarted the state.
    ++entries_;
    settled_ = false;
    if (!controller_ || state < 0 || size_t(state) >= controller_->states().size()) {
        state_ = -1;
        return;
    }
    state_ = state;
    float len = controller_->states()[size_t(state)].clip.length;
    float n = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
    time_ = len > 0.0f ? n * len : 0.0f;
    fresh_ = true;
}

// All conditions must hold together. A transition with neither conditions nor an exit time always
// holds, and a missing or mistyped parameter makes it fail.
bool Animator::Holds(const ResolvedAnimator::Transition& t) const {
    if (t.source->hasExitTime && normalizedTime() < t.source->exitTime) return false;
    for (auto& c : t.conditions) {
        if (c.parameter < 0 || size_t(c.parameter) >= params_.size()) return false;
        const Param& p = params_[size_t(c.parameter)];
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                if (p.type != AnimatorParameterType::Bool || !p.value) return false;
                break;
            case AnimatorCondition::Mode::IfNot:
                if (p.type != AnimatorParameterType::Bool || p.value) return false;
                break;
            case AnimatorCondition::Mode::Trigger:
                if (p.type != AnimatorParameterType::Trigger || !p.value) return false;
                break;
        }
    }
    return true;
}

// The first transition that holds wins, in list order, with the any-state ones ahead of the
// current state's own. A search that finds nothing is remembered in settled_ and not repeated
// until a parameter changes, a state is entered or the setup count moves.
void Animator::TakeTransition() {
    if (settled_ && settledAt_ == AnimatorController::SetupCount()) return;
    const ResolvedAnimator& r = controller_->resolved();
    const ResolvedAnimator::Transition* chosen = nullptr;
    bool waitsOnTime = false;
    for (auto& t : r.anyState) {
        // Without the self check, a bool left true would restart its own state on every tick.
        if (t.to < 0 || (t.to == state_ && !t.source->canTransitionToSelf)) continue;
        waitsOnTime = waitsOnTime || t.source->hasExitTime;
        if (!Holds(t)) continue;
        chosen = &t;
        break;
    }
    if (!chosen && size_t(state_) < r.fromState.size()) {
        for (auto& t : r.fromState[size_t(state_)]) {
            if (t.to < 0) continue;
            waitsOnTime = waitsOnTime || t.source->hasExitTime;
            if (!Holds(t)) continue;
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        // If a candidate has an exit time, passing time alone can make it hold, so the search has
        // to run again next tick.
        settled_ = !waitsOnTime;
        settledAt_ = AnimatorController::SetupCount();
        return;
    }
    // Holds saw every condition's slot in range.
    for (auto& c : chosen->conditions)
        if (c.mode == AnimatorCondition::Mode::Trigger) params_[size_t(c.parameter)].value = false;
    Enter(chosen->to, 0.0f);
}

void Animator::Tick(float seconds) {
    if (!controller_) return;
    // Needed after a disable or a failed entry, both of which leave no state.
    if (state_ < 0) Enter(controller_->defaultState(), 0.0f);
    if (state_ < 0) return;
    // Transitions come before the time step, so a newly entered state advances and fires its first
    // events in the same tick.
    TakeTransition();
    if (state_ < 0) return;
    const AnimatorState& st = controller_->states()[size_t(state_)];
    float step = std::isfinite(seconds) ? std::max(seconds, 0.0f) * std::max(st.speed, 0.0f) : 0.0f;
    float from = time_;
    time_ += step;
    FireEvents(from, time_);
}

// The window excludes its start and includes its end, so an event on the border of two ticks fires
// once. The first tick after an entry includes the start as well, or events at time 0 would be
// lost.
void Animator::FireEvents(float from, float to) {
    const AnimatorState& st = controller_->states()[size_t(state_)];
    const AnimationClip& clip = st.clip;
    bool includeFrom = fresh_;
    fresh_ = false;
    if (clip.events.empty()) return;
    float len = clip.length;

    // Gather first: handlers may change the state, and then the rest must not run.
    std::vector<std::pair<float, const std::string*>> due;
    auto inWindow = [&](float t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    if (clip.loop && len > 0.0f) {
        // With a 0.5 s loop and an event at 0.1, a step from 0.45 to 0.65 covers cycles 0 and 1,
        // giving times 0.1 and 0.6; only 0.6 lies in the window.
        int first = int(std::floor(from / len));
        int last = std::min(int(std::floor(to / len)), first + kMaxCyclesPerStep);
        for (int k = first; k <= last; ++k)
            for (auto& e : clip.events) {
                float t = float(k) * len + std::clamp(e.time, 0.0f, len);
                if (inWindow(t)) due.emplace_back(t, &e.name);
            }
    } else {
        for (auto& e : clip.events) {
            // An event placed beyond the clip fires at its end. Time runs on past that point, so
            // it fires once per entry.
            float t = std::clamp(e.time, 0.0f, std::max(len, 0.0f));
            if (inWindow(t)) due.emplace_back(t, &e.name);
        }
    }
    if (due.empty()) return;
    // Events are gathered in list order, so they need sorting by time; the stable sort keeps list
    // order for equal times.
    std::stable_sort(due.begin(), due.end(), [](auto& x, auto& y) { return x.first < y.first; });

    const std::uint64_t entry = entries_;
    Handle<Animator> self(this);
    auto controller = controller_;  // a handler may swap the controller; keep names alive
    for (auto& [t, name] : due) {
        // Stops the rest as soon as a handler destroys or disables this animator or enters a
        // state, even the same one.
        if (!self.alive() || !isActiveAndEnabled() || entries_ != entry) return;
        auto it = handlers_.find(*name);
        if (it == handlers_.end() || !it->second) continue;
        auto fn = it->second;  // a handler may rebind itself
        SafeCall("Animation event " + *name, fn);
    }
}

void Animator::OnEnable() {
    if (controller_ && state_ < 0) Enter(controller_->defaultState(), 0.0f);
}

// Forgets the state but keeps the controller and parameter values, so enabling again starts the
// default state from its beginning with the old parameters.
void Animator::OnDisable() {
    state_ = -1;
    settled_ = false;
}

}  // namespace engine
