#include "content/tools/DebugTools.h"

#include "content/overlays/OverlayWidgets.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tools/GlobalCanvas.h"
#include "game/tools/ReleaseCheatTool.h"

namespace content::tools {

namespace {

using engine::Color;
using engine::GameObject;
using namespace content::overlays;

constexpr glm::vec2 kTapSize{160.0f, 160.0f};
// The tap targets lie under every control, so each sits where the heads-up display leaves the
// top edge free: the left one beside the settings button (which fills the very corner), before
// the coin bar; the right one in the corner itself.
constexpr glm::vec2 kTapLeftPosition{185.0f, 0.0f};
constexpr glm::vec2 kTapRightPosition{0.0f, 0.0f};
// The test buttons sit at the right edge over the enemy's half of the board, where the heads-up
// display has no control and no drag ever goes (the buy and play buttons are at the bottom, the
// cheat buttons at the left).
constexpr glm::vec2 kTestButtonAnchor{1.0f, 0.5f};
constexpr glm::vec2 kTestButtonSize{370.0f, 100.0f};
constexpr glm::vec2 kTestSuitPosition{-15.0f, 300.0f};
constexpr glm::vec2 kRemoteValuePosition{-15.0f, 180.0f};

void TapTarget(const char* name, GameObject& canvas, glm::vec2 corner, glm::vec2 position,
               int button) {
    // Invisible, but still a press target.
    engine::Image& image = Box(name, canvas, corner, position, kTapSize, Color(0, 0, 0, 0));
    image.gameObject().AddComponent<engine::Button>().AddListener(
        [button] {
            if (auto* t = Vex::UnitTest::ReleaseCheatTool::Living()) t->OnEnabledCheatClick(button);
        },
        image.gameObject());
}

engine::InputField& CodeField(GameObject& canvas) {
    engine::Image& face =
        Box(kCheatCodeField, canvas, {0.5f, 0.5f}, {0, 0}, {820, 120}, Color(1, 1, 1, 0.95f));
    auto& field = face.gameObject().AddComponent<engine::InputField>();
    field.contentType = engine::InputField::ContentType::Alphanumeric;
    // Room past the code's length, so a typo can be typed and deleted again.
    field.characterLimit = 40;
    field.textComponent = &Label(face.gameObject(), "", 44, Color(0.1f, 0.1f, 0.15f),
                                 engine::TextAnchor::MiddleCenter);
    field.onValueChanged.Add(engine::Delegate<void(const std::string&)>::Lambda(
        [](const std::string& text) {
            if (auto* t = Vex::UnitTest::ReleaseCheatTool::Living())
                t->OnInputCodeChangedValue(text);
        },
        face.gameObject()));
    return field;
}

}  // namespace

Vex::UnitTest::ReleaseCheatTool& BuildReleaseCheatTool(GameObject& canvas) {
    GameObject& go = GameObject::Create("ReleaseCheatTool");
    go.SetActive(false);
    auto& tool = go.AddComponent<Vex::UnitTest::ReleaseCheatTool>();
    TapTarget(kCheatTapLeft, canvas, {0, 1}, kTapLeftPosition, 0);
    TapTarget(kCheatTapRight, canvas, {1, 1}, kTapRightPosition, 1);
    tool.inputCode = &CodeField(canvas);
    go.SetActive(true);
    return tool;
}

Vex::UnitTest::GlobalCanvas& BuildGlobalCanvas() {
    GameObject& go = engine::ui::CreateElement("GlobalCanvas");
    go.SetActive(false);
    go.AddComponent<engine::Canvas>().sortOrder = kGlobalCanvasSortOrder;
    auto& overlay = go.AddComponent<Vex::UnitTest::GlobalCanvas>();
    engine::Handle<Vex::UnitTest::GlobalCanvas> self(&overlay);
    const Color face(0.15f, 0.2f, 0.3f, 0.85f);
    overlay.testBtn = &MakeButton(
                           kTestSuitButton, go, kTestButtonAnchor, kTestSuitPosition,
                           kTestButtonSize, face, "Ad Debugger",
                           [self] {
                               if (auto* o = self.get()) o->OpenTestSuit();
                           },
                           overlay)
                           .gameObject();
    overlay.remoteValueBtn = &MakeButton(
                                  kRemoteValueButton, go, kTestButtonAnchor, kRemoteValuePosition,
                                  kTestButtonSize, face, "Remote Values",
                                  [self] {
                                      if (auto* o = self.get()) o->OpenRemoteValue();
                                  },
                                  overlay)
                                  .gameObject();
    overlay.SetDontDestroyOverload(true);
    go.SetActive(true);
    return overlay;
}

}  // namespace content::tools
