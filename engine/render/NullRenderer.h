#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Headless: counts frames and draws nothing.
class NullRenderer final : public Renderer {
public:
    bool Draws() const override { return false; }
    glm::ivec2 OutputSize() const override;
    void BeginFrame(Color) override { ++begun_; }
    void DrawWorld(const DrawList&) override {}
    void DrawUi(const Runtime&) override {}
    void EndFrame() override { ++frames_; }
    // There are no pixels to save.
    bool SaveScreenshot(const std::filesystem::path& file) override;

    int frames() const { return frames_; }

private:
    int begun_ = 0;
    int frames_ = 0;
};

}  // namespace engine
