/*
 * Copies a property's name and value into the row's two labels, passing over a label that is not
 * set.
 */
#include "game/services/GameAnalyticRemoteTestItem.h"

#include "engine/ui/Text.h"

namespace Vex::Analytic::RemoteConfig {

void GameAnalyticRemoteTestItem::Init(const std::string& name, const std::string& value) {
    if (nameTxt) nameTxt->text = name;
    if (valueTxt) valueTxt->text = value;
}

}  // namespace Vex::Analytic::RemoteConfig
