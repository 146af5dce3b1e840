// A new runtime starts the engine's process-wide state afresh: nothing one test world set is
// seen by the next.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "tests/support/World.h"

namespace {

using namespace engine;

// The inner block ends the first runtime before the second is built, so anything still changed
// afterwards was carried over in static state.
TEST(EngineContext, ANewRuntimeStartsFromTheDefaults) {
    {
        tl::test::World first;
        Screen::width = 64;
        Screen::height = 48;
        Time::timeScale = 0;
        Layers::SetName(8, "Units");
        Audio::SetBackend(std::make_shared<RecordingAudioBackend>());
        // Never released, so a leftover press would show up as a held button in the last check.
        Input::PushPress({10, 10});
        first.Step();
    }
    tl::test::World second;
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(Screen::height, 960);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::frameCount, 0);
    // -1 is the answer for an unknown name; layer 0 keeps its built-in one.
    EXPECT_EQ(Layers::NameToLayer("Units"), -1);
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    EXPECT_EQ(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
