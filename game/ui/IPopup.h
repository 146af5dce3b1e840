#pragma once
// The base of every popup of the game scene. A popup is a scene object whose panel rests at scale
// zero; opening grows the panel to full size and puts the match in Popup, closing shrinks it back
// and returns the match to Setup. Code never creates, hides or destroys a popup.
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UIController;
class GamePlayController;
class AudioController;
class UIScreenFade;

class IPopup : public engine::Component {
public:
    // Every caller opens with these and closes with kDuration and kCloseEase.
    static constexpr float kDuration = 1.0f;
    static constexpr engine::Ease kOpenEase = engine::Ease::OutBack;
    static constexpr engine::Ease kCloseEase = engine::Ease::InBack;

    ~IPopup() override;

    void Inject(engine::di::Resolver& resolver) override;

    // What the scene sets: the optional cover shown while open and the panel that scales (the
    // popup's own transform when null).
    void ConfigureScene(engine::GameObject* cover, engine::Transform* panel);
    // For scenes and tests built without a container.
    void SetDependencies(UIController* ui, GamePlayController* gamePlay, AudioController* audio,
                         UIScreenFade* fade);

    // `data` is each popup's own kind (a popup given another kind throws std::bad_any_cast after
    // the base has started opening). `onComplete` may be empty.
    virtual void Open(const std::any& data, float duration, engine::Ease ease,
                      std::function<void()> onComplete);
    virtual void Close(float duration, engine::Ease ease, std::function<void()> onComplete);

    engine::GameObject* Cover() const { return gobjCover.get(); }
    engine::Transform* Main() const { return main.get(); }

protected:
    IPopup();

    virtual void OnOpened() {}
    virtual void OnClose() {}

    engine::Handle<UIController> uiController;
    engine::Handle<GamePlayController> gamePlayController;
    engine::Handle<AudioController> audioController;
    engine::Handle<UIScreenFade> screenFade;

private:
    engine::Transform& Panel();

    engine::Handle<engine::GameObject> gobjCover;
    engine::Handle<engine::Transform> main;
};
