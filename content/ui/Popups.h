#pragma once
// The free-unit, new-unit, new-environment, settings, tutorial and card-collection popups of the
// game scene, each built at rest (panel at scale zero, cover hidden) under the canvas object the
// scene hands in, with its buttons wired. The scene's installer finds them in the hierarchy; the
// screen controller holds the pointers returned here.
#include "engine/core/Scene.h"

namespace engine {
class GameObject;
}

class FreeCharacterPopup;
class NewCharacterPopup;
class NewEnvPopup;
class SettingPopup;
class TutorialPopup;
class MyCardController;

namespace content::ui {

// Registers the unit tables' card pictures (unlocked and locked, both themes) by name; later
// calls do nothing.
void RegisterCardSprites();

FreeCharacterPopup& BuildFreeCharacterPopup(engine::GameObject& canvas);
NewCharacterPopup& BuildNewCharacterPopup(engine::GameObject& canvas);
NewEnvPopup& BuildNewEnvPopup(engine::GameObject& canvas);
SettingPopup& BuildSettingPopup(engine::GameObject& canvas);
TutorialPopup& BuildTutorialPopup(engine::GameObject& canvas);
MyCardController& BuildMyCardPopup(engine::GameObject& canvas);
// The card template of the collection.
engine::TemplateRef CardTemplate();

struct PopupSet {
    FreeCharacterPopup* freeCharPopup = nullptr;
    NewCharacterPopup* newCharacterPopup = nullptr;
    NewEnvPopup* newEnvPopup = nullptr;
    SettingPopup* settingPopup = nullptr;
    TutorialPopup* tutorialPopup = nullptr;
    MyCardController* myCardsPopup = nullptr;
};
// All six, in that order (later siblings draw on top).
PopupSet BuildPopups(engine::GameObject& canvas);

}  // namespace content::ui
