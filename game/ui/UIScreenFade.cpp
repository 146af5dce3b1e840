/*
 * Draws the transition as a triangle mesh and animates it by scaling the element. Play enables the
 * mesh, sets the start scale, builds the geometry and starts the tween; LateUpdate rebuilds
 * whenever the scale has moved on, and completion hides the mesh again. The rebuild is needed
 * because the soft edges keep a constant width on screen while everything else grows. Awake must
 * run first, since it reads the theme that selects the colours.
 */
#include "game/ui/UIScreenFade.h"

#include <cmath>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/GameTheme.h"
#include "game/services/GameAnalyticController.h"

void UIScreenFade::ConfigureScene(Look halloween, Look origin, engine::UiMesh* fade) {
    lookHalloween = halloween;
    lookOrigin = origin;
    imgFade = engine::Handle<engine::UiMesh>(fade);
}

const UIScreenFade::Look& UIScreenFade::CurrentLook() const {
    return theme != int(GameTheme::Halloween) ? lookOrigin : lookHalloween;
}

void UIScreenFade::Awake() {
    theme = Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame();
    engine::UiMesh* mesh = imgFade.get();
    if (!mesh) return;
    mesh->SetEnabled(false);
    // No valid build has a scale of 0, so the first visible frame with a positive scale triggers a
    // rebuild.
    builtScale = 0.0f;
}

void UIScreenFade::LateUpdate() {
    engine::UiMesh* mesh = imgFade.get();
    // Comparing with the last built scale avoids laying out 360 * 4 * 6 = 8640 vertices again when
    // nothing has changed.
    if (mesh && mesh->enabled() && mesh->transform().localScale().x != builtScale) Rebuild();
}

void UIScreenFade::Rebuild() {
    engine::UiMesh* mesh = imgFade.get();
    if (!mesh) return;
    const float scale = mesh->transform().localScale().x;
    builtScale = scale;
    // Also catches NaN. A scale of 0 would make the division for the soft edge below blow up.
    if (!(scale > 0.0f)) {
        mesh->SetTriangles({});
        return;
    }
    // Enough sides that the straight pieces stay within a tenth of a pixel at the largest size,
    // a multiple of 8 so the cover's corners fall on a side's end.
    constexpr int kSides = 360;
    const Look& look = CurrentLook();
    // The element's scale multiplies this back: at scale 10 it is 0.15, drawn as 1.5 again.
    const float soft = kSoftEdge / scale;
    const float window = kWindowRadius, rimOut = kWindowRadius + kRimWidth;
    const float half = kCoverSide * 0.5f;
    // Same colour with zero alpha, so the inner edge fades out without shifting towards another
    // hue.
    engine::Color clearRim = look.rim;
    clearRim.a = 0.0f;
    // Rings from the window outwards: (radius, colour) pairs; the last reaches the cover's edge.
    struct Stop {
        float radius;
        engine::Color color;
    };
    // At scale 1 the radii are 161, 162.5, 187.1 and 188.6. The -1 is a marker for the square
    // outer edge, not a radius.
    const Stop stops[] = {{window, clearRim},
                          {window + soft, look.rim},
                          {rimOut - soft, look.rim},
                          {rimOut, look.cover},
                          {-1.0f, look.cover}};
    std::vector<engine::UiMeshVertex> triangles;
    triangles.reserve(size_t(kSides) * 4 * 6);
    auto at = [&](const Stop& stop, glm::vec2 dir) {
        // The outermost stop lies on the square edge of the cover.
        if (stop.radius < 0.0f) return dir * (half / std::max(std::abs(dir.x), std::abs(dir.y)));
        return dir * stop.radius;
    };
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 2.0f * float(M_PI) * float(i) / float(kSides);
        const float a1 = 2.0f * float(M_PI) * float(i + 1) / float(kSides);
        const glm::vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        for (size_t s = 0; s + 1 < std::size(stops); ++s) {
            const Stop& in = stops[s];
            const Stop& out = stops[s + 1];
            const engine::UiMeshVertex p00{at(in, d0), in.color}, p01{at(in, d1), in.color};
            const engine::UiMeshVertex p10{at(out, d0), out.color}, p11{at(out, d1), out.color};
            // Two triangles fill the piece between neighbouring stops; vertex colours blend across
            // it, which makes the soft edges.
            triangles.insert(triangles.end(), {p00, p10, p11, p00, p11, p01});
        }
    }
    mesh->SetTriangles(std::move(triangles));
}

void UIScreenFade::FadeOut(std::function<void()> onComplete) {
    Play(kSmallScale, kLargeScale, std::move(onComplete));
}

void UIScreenFade::FadeIn(std::function<void()> onComplete) {
    Play(kLargeScale, kSmallScale, std::move(onComplete));
}

void UIScreenFade::Play(float from, float to, std::function<void()> onComplete) {
    engine::UiMesh* mesh = imgFade.get();
    if (!mesh) {
        if (onComplete) engine::SafeCall("UIScreenFade", onComplete);
        return;
    }
    mesh->SetEnabled(true);
    engine::Transform& t = mesh->transform();
    // A zero-length tween sets the start scale before the real one reads it.
    engine::ui::TweenScale(t, glm::vec3(from), 0.0f);
    // Builds for the start scale at once, so the mesh does not keep the geometry of the previous
    // fade's last scale.
    Rebuild();
    engine::Handle<engine::UiMesh> img(mesh);
    engine::ui::TweenScale(t, glm::vec3(to), kDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([img, done = std::move(onComplete)] {
            // Hidden before the callback runs: a callback that starts another fade enables the
            // mesh again, and hiding it afterwards would blank that fade.
            if (img) img->SetEnabled(false);
            if (done) engine::SafeCall("UIScreenFade", done);
        });
}
