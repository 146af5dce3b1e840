#pragma once
// The remote-values test screen: one row per remote property, and a close button bound to Exit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/services/GameAnalyticRemoteConfig.h"

namespace engine {
class Transform;
}

namespace Vex::Analytic::RemoteConfig {

class GameAnalyticRemoteTestUI : public engine::Component {
public:
    engine::TemplateRef itemPrefab;  // its root carries a GameAnalyticRemoteTestItem
    engine::Handle<engine::Transform> content;

    void Spawn(const std::vector<RemoteConfigEntry>& entries);
    void Exit();
};

}  // namespace Vex::Analytic::RemoteConfig
