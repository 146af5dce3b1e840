// Work kept for drawn frames runs when the world is painted, never on a frame that is not.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintPrep.h"
#include "engine/render/View.h"
#include "engine/render/WorldPainter.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

std::vector<std::string> prepared;

class Noted : public PaintPrep {
public:
    void BeforePaint() override {
        prepared.push_back(gameObject().name());
        if (throws) throw std::runtime_error("broken pose");
    }
    bool throws = false;
};

TEST(PaintPrep, RunsWhenTheWorldIsPaintedAndOnlyForActiveEnabledOnes) {
    prepared.clear();
    tl::test::World world;
    GameObject::Create("first").AddComponent<Noted>().throws = true;
    GameObject& hidden = GameObject::Create("inactive");
    hidden.AddComponent<Noted>();
    hidden.SetActive(false);
    GameObject::Create("disabled").AddComponent<Noted>().SetEnabled(false);
    GameObject::Create("last").AddComponent<Noted>();
    world.Step(3);
    EXPECT_TRUE(prepared.empty());  // nothing drawn, nothing prepared

    Log::SetEnabled(false);
    DrawList list;
    PaintWorld(View::Make(glm::mat4(1.0f), glm::mat4(1.0f), {100, 100}), world.runtime(), list);
    Log::SetEnabled(true);
    // A throw ends only its own call.
    EXPECT_EQ(prepared, (std::vector<std::string>{"first", "last"}));
}

}  // namespace
