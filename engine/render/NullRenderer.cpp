/*
 * Stands in where nothing is drawn: the output size comes from Screen, and a screenshot request
 * logs an error and fails.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

glm::ivec2 NullRenderer::OutputSize() const {
    return {Screen::width, Screen::height};
}

bool NullRenderer::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("Renderer: no screenshot \"{0}\" without a drawing backend", file.string());
    return false;
}

}  // namespace engine
