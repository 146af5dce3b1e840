/*
 * Builds the opening screen in code: first the long-lived services, then a canvas with backdrop,
 * crest, title and status line, and last the scene manager and the network checker. The checker
 * sits on a root object of its own and its popup hangs below that root, so the two share one
 * lifetime apart from the scene's canvas. BuildPopup ties them together: the hub learns its panel,
 * the checker learns the hub. RegisterFirstScene only hands the builder to the runtime.
 */
#include "content/scenes/FirstScene.h"

#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/PixelCanvas.h"
#include "content/scenes/LongLivedServices.h"
#include "content/scenes/SceneWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/NetworkChecker.h"
#include "game/services/NetworkCheckerHub.h"
#include "game/ui/CheckSceneManager.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using glm::vec2;
using scenes::AddText;
using scenes::Element;

// Draws over the other canvases of any scene.
constexpr int kPopupSortOrder = 1000;

engine::SpriteRef Backdrop() {
    // Painted on the first call and shared after that. The constant -1e6 is a distance far inside
    // the shape at every point, so the fill covers the whole canvas.
    static const engine::SpriteRef sprite = [] {
        art::PixelCanvas canvas(90, 160);
        canvas.Fill([](glm::vec2) { return -1e6f; },
                    [](glm::vec2 p) {
                        // Blends by height: y = 0 gives the lighter blue, y = 80 the halfway mix,
                        // y = 160 the dark blue that BuildFirstScene also uses as the background
                        // colour.
                        return Color::Lerp(Color(0.2f, 0.26f, 0.42f), Color(0.07f, 0.09f, 0.17f),
                                           p.y / 160.0f);
                    });
        return engine::Sprite::Make("FirstBackdrop", 90, 160, canvas.ToRgba());
    }();
    return sprite;
}

// Expects `root` to carry `checker` already. The popup stays active while it is put together and
// is closed in the last step.
void BuildPopup(GameObject& root, NetworkChecker& checker) {
    GameObject& popup = engine::ui::CreateElement("NetworkPopup", &root);
    popup.AddComponent<engine::Canvas>().sortOrder = kPopupSortOrder;
    auto& hub = popup.AddComponent<NetworkCheckerHub>();

    // The dimmer takes every press, so nothing behind the popup can be touched.
    GameObject& dim = engine::ui::CreateElement("Dim", &popup);
    dim.GetComponent<engine::RectTransform>()->Stretch();
    dim.AddComponent<engine::Image>().color = Color(0, 0, 0, 0.65f);

    GameObject& panel = Element("Main", popup, {0.5f, 0.5f}, {0, 0}, {880, 620});
    auto& back = panel.AddComponent<engine::Image>();
    back.sprite = art::ArtLibrary::Panel(880, 620, 48);
    back.color = Color(0.97f, 0.96f, 0.93f);
    // At zero scale the panel and its children are invisible even when the popup is active, until
    // the scale is raised. The dimmer is a sibling, so it keeps its full size.
    panel.transform().SetLocalScale(glm::vec3(0.0f));

    GameObject& icon = Element("Icon", panel, {0.5f, 1}, {0, -110}, {130, 130});
    auto& glyph = icon.AddComponent<engine::Image>();
    glyph.sprite = art::ArtLibrary::Sprite("Close", 130);
    glyph.color = Color(0.9f, 0.35f, 0.3f);
    AddText(Element("Title", panel, {0.5f, 1}, {0, -240}, {800, 90}), "No Internet Connection", 60,
            Color(0.18f, 0.18f, 0.24f))
        .bold = true;
    AddText(Element("Message", panel, {0.5f, 1}, {0, -340}, {780, 110}),
            "Please connect to the internet\nand press OK to keep playing.", 40,
            Color(0.35f, 0.35f, 0.42f));

    GameObject& ok = Element("CloseButton", panel, {0.5f, 0}, {0, 110}, {420, 140});
    auto& okImage = ok.AddComponent<engine::Image>();
    okImage.sprite = art::ArtLibrary::Panel(420, 140, 40);
    okImage.color = Color(0.3f, 0.72f, 0.38f);
    // The listener holds a handle, not a reference, and tests it on each press, so a press after
    // the hub is gone does nothing.
    engine::Handle<NetworkCheckerHub> target(&hub);
    ok.AddComponent<engine::Button>().AddListener(
        [target] {
            if (target) target->Close();
        },
        hub);
    AddText(Element("Label", ok, {0.5f, 0.5f}, {0, 0}, {420, 140}), "OK", 60, Color::White()).bold =
        true;

    hub.ConfigureScene(&panel.transform());
    checker.ConfigureScene(&hub);
    // Only the popup is switched off. The checker lives on the root, which stays active.
    popup.SetActive(false);
}

}  // namespace

NetworkChecker& BuildNetworkChecker() {
    GameObject& root = GameObject::Create("NetworkChecker");
    auto& checker = root.AddComponent<NetworkChecker>();
    BuildPopup(root, checker);
    return checker;
}

void BuildFirstScene() {
    // Can run again when the scene is reopened: each service object is made only if none exists
    // yet.
    BuildLongLivedServices();
    engine::RenderSettings::backgroundColor = Color(0.07f, 0.09f, 0.17f);
    GameObject& canvasObject = engine::ui::CreateElement("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    GameObject& background = engine::ui::CreateElement("Background", &canvasObject);
    background.GetComponent<engine::RectTransform>()->Stretch();
    background.AddComponent<engine::Image>().sprite = Backdrop();

    GameObject& crest = Element("Crest", canvasObject, {0.5f, 0.5f}, {0, 260}, {260, 260});
    crest.AddComponent<engine::Image>().sprite = art::ArtLibrary::Sprite("Sword", 260);
    AddText(Element("Title", canvasObject, {0.5f, 0.5f}, {0, 40}, {1000, 150}), "Tiny Legions", 120,
            Color(1.0f, 0.9f, 0.55f))
        .bold = true;
    AddText(Element("Status", canvasObject, {0.5f, 0}, {0, 260}, {900, 80}),
            "Checking the connection...", 44, Color(0.8f, 0.84f, 0.95f));

    GameObject::Create("CheckSceneManager").AddComponent<CheckSceneManager>();
    BuildNetworkChecker();
}

void RegisterFirstScene(engine::Runtime& runtime) {
    runtime.RegisterScene(kFirstScene, BuildFirstScene);
}

}  // namespace content
