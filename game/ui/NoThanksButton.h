#pragma once
// The no-thanks control of a result popup: its label fades in, and only then can it be pressed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class NoThanksButton : public engine::Component {
public:
    NoThanksButton();

    void ConfigureScene(engine::Button* button, engine::Text* label);

    // Fades the label in; the button becomes interactable when the fade ends. Leaves the
    // object's active flag alone.
    void Show();
    // Deactivates the control's object.
    void Hide();

    engine::Button* Button() const { return noThanksButton.get(); }
    engine::Text* Label() const { return noThanksText.get(); }
    float FadeDuration() const { return fadeDuration; }

private:
    void EnableButton();

    engine::Handle<engine::Button> noThanksButton;
    engine::Handle<engine::Text> noThanksText;
    float fadeDuration;
};
