#pragma once
// Draws the world and the UI into a Renderer in the frame's Render phase.
#include <functional>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

class Runtime;

class RenderSystem {
public:
    using ViewSource = std::function<std::optional<View>()>;

    // Registers itself in the runtime's Render phase; both must outlive it.
    RenderSystem(Runtime& runtime, Renderer& renderer);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Off: frames pass without drawing (a headless run draws only the frame it saves).
    void SetEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // Where the world is seen from; by default the main camera. No view: only the UI is drawn.
    void SetViewSource(ViewSource source) { viewSource_ = std::move(source); }

    // One frame into the renderer, outside the loop too (benchmarks, tools).
    void RenderNow();
    const DrawList& lastWorld() const { return world_; }

    // The main camera as a View of the current screen, if there is one.
    static std::optional<View> MainCameraView();

private:
    Runtime& runtime_;
    Renderer& renderer_;
    int systemId_ = 0;
    bool enabled_ = true;
    ViewSource viewSource_;
    DrawList world_;
};

}  // namespace engine
