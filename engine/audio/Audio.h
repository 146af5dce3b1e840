#pragma once
// The process's audio backend (kept in the engine context); the null one until the window (or
// a test) sets another, and again from each new runtime on.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Audio {
public:
    static AudioBackend& backend();
    // nullptr restores the null backend.
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
