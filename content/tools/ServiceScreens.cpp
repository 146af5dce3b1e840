/*
 * Registers two templates by resource name, so that a service can load a screen by that name
 * alone. The row template is built at registration and travels inside the screen's template, which
 * hands it to the screen component together with the column its items go in. The banner strip is a
 * plain picture that stays alive across scene loads.
 */
#include "content/tools/ServiceScreens.h"

#include "content/overlays/OverlayWidgets.h"
#include "content/tools/ColumnLayout.h"
#include "content/tools/DebugTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/services/GameAnalyticRemoteTestItem.h"
#include "game/services/GameAnalyticRemoteTestUI.h"
#include "game/services/TemplateResources.h"

namespace content::tools {

namespace {

using engine::Color;
using engine::GameObject;
using namespace content::overlays;
using Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestItem;
using Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestUI;

constexpr glm::vec2 kRowSize{900.0f, 90.0f};
// A little taller than the local ads' banner, so no game shows at its edges.
constexpr float kBannerHeight = 170.0f;

// The two labels share the 900 wide row without overlapping: the name covers 20 to 540 and the
// value 540 to 880.
engine::TemplateRef RemoteValueRow() {
    return engine::MakeTemplate("RemoteValueRow", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>().sizeDelta = kRowSize;
        auto& item = root.AddComponent<GameAnalyticRemoteTestItem>();
        item.nameTxt = &LabelBox("Name", root, {0, 0.5f}, {20, 0}, {520, 80}, "", 40,
                                 Color(0.9f, 0.92f, 1.0f));
        item.valueTxt = &LabelBox("Value", root, {1, 0.5f}, {-20, 0}, {340, 80}, "", 40,
                                  Color(1.0f, 0.9f, 0.55f), true);
    });
}

void BuildRemoteValuesScreen(GameObject& root, engine::TemplateRef row) {
    root.AddComponent<engine::RectTransform>().Stretch();
    // Over the test overlay whose button opens it.
    root.AddComponent<engine::Canvas>().sortOrder = kGlobalCanvasSortOrder + 1;
    auto& screen = root.AddComponent<GameAnalyticRemoteTestUI>();
    Backdrop("Dim", root, Color(0, 0, 0, 0.7f));
    engine::Image& panel =
        Box("Panel", root, {0.5f, 0.5f}, {0, 0}, {960, 1400}, Color(0.12f, 0.14f, 0.22f, 0.97f));
    LabelBox("Title", panel.gameObject(), {0.5f, 1}, {0, -70}, {900, 90}, "Remote Values", 56,
             Color::White(), true);
    engine::RectTransform& content =
        Place("Content", panel.gameObject(), {0.5f, 1}, {0, -140}, {kRowSize.x, 1100});
    // Each row starts 98 below the one before it: 90 of height and 8 of spacing.
    content.gameObject().AddComponent<ColumnLayout>().spacing = 8.0f;
    screen.content = &content.transform();
    // The parameter is this call's own copy, so it can be moved from while the registered template
    // keeps its row for the next screen.
    screen.itemPrefab = std::move(row);
    // Close goes through a handle, so a press that arrives after the screen is gone is ignored.
    engine::Handle<GameAnalyticRemoteTestUI> self(&screen);
    MakeButton(
        kRemoteValuesClose, panel.gameObject(), {0.5f, 0}, {0, 90}, {360, 120},
        Color(0.85f, 0.3f, 0.3f), "Close",
        [self] {
            if (auto* s = self.get()) s->Exit();
        },
        screen);
}

void BuildBannerCover(GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    // Under every other canvas: it only fills the strip where the banner appears.
    root.AddComponent<engine::Canvas>().sortOrder = -1;
    engine::Image& strip =
        Box("Strip", root, {0.5f, 0}, {0, 0}, {1080, kBannerHeight}, Color(0.05f, 0.05f, 0.08f, 1));
    // Presses go through the strip to whatever lies there.
    strip.raycastTarget = false;
    // Marked here in the builder, so whoever loads the template gets an object that already
    // outlives the scene.
    engine::DontDestroyOnLoad(root);
}

}  // namespace

void RegisterServiceScreens() {
    TemplateResources::Register(
        kRemoteValuesScreen,
        engine::MakeTemplate(kRemoteValuesScreen, [row = RemoteValueRow()](GameObject& root) {
            BuildRemoteValuesScreen(root, row);
        }));
    TemplateResources::Register(kBannerCover, engine::MakeTemplate(kBannerCover, BuildBannerCover));
}

}  // namespace content::tools
