/*
 * Opens the popup on an event that carries true, freezes the game through the time scale, and
 * restores the scale when the popup is hidden. Opening scales the panel up; Close scales it down,
 * and the end of that tween calls HideNetworkPopup. isShowing stays true until then, so checks
 * that repeat meanwhile are ignored.
 */
#include "game/services/NetworkCheckerHub.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/EventBus.h"
#include "game/services/NetworkChecker.h"

void NetworkCheckerHub::ConfigureScene(engine::Transform* panel) {
    main = engine::Handle<engine::Transform>(panel);
}

void NetworkCheckerHub::AddListener() {
    EventBus::AddListener(GameEvent::ShowNetworkError, this, &NetworkCheckerHub::OnNetworkError);
}

void NetworkCheckerHub::RegisterEvent() {
    AddListener();
}

void NetworkCheckerHub::OnNetworkError(const std::any& value) {
    if (isShowing) return;
    // The pointer form of any_cast yields null for a value of another type instead of throwing, so
    // such an event is dropped.
    const bool* unreachable = std::any_cast<bool>(&value);
    if (!unreachable || !*unreachable) return;
    // Must be read before the 0 is written below. The isShowing test keeps a repeated check from
    // saving that 0: a scale of 1 is saved once and comes back as 1.
    savedTimeScale = engine::Time::timeScale;
    isShowing = true;
    gameObject().SetActive(true);
    engine::Time::timeScale = 0;
    engine::Transform* panel = main.get();
    if (!panel) return;
    // A close tween still running from an earlier opening must not hide this one.
    engine::ui::KillTweens(*panel);
    // Unscaled, because a tween on game time would stand still at time scale 0.
    engine::ui::TweenScale(*panel, glm::vec3(1.0f), kScaleDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled();
}

void NetworkCheckerHub::Close() {
    if (!NetworkChecker::IsInternetReachable()) return;
    engine::Transform* panel = main.get();
    // Without a panel there is no tween whose end could hide the popup, so it is hidden at once.
    if (!panel) {
        HideNetworkPopup();
        return;
    }
    engine::ui::KillTweens(*panel);
    // The tween may end after this component is gone; the handle then tests false and nothing is
    // called.
    engine::Handle<NetworkCheckerHub> self(this);
    engine::ui::TweenScale(*panel, glm::vec3(0.0f), kScaleDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled()
        .OnComplete([self] {
            if (self) self->HideNetworkPopup();
        });
}

void NetworkCheckerHub::HideNetworkPopup() {
    engine::Time::timeScale = savedTimeScale;
    isShowing = false;
    gameObject().SetActive(false);
}

void NetworkCheckerHub::OnDestroy() {
    EventBus::RemoveListener(GameEvent::ShowNetworkError, this, &NetworkCheckerHub::OnNetworkError);
}
