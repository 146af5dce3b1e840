#pragma once
// The game scene's composition root: how each scene controller is found, which are shared, which
// exist as soon as the container is built, and one unit factory per kind and level ("ShortLevel1"
// ... "LongLevel8") from the unit templates of the theme that remote configuration picks.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/data/DataPrefabsScpiptTable.h"

namespace engine {
class GameObject;
namespace di {
class Container;
}
}  // namespace engine

class GamePlayInstaller : public engine::Component {
public:
    // Finds a unit template by the name a template table holds; null when there is none.
    using TemplateLookup = std::function<engine::TemplateRef(const std::string& name)>;

    // What the scene sets on the installer's object, as an editor would.
    engine::Handle<engine::GameObject> gameplayObj;
    engine::Handle<engine::GameObject> boardGrid;
    engine::TemplateRef shortCharacterPrefab;
    DataPrefabsScpiptTable dataPrefabsHalloween;
    DataPrefabsScpiptTable dataPrefabsOrigin;
    engine::Handle<engine::GameObject> gobjFxHandler;
    engine::Handle<engine::GameObject> gobjInfoCharManager;
    engine::Handle<engine::GameObject> gobjUIController;
    engine::Handle<engine::GameObject> gobjEnvironment;
    engine::Handle<engine::GameObject> gobjMainCamera;
    engine::Handle<engine::GameObject> gobjCurrencyController;
    TemplateLookup templates;

    // Called with the scene's container as the scene loads. A scene object that is missing is
    // reported by the container when something resolves it.
    void InstallBindings(engine::di::Container& container);
    // The last step of InstallBindings. A template table shorter than the Halloween short list,
    // or a name without a template, is an error thrown here.
    void BindCharacterFactories(engine::di::Container& container);

    // The table the factories use: Halloween for theme 0, else the normal one.
    const DataPrefabsScpiptTable& ChosenTable(int themeGame) const;
};
