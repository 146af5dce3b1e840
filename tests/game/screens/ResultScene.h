#pragma once
// The two results and the wheel, built by the scene content under a canvas and wired to a hub
// and the screen world as the game scene's container would.
#include "content/ui/ResultPopups.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/FailPopup.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/NoThanksButton.h"
#include "game/ui/UIController.h"
#include "game/ui/WinPopup.h"
#include "tests/support/ScreenWorld.h"

namespace tl::test {

struct ResultScene {
    explicit ResultScene(ScreenWorld& world) {
        engine::ui::Install(world.runtime());
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        hub = &engine::GameObject::Create("UIController").AddComponent<UIController>();
        set = content::ui::BuildResultPopups(canvas);
        content::ui::WireResultPopups(*hub, set);
        world.Wire(*set.win, hub);
        world.Wire(*set.fail, hub);
        world.Wire(*set.wheel, hub);
    }

    UIController* hub = nullptr;
    content::ui::ResultPopupSet set;
};

}  // namespace tl::test
