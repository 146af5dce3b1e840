#include "content/tools/SpawnerPanels.h"

#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/overlays/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tools/CharacterSpawnerButton.h"
#include "game/tools/LongCharacterSpawnerCheatPanel.h"
#include "game/tools/ShortCharacterSpawnerCheatPanel.h"

namespace content::tools {

namespace {

using engine::Color;
using glm::vec2;
namespace ov = content::overlays;

constexpr vec2 kButtonSize{150, 52};
constexpr float kButtonGap = 6;
constexpr float kHeaderHeight = 44;
constexpr float kPadding = 10;
// The panels hang from just below the middle of the screen: above it, the heads-up display's
// test group sits at the left edge and the test overlay's buttons at the right; the column of
// eight ends above the buy buttons even when a bottom banner lifts them.
constexpr float kPanelTop = 16;

// A column of eight buttons on one edge of the canvas, beside the player's rows.
template <class Panel>
Panel& BuildPanel(engine::GameObject& canvas, const char* name, const char* title, float anchorX,
                  Color color) {
    art::ArtLibrary::Build();
    const int count = CharacterSpawnerCheatPanel::kMaxButtons;
    const vec2 size{kButtonSize.x + 2 * kPadding,
                    kHeaderHeight + count * kButtonSize.y + (count - 1) * kButtonGap + kPadding};
    const float x = anchorX < 0.5f ? 16 : -16;
    engine::Image& back = ov::Box(name, canvas, {anchorX, 0.5f}, {x, kPanelTop - size.y * 0.5f},
                                  size, Color(0.08f, 0.1f, 0.16f, 0.72f));
    back.sprite = art::ArtLibrary::Panel(int(size.x), int(size.y), 24);
    engine::GameObject& root = back.gameObject();
    ov::LabelBox("Title", root, {0.5f, 1}, {0, -4}, {size.x, kHeaderHeight - 4}, title, 30,
                 Color(1, 0.9f, 0.6f), true);

    std::vector<CharacterSpawnerButton*> buttons;
    for (int i = 0; i < count; ++i) {
        const float y = -(kHeaderHeight + i * (kButtonSize.y + kButtonGap));
        engine::Image& face = ov::Box("Button", root, {0.5f, 1}, {0, y}, kButtonSize, color);
        face.sprite = art::ArtLibrary::Panel(int(kButtonSize.x), int(kButtonSize.y), 20);
        auto& button = face.gameObject().AddComponent<engine::Button>();
        engine::Text& label = ov::Label(face.gameObject(), "", 28, Color::White(),
                                        engine::TextAnchor::MiddleCenter, true);
        auto& spawner = face.gameObject().AddComponent<CharacterSpawnerButton>();
        spawner.ConfigureScene(&button, &label);
        buttons.push_back(&spawner);
    }
    auto& panel = root.AddComponent<Panel>();
    panel.ConfigureScene(buttons);
    return panel;
}

}  // namespace

ShortCharacterSpawnerCheatPanel& BuildShortSpawnerPanel(engine::GameObject& canvas) {
    return BuildPanel<ShortCharacterSpawnerCheatPanel>(canvas, kShortSpawnerPanelName, "Melee", 0,
                                                       Color(0.85f, 0.35f, 0.25f));
}

LongCharacterSpawnerCheatPanel& BuildLongSpawnerPanel(engine::GameObject& canvas) {
    return BuildPanel<LongCharacterSpawnerCheatPanel>(canvas, kLongSpawnerPanelName, "Ranged", 1,
                                                      Color(0.25f, 0.5f, 0.85f));
}

}  // namespace content::tools
