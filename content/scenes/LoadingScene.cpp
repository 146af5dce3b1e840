/*
 * Paints the two themed backgrounds out of simple shapes and lays out the loading screen:
 * background, title plate, progress bar and percentage. BuildLoadingScene leaves the bar at zero
 * and the background without a picture, then hands those widgets, both pictures and both scene
 * names to SplashSceneController. The designer switch travels from RegisterLoadingScene through
 * the registered builder to that controller, with DesignerChecker as the fallback.
 */
#include "content/scenes/LoadingScene.h"

#include <string>
#include <utility>

#include "content/art/ArtLibrary.h"
#include "content/art/PixelCanvas.h"
#include "content/scenes/SceneWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tools/DesignerChecker.h"
#include "game/ui/SplashSceneController.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using glm::vec2;
using scenes::AddText;
using scenes::Element;
namespace sdf = art::sdf;

// Designed on a quarter of the reference canvas, drawn at the full size it is shown at.
constexpr int kArtWidth = 270, kArtHeight = 480;
// Raises the pixel density of the pictures: 270 by 480 design units at four times the size make
// 1080 by 1920.
constexpr float kArtShownScale = 4;

art::PixelCanvas::Distance Everywhere() {
    return sdf::Everywhere();
}

// Covers the whole canvas, so it has to be the first fill. y grows downwards: 0 gives `top`, 120 a
// quarter of the way to `bottom`, 480 `bottom` itself.
void Sky(art::PixelCanvas& canvas, Color top, Color bottom) {
    canvas.Fill(Everywhere(),
                [=](vec2 p) { return Color::Lerp(top, bottom, p.y / float(kArtHeight)); });
}

// Puts the circle's centre one radius below `top`, so the crest is exactly at `top`. Hill(canvas,
// 40, 350, 170, ...) has its centre at y = 520, below the canvas edge at 480, and just the cap
// shows.
void Hill(art::PixelCanvas& canvas, float x, float top, float radius, Color color) {
    canvas.Fill(sdf::Circle({x, top + radius}, radius), color);
}

engine::SpriteRef DrawHalloween() {
    art::PixelCanvas canvas(kArtWidth, kArtHeight,
                            art::ArtLibrary::PixelsPerUnit() * kArtShownScale);
    Sky(canvas, Color(0.09f, 0.04f, 0.18f), Color(0.5f, 0.2f, 0.1f));
    for (vec2 star : {vec2(30, 40), vec2(90, 75), vec2(150, 30), vec2(60, 140), vec2(240, 150),
                      vec2(120, 200), vec2(25, 230)})
        canvas.Fill(sdf::Circle(star, 1.6f), Color(1, 0.95f, 0.8f, 0.8f));
    // A faint disc of radius 46 under the solid one of radius 30 leaves a glow 16 units wide.
    canvas.Fill(sdf::Circle({212, 62}, 46), Color(1, 0.85f, 0.5f, 0.12f));
    canvas.Fill(sdf::Circle({212, 62}, 30), Color(1, 0.93f, 0.72f));
    // Painted from back to front, each hill darker than the one before and covering part of it.
    Hill(canvas, 40, 350, 170, Color(0.13f, 0.06f, 0.12f));
    Hill(canvas, 250, 330, 150, Color(0.1f, 0.04f, 0.09f));
    Hill(canvas, 140, 400, 220, Color(0.06f, 0.02f, 0.06f));
    for (vec2 pumpkin : {vec2(70, 430), vec2(205, 445)}) {
        // The stalk goes under the body. For the pumpkin at (70, 430) it starts at y = 416, just
        // where the disc of radius 14 ends, so the disc hides its rounded foot.
        canvas.Fill(sdf::Segment(pumpkin + vec2(0, -14), pumpkin + vec2(2, -20), 3),
                    Color(0.3f, 0.45f, 0.15f));
        canvas.Fill(sdf::Circle(pumpkin, 14), Color(0.95f, 0.5f, 0.1f));
        canvas.Fill(sdf::Circle(pumpkin + vec2(-5, -3), 2.5f), Color(1, 0.9f, 0.3f));
        canvas.Fill(sdf::Circle(pumpkin + vec2(5, -3), 2.5f), Color(1, 0.9f, 0.3f));
    }
    return canvas.ToSprite("LoadingHalloween");
}

