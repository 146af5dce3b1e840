/*
 * Labels a button with its level, gives its object the same name, and wires a press to the
 * callback passed to Init. Init(3, f) shows "Level 3" and a press calls f(3).
 */
#include "game/tools/CharacterSpawnerButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void CharacterSpawnerButton::ConfigureScene(engine::Button* button, engine::Text* label) {
    btn = engine::Handle<engine::Button>(button);
    text = engine::Handle<engine::Text>(label);
}

void CharacterSpawnerButton::Init(int level, std::function<void(int)> callback) {
    const std::string name = engine::Format("Level {0}", level);
    if (engine::Text* label = text.get()) label->text = name;
    engine::Button* button = btn.get();
    if (!button) return;
    button->gameObject().SetName(name);
    // A press calls back once however often the button was set up.
    const auto mine = engine::Delegate<void()>::Lambda({}, *this);
    // Repeats until Remove finds no further match, so that earlier listeners are gone before the
    // new one is added.
    while (button->onClick.Remove(mine)) {
    }
    button->AddListener(
        [level, callback = std::move(callback)] {
            // Calling an empty std::function would throw, so without a callback a press does
            // nothing.
            if (callback) callback(level);
        },
        *this);
}
