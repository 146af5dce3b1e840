/*
 * Produces a frame in a fixed order: clear the world list, pick a view, paint and draw the world,
 * then the UI on top. The constructor registers this with the runtime, and the destructor must
 * remove it because the callback captures this object. Without a view the frame still begins,
 * draws its UI and ends.
 */
#include "engine/render/RenderSystem.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldPainter.h"

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime, Renderer& renderer)
    : runtime_(runtime), renderer_(renderer), viewSource_(&RenderSystem::MainCameraView) {
    systemId_ = runtime_.AddSystem(Phase::Render, [this] {
        if (enabled_) RenderNow();
    });
}

RenderSystem::~RenderSystem() {
    runtime_.RemoveSystem(systemId_);
}

void RenderSystem::RenderNow() {
    // Comes before the early return, so lastWorld() is empty, not left over, when the backend
    // draws nothing.
    world_.Clear();
    if (!renderer_.Draws()) {
        renderer_.BeginFrame(RenderSettings::backgroundColor);
        renderer_.EndFrame();
        return;
    }
    std::optional<View> view = viewSource_ ? viewSource_() : std::nullopt;
    renderer_.BeginFrame(view ? view->background : RenderSettings::backgroundColor);
    if (view) {
        PaintWorld(*view, runtime_, world_);
        renderer_.DrawWorld(world_);
    }
    renderer_.DrawUi(runtime_);
    renderer_.EndFrame();
}

std::optional<View> RenderSystem::MainCameraView() {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    View v = View::Make(camera->worldToCameraMatrix(), camera->projectionMatrix(),
                        glm::vec2(float(Screen::width), float(Screen::height)));
    v.background = RenderSettings::backgroundColor;
    return v;
}

}  // namespace engine