engine::SpriteRef DrawOrigin() {
    art::PixelCanvas canvas(kArtWidth, kArtHeight,
                            art::ArtLibrary::PixelsPerUnit() * kArtShownScale);
    Sky(canvas, Color(0.36f, 0.64f, 0.93f), Color(0.83f, 0.93f, 1.0f));
    canvas.Fill(sdf::Circle({58, 62}, 44), Color(1, 0.95f, 0.6f, 0.25f));
    canvas.Fill(sdf::Circle({58, 62}, 28), Color(1, 0.9f, 0.42f));
    for (vec2 cloud : {vec2(200, 40), vec2(90, 200)}) {
        // The three circles are joined into one shape before the fill. Filled one by one, the
        // translucent white would be laid on twice where they overlap and show seams.
        auto puff =
            sdf::Union(sdf::Circle(cloud, 18), sdf::Union(sdf::Circle(cloud + vec2(-20, 6), 13),
                                                          sdf::Circle(cloud + vec2(21, 5), 14)));
        canvas.Fill(puff, Color(1, 1, 1, 0.92f));
    }
    Hill(canvas, 50, 340, 170, Color(0.42f, 0.74f, 0.36f));
    Hill(canvas, 240, 320, 150, Color(0.36f, 0.68f, 0.32f));
    Hill(canvas, 140, 395, 230, Color(0.28f, 0.58f, 0.27f));
    return canvas.ToSprite("LoadingOrigin");
}

}  // namespace

// The first call paints both pictures, whichever theme is asked for; later calls only choose. Any
// theme other than Halloween gets the second picture.
engine::SpriteRef LoadingBackground(GameTheme theme) {
    static const engine::SpriteRef halloween = DrawHalloween();
    static const engine::SpriteRef origin = DrawOrigin();
    return theme == GameTheme::Halloween ? halloween : origin;
}

void BuildLoadingScene(const std::function<bool()>& designerSwitch) {
    engine::RenderSettings::backgroundColor = Color(0.07f, 0.09f, 0.17f);
    GameObject& canvasObject = engine::ui::CreateElement("Canvas");
    canvasObject.AddComponent<engine::Canvas>();

    GameObject& background = engine::ui::CreateElement("Background", &canvasObject);
    background.GetComponent<engine::RectTransform>()->Stretch();
    auto& backgroundImage = background.AddComponent<engine::Image>();

    GameObject& titlePlate = Element("TitlePlate", canvasObject, {0.5f, 1}, {0, -560}, {900, 220});
    auto& plate = titlePlate.AddComponent<engine::Image>();
    plate.sprite = art::ArtLibrary::Panel(900, 220, 60);
    plate.color = Color(0.08f, 0.08f, 0.14f, 0.55f);
    AddText(Element("Title", titlePlate, {0.5f, 0.5f}, {0, 0}, {880, 200}), "Tiny Legions", 120,
            Color(1.0f, 0.9f, 0.55f), true);

    // The bar: a dark rounded track, the fill inside it, the percentage above.
    GameObject& track = Element("ProgressBar", canvasObject, {0.5f, 0}, {0, 440}, {840, 76});
    auto& trackImage = track.AddComponent<engine::Image>();
    trackImage.sprite = art::ArtLibrary::Panel(840, 76, 38);
    trackImage.color = Color(0.06f, 0.06f, 0.1f, 0.85f);
    // Leaves an even margin of 12 units: (840 - 816) / 2 and (76 - 52) / 2. The corner value drops
    // by the same 12, from 38 to 26, so the rounded ends stay parallel.
    GameObject& fill = Element("Fill", track, {0.5f, 0.5f}, {0, 0}, {816, 52});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.sprite = art::ArtLibrary::Panel(816, 52, 26);
    fillImage.color = Color(0.98f, 0.72f, 0.2f);
    // The fill amount reveals part of the picture instead of squeezing it: 0.5 shows 408 of the
    // 816 units, with the rounded end undistorted.
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.SetFillAmount(0);
    auto& percent = AddText(Element("Progress", canvasObject, {0.5f, 0}, {0, 550}, {600, 100}),
                            "0%", 64, Color::White(), true);

    auto& splash =
        GameObject::Create("SplashSceneController").AddComponent<SplashSceneController>();
    // The values go by position. The two scene names share a type, as do the two pictures, so a
    // swapped pair would still compile: game before design, Halloween before Normal.
    splash.ConfigureScene({&percent, &fillImage, kGameScene, kDesignScene, &backgroundImage,
                           LoadingBackground(GameTheme::Halloween),
                           LoadingBackground(GameTheme::Normal)});
    // An unset std::function tests as false and would throw if called, so it is replaced here.
    splash.designerSwitch = designerSwitch ? designerSwitch : &DesignerChecker::IsDesignerOn;
}

void RegisterLoadingScene(engine::Runtime& runtime, std::function<bool()> designerSwitch) {
    // The builder owns its switch, so the scene can be loaded repeatedly after the caller's copy
    // is gone.
    runtime.RegisterScene(kLoadingScene, [designerSwitch = std::move(designerSwitch)] {
        BuildLoadingScene(designerSwitch);
    });
}

}  // namespace content
