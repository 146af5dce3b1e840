/*
 * Drives the scaling that opens and closes a popup, and keeps the sound, the match state and the
 * cover in step with it. Inject or SetDependencies fills the handles first. Open and Close only
 * start a tween; the rest happens when it completes, where the popup's own hook runs before the
 * caller's callback.
 */
#include "game/ui/IPopup.h"

#include "engine/core/GameObject.h"
#include "engine/di/Resolver.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/GamePlayController.h"
#include "game/ui/AudioController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScreenFade.h"

IPopup::IPopup() = default;
IPopup::~IPopup() = default;

void IPopup::Inject(engine::di::Resolver& resolver) {
    uiController = engine::Handle<UIController>(&resolver.Resolve<UIController>());
    gamePlayController =
        engine::Handle<GamePlayController>(&resolver.Resolve<GamePlayController>());
    audioController = engine::Handle<AudioController>(&resolver.Resolve<AudioController>());
    screenFade = engine::Handle<UIScreenFade>(&resolver.Resolve<UIScreenFade>());
}

void IPopup::ConfigureScene(engine::GameObject* cover, engine::Transform* panel) {
    gobjCover = engine::Handle<engine::GameObject>(cover);
    main = engine::Handle<engine::Transform>(panel);
}

void IPopup::SetDependencies(UIController* ui, GamePlayController* gamePlay, AudioController* audio,
                             UIScreenFade* fade) {
    uiController = engine::Handle<UIController>(ui);
    gamePlayController = engine::Handle<GamePlayController>(gamePlay);
    audioController = engine::Handle<AudioController>(audio);
    screenFade = engine::Handle<UIScreenFade>(fade);
}

engine::Transform& IPopup::Panel() {
    // The popup's own transform is stored on first use, so Main() is null until then when the
    // scene set no panel.
    if (!main) main = engine::Handle<engine::Transform>(&transform());
    return *main;
}

void IPopup::Open(const std::any&, float duration, engine::Ease ease,
                  std::function<void()> onComplete) {
    if (AudioController* audio = audioController.get()) audio->PlaySound(SoundName::Popup, false);
    // The state and the cover change before the tween starts, so the match is already in Popup
    // while the panel grows.
    if (GamePlayController* game = gamePlayController.get()) game->State(GameState::Popup);
    if (engine::GameObject* cover = gobjCover.get()) cover->SetActive(true);
    engine::ui::TweenScale(Panel(), glm::vec3(1.0f), duration)
        .SetEase(ease)
        .OnComplete([self = engine::Handle<IPopup>(this), onComplete = std::move(onComplete)] {
            // The panel may live outside the popup's own object.
            if (!self) return;
            self->OnOpened();
            if (onComplete) onComplete();
        });
}

void IPopup::Close(float duration, engine::Ease ease, std::function<void()> onComplete) {
    // The match stays in Popup until the shrinking ends; only the sound comes at once.
    if (AudioController* audio = audioController.get()) audio->PlaySound(SoundName::Click, false);
    engine::ui::TweenScale(Panel(), glm::vec3(0.0f), duration)
        .SetEase(ease)
        .OnComplete([self = engine::Handle<IPopup>(this), onComplete = std::move(onComplete)] {
            if (!self) return;
            // Setup is set before OnClose and the callback, so a state that either of them sets,
            // for example by opening another popup, is not overwritten.
            if (GamePlayController* game = self->gamePlayController.get())
                game->State(GameState::Setup);
            self->OnClose();
            if (onComplete) onComplete();
            // The callback may have destroyed this popup, so the handle is tested again. The cover
            // is hidden last and stays up while the callback runs.
            if (self)
                if (engine::GameObject* cover = self->gobjCover.get()) cover->SetActive(false);
        });
}
