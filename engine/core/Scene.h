#pragma once
// Scenes, templates (what an editor calls prefabs) and the hook through which the DI layer
// injects what the scene builds.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace di {
class Container;
}

class GameObject;
class Component;

// A named builder of a fresh object tree. `build` receives the new root (already named after the
// template) and adds components and children to it. `installer`, when set, binds what the tree's
// own sub-container answers first.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    std::function<void(di::Container&)> installer;
};
using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build,
                                std::function<void(di::Container&)> installer = {}) {
    return std::make_shared<const Template>(
        Template{std::move(name), std::move(build), std::move(installer)});
}

// Implemented by the DI container of a scene; the runtime calls it before any Awake.
class Injector {
public:
    virtual ~Injector() = default;
    // Once per scene load, after the builder ran: inject every component of the new scene.
    virtual void InjectScene(const std::vector<GameObject*>& roots) = 0;
    // A tree instantiated after the scene was built.
    virtual void InjectTree(GameObject& root) = 0;
    // A component added at run time to an existing object.
    virtual void InjectComponent(Component& c) = 0;
};

class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;

private:
    friend class SceneDirector;
    std::string scene_;
    bool activationSeen_ = false;
};

struct SceneDef {
    std::string name;
    std::function<void()> build;
};

}  // namespace engine
