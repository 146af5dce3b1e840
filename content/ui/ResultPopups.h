#pragma once
// The win and fail results and the lucky-spin wheel as an editor would hold them: each a popup
// object at rest (panel at scale zero, cover inactive) under the canvas.
namespace engine {
class GameObject;
}

class FailPopup;
class MinigamePopup;
class UIController;
class WinPopup;

namespace content::ui {

struct ResultPopupSet {
    WinPopup* win = nullptr;
    FailPopup* fail = nullptr;
    MinigamePopup* wheel = nullptr;
};

// The wheel is drawn above both results (it sits in the middle of whichever is open).
ResultPopupSet BuildResultPopups(engine::GameObject& canvas);
// Hands the three popups to the hub (winPopup, failPopup, minigamePopup).
void WireResultPopups(UIController& hub, const ResultPopupSet& set);

}  // namespace content::ui
