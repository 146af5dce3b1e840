#pragma once
// A world with the UI installed on a 540×960 screen (canvas 1080×1920 units, half a pixel per
// unit) and a scripted pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/World.h"

namespace tl::test {

class UiFixture : public ::testing::Test {
protected:
    // The world's runtime starts with a 540×960 screen and an idle pointer.
    UiFixture() {
        engine::ui::Install(world.runtime());
        canvas = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    }

    // An element centred on `center` (canvas units, y up) with an Image.
    engine::RectTransform& Box(const std::string& name, glm::vec2 center, glm::vec2 size,
                               engine::GameObject* parent = nullptr) {
        auto& go = engine::ui::CreateElement(name, parent ? parent : &canvas->gameObject());
        auto& rt = *go.GetComponent<engine::RectTransform>();
        if (!parent || parent->GetComponent<engine::Canvas>()) rt.SetAnchors({0, 0}, {0, 0});
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        go.AddComponent<engine::Image>();
        return rt;
    }
    engine::Button& ButtonAt(const std::string& name, glm::vec2 center, glm::vec2 size, int* clicks,
                             engine::GameObject* parent = nullptr) {
        auto& b = Box(name, center, size, parent).gameObject().AddComponent<engine::Button>();
        b.AddListener([clicks] { ++*clicks; });
        return b;
    }

    // Canvas units to screen pixels on this screen.
    static glm::vec2 Px(glm::vec2 canvasPoint) {
        return {canvasPoint.x * 0.5f, 960.0f - canvasPoint.y * 0.5f};
    }
    void Press(glm::vec2 canvasPoint) {
        engine::Input::PushPress(Px(canvasPoint));
        world.Step();
    }
    void MoveTo(glm::vec2 canvasPoint) {
        engine::Input::PushMove(Px(canvasPoint));
        world.Step();
    }
    void Release(glm::vec2 canvasPoint) {
        engine::Input::PushRelease(Px(canvasPoint));
        world.Step();
    }
    void Tap(glm::vec2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }

    World world;
    engine::Canvas* canvas = nullptr;
};

}  // namespace tl::test
