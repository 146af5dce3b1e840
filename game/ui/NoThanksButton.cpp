/*
 * Ties the button to the label's fade: Show starts the fade, and its completion enables the
 * button.
 */
#include "game/ui/NoThanksButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

NoThanksButton::NoThanksButton() : fadeDuration(0.5f) {}

void NoThanksButton::ConfigureScene(engine::Button* button, engine::Text* label) {
    noThanksButton = engine::Handle<engine::Button>(button);
    noThanksText = engine::Handle<engine::Text>(label);
}

void NoThanksButton::Show() {
    engine::Text* label = noThanksText.get();
    if (!label) {
        // With no label there is no fade to wait for, so the button is enabled at once and the
        // player can still leave.
        EnableButton();
        return;
    }
    engine::ui::TweenAlpha(*label, 1.0f, fadeDuration)
        .OnComplete([self = engine::Handle<NoThanksButton>(this)] {
            if (self) self->EnableButton();
        });
}

void NoThanksButton::Hide() {
    gameObject().SetActive(false);
}

void NoThanksButton::EnableButton() {
    if (engine::Button* button = noThanksButton.get()) button->interactable = true;
}
