#pragma once
// A drawing backend. The render system calls, once per rendered frame: BeginFrame, DrawWorld
// with the sorted world list, DrawUi, EndFrame.
#include <filesystem>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Runtime;

class Renderer {
public:
    virtual ~Renderer() = default;

    // False for a backend that draws nothing, so no draw lists are built for it.
    virtual bool Draws() const { return true; }
    // Pixels the frame is drawn into.
    virtual glm::ivec2 OutputSize() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawWorld(const DrawList& world) = 0;
    // The UI canvas of the runtime, on top of the world.
    virtual void DrawUi(const Runtime& runtime) = 0;
    virtual void EndFrame() = 0;

    // Writes the last finished frame: PNG, or BMP when the file name ends in ".bmp".
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace engine
