#pragma once
// The installer every unit template carries: its own sub-container gives the unit a fresh
// animation component on its animation object, ahead of the scene's binding.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
namespace di {
class Container;
}
}  // namespace engine

class CharacterInstaller : public engine::Component {
public:
    engine::Handle<engine::GameObject> gobjAnim;

    void InstallBindings(engine::di::Container& container);
    // For a template's installer hook: the CharacterInstaller on the sub-container's root, if any.
    static void InstallOnRoot(engine::di::Container& container);
};
