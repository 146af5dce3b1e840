#pragma once
// One row of the remote-values test screen: a property's name and value.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Vex::Analytic::RemoteConfig {

class GameAnalyticRemoteTestItem : public engine::Component {
public:
    engine::Handle<engine::Text> nameTxt;
    engine::Handle<engine::Text> valueTxt;

    void Init(const std::string& name, const std::string& value);
};

}  // namespace Vex::Analytic::RemoteConfig
