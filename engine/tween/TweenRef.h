#pragma once
// A tween seen from game code: an id the manager looks up on every call, so a ref kept past the
// tween's end (or the manager's Clear) is harmless and does nothing.
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager;

class TweenRef {
public:
    TweenRef() = default;
    TweenRef(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

    TweenId Id() const { return id_; }
    bool IsActive() const;

    TweenRef& SetEase(Ease ease);
    // Replaces an earlier completion. Not run when the tween is killed.
    TweenRef& OnComplete(std::function<void()> onComplete);
    TweenRef& SetUnscaled(bool unscaled = true);
    // Time before the tween starts moving. A zero-duration tween has already applied its end
    // value; the delay only holds back its completion.
    TweenRef& SetDelay(float seconds);
    void Kill(bool complete = false);

private:
    Tween* Find() const;

    TweenManager* manager_ = nullptr;
    TweenId id_ = TweenId::None;
};

}  // namespace engine
