/*
 * Clones the row template once per entry, hands each clone its texts, and on exit destroys the
 * screen's own object.
 */
#include "game/services/GameAnalyticRemoteTestUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/services/GameAnalyticRemoteTestItem.h"

namespace Vex::Analytic::RemoteConfig {

// Rows are only added: a second call appends to the rows of the first.
void GameAnalyticRemoteTestUI::Spawn(const std::vector<RemoteConfigEntry>& entries) {
    if (!itemPrefab) {
        engine::Log::Error("GameAnalyticRemoteTestUI: no row template");
        return;
    }
    for (const RemoteConfigEntry& entry : entries) {
        // With no content container set, the rows go directly under this component's own
        // transform.
        engine::Transform* parent = content ? content.get() : &transform();
        engine::GameObject& row = engine::Instantiate(itemPrefab, parent);
        if (auto* item = row.GetComponent<GameAnalyticRemoteTestItem>())
            item->Init(entry.name, entry.value);
    }
}

void GameAnalyticRemoteTestUI::Exit() {
    engine::Destroy(gameObject());
}

}  // namespace Vex::Analytic::RemoteConfig
