#pragma once
// The game world for the start-up scenes and the sound player: a reachability fake installed in
// the service registry, a recording audio backend, and the scenes registered by name.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/services/Services.h"
#include "platform/reachability/FakeReachability.h"
#include "tests/support/GameWorld.h"

namespace tl::test {

class SceneWorld : public GameWorld {
public:
    SceneWorld() {
        Services::Platform services;
        services.reachability = reachability;
        Services::Install(std::move(services));
        engine::Audio::SetBackend(audio);
    }

    // A scene with one empty object, so a test can tell it was built.
    void RegisterStub(const std::string& name) {
        runtime().RegisterScene(name, [name] { engine::GameObject::Create(name + " Root"); });
    }
    bool IsActive(const std::string& scene) { return runtime().activeScene() == scene; }
    // Steps until `done` holds or `limit` frames have passed; returns the frames stepped.
    template <class F>
    int StepUntil(F done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<platform::reachability::FakeReachability> reachability =
        std::make_shared<platform::reachability::FakeReachability>(true);
    std::shared_ptr<engine::RecordingAudioBackend> audio =
        std::make_shared<engine::RecordingAudioBackend>();
};

}  // namespace tl::test
