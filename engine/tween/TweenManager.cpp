/*
 * Owns the tweens and advances them once per Update, running their setters and completions. A
 * tween that ends is only marked dead; Compact frees it later, once no callback is running, so
 * callbacks may add or kill tweens while the list is being walked. MarkDead keeps the live counts
 * in step with the alive flags.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Sanitize(float delta) {
    return std::isfinite(delta) && delta > 0.0f ? delta : 0.0f;
}

}  // namespace

TweenRef TweenManager::Add(std::unique_ptr<Tween> tween) {
    Tween& t = *tween;
    tweens_.push_back(std::move(tween));
    ++alive_;
    if (t.target != 0) ++liveByTarget_[t.target];
    // The end value is applied at once, but onComplete waits for an Update after the delay, so the
    // caller can still set it through the returned ref.
    if (t.duration == 0.0f) {
        ++inCallback_;
        if (!t.ApplyEnd()) MarkDead(t);
        --inCallback_;
    }
    return TweenRef(this, t.id);
}

// The binary search needs tweens_ in ascending id order, so Add must receive ever larger ids. Dead
// tweens awaiting Compact count as not found.
Tween* TweenManager::Find(TweenId id) const {
    auto it =
        std::lower_bound(tweens_.begin(), tweens_.end(), id,
                         [](const std::unique_ptr<Tween>& t, TweenId v) { return t->id < v; });
    if (it == tweens_.end() || (*it)->id != id || !(*it)->alive) return nullptr;
    return it->get();
}

void TweenManager::Kill(TargetId target) {
    if (target == 0 || !liveByTarget_.contains(target)) return;
    for (auto& t : tweens_)
        if (t->alive && t->target == target) MarkDead(*t);
}

void TweenManager::Kill(TweenId id, bool complete) {
    Tween* t = Find(id);
    if (!t) return;
    if (!complete) {
        MarkDead(*t);
        return;
    }
    ++inCallback_;
    if (t->ApplyEnd()) {
        // The setter may have killed this tween, in which case its completion must not run.
        if (t->alive) Complete(*t);
    } else {
        MarkDead(*t);
    }
    --inCallback_;
}

bool TweenManager::IsTweening(TargetId target) const {
    return target != 0 && liveByTarget_.contains(target);
}

bool TweenManager::IsActive(TweenId id) const {
    return Find(id) != nullptr;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A callback calling Update would advance its tweens twice in one frame.
    if (updating_) return;
    updating_ = true;
    ++inCallback_;
    const float scaled = Sanitize(scaledDelta);
    const float unscaled = Sanitize(unscaledDelta);
    // Tweens added by callbacks land past this count and first advance in the next Update.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.alive) Advance(t, t.unscaled ? unscaled : scaled);
    }
    // Must drop before Compact, which does nothing while a callback is counted.
    --inCallback_;
    updating_ = false;
    Compact();
}

void TweenManager::Advance(Tween& t, float delta) {
    t.elapsed += delta;
    if (t.elapsed < t.delay) return;
    if (t.duration > 0.0f) {
        // With delay 0.5, duration 2 and elapsed 1.5, local is 1 and the ease gets 0.5.
        // Overshooting the duration applies the exact end value.
        const float local = t.elapsed - t.delay;
        const bool finished = local >= t.duration;
        const Ease ease = t.ease == Ease::Unset ? kDefaultEase : t.ease;
        const bool ok = finished ? t.ApplyEnd() : t.Apply(Evaluate(ease, local / t.duration));
        if (!ok) {
            MarkDead(t);
            return;
        }
        if (!finished || !t.alive) return;
    }
    Complete(t);
}

void TweenManager::Complete(Tween& t) {
    // Dead before the call, so the completion cannot run twice even if it kills its own tween.
    MarkDead(t);
    std::function<void()> onComplete = std::move(t.onComplete);
    // A moved-from std::function is left unspecified, so it is emptied explicitly.
    t.onComplete = nullptr;
    if (onComplete) SafeCall("Tween", onComplete);
}

// Repeated calls are harmless, as the counts drop only on the first. Erasing a target at zero lets
// IsTweening test mere presence in the map.
void TweenManager::MarkDead(Tween& t) {
    if (!t.alive) return;
    t.alive = false;
    --alive_;
    if (t.target == 0) return;
    auto it = liveByTarget_.find(t.target);
    if (it != liveByTarget_.end() && --it->second == 0) liveByTarget_.erase(it);
}

// Drops tweens without end values or completions; inside a callback, freeing them is left to a
// later Compact.
void TweenManager::Clear() {
    for (auto& t : tweens_) MarkDead(*t);
    Compact();
}

void TweenManager::Compact() {
    if (inCallback_ > 0) return;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->alive; });
}

}  // namespace engine
