/*
 * Each call looks the tween up again by id and changes it in place, so no pointer to it is kept;
 * the setters return the ref even when nothing was found, which keeps a chain valid.
 */
#include "engine/tween/TweenRef.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween* TweenRef::Find() const {
    return manager_ ? manager_->Find(id_) : nullptr;
}

bool TweenRef::IsActive() const {
    return Find() != nullptr;
}

TweenRef& TweenRef::SetEase(Ease ease) {
    if (Tween* t = Find()) t->ease = ease;
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> onComplete) {
    if (Tween* t = Find()) t->onComplete = std::move(onComplete);
    return *this;
}

TweenRef& TweenRef::SetUnscaled(bool unscaled) {
    if (Tween* t = Find()) t->unscaled = unscaled;
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    // NaN also fails the comparison and becomes 0.
    if (Tween* t = Find()) t->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

void TweenRef::Kill(bool complete) {
    if (manager_) manager_->Kill(id_, complete);
}

}  // namespace engine
