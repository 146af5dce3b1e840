#pragma once
// The one tween service. The frame loop calls Update once a frame; object destruction calls
// Kill(target). Tweens advance in creation order, so among several on one property the newest
// sets it last each frame.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/SafeCall.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRef.h"

namespace engine {

class TweenManager {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Animates from get() (read now) to end. A duration of 0 or less sets end before returning and
    // completes on the next Update. A getter that throws starts nothing (the ref is inactive).
    template <TweenValue T>
    TweenRef To(TargetId target, std::type_identity_t<std::function<T()>> get,
                std::type_identity_t<std::function<void(const T&)>> set, T end, float duration) {
        T start{};
        if (!SafeCall("Tween", [&] { start = get(); })) return {};
        const TweenId id{++lastId_};
        return Add(
            std::make_unique<TypedTween<T>>(id, target, duration, start, end, std::move(set)));
    }

    // Without completions. Target 0 owns nothing, so Kill(0) does nothing.
    void Kill(TargetId target);
    // complete: set the end value and run the completion now.
    void Kill(TweenId id, bool complete = false);
    bool IsTweening(TargetId target) const;
    bool IsActive(TweenId id) const;

    // Tweens started during Update wait for the next one; a tween killed during it is not
    // advanced any further.
    void Update(float scaledDelta, float unscaledDelta);
    size_t ActiveCount() const { return alive_; }
    // Kills everything, without completions.
    void Clear();

private:
    friend class TweenRef;

    TweenRef Add(std::unique_ptr<Tween> tween);
    Tween* Find(TweenId id) const;
    void Advance(Tween& tween, float delta);
    void Complete(Tween& tween);
    void MarkDead(Tween& tween);
    void Compact();

    // Sorted by id, which is creation order. Each tween sits behind a pointer so a callback
    // that starts a tween (growing the vector) cannot move the one whose callback is running.
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<TargetId, size_t> liveByTarget_;
    size_t alive_ = 0;
    std::uint64_t lastId_ = 0;
    int inCallback_ = 0;  // dead tweens are only freed when no callback is running
    bool updating_ = false;
};

}  // namespace engine
