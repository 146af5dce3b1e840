#pragma once
// The test world with the game's run state fresh (RunState::Reset) and a device store installed
// (in memory unless a test hands in another, e.g. a SqliteStore on a temporary file). The run
// state is reset again after the runtime has gone, so objects destroyed at teardown can still
// write to the store and reach the services.
#include <memory>

#include "engine/io/MemoryStore.h"
#include "game/data/Prefs.h"
#include "game/gameplay/RunState.h"
#include "tests/support/World.h"

namespace tl::test {

namespace detail {
struct InstalledStore {
    explicit InstalledStore(std::shared_ptr<engine::KeyValueStore> s) : store(std::move(s)) {
        RunState::Reset();
        Prefs::SetStore(store);
    }
    ~InstalledStore() { RunState::Reset(); }
    std::shared_ptr<engine::KeyValueStore> store;
};
}  // namespace detail

class GameWorld : private detail::InstalledStore, public World {
public:
    explicit GameWorld(
        std::shared_ptr<engine::KeyValueStore> s = std::make_shared<engine::MemoryStore>())
        : detail::InstalledStore(std::move(s)) {}

    engine::KeyValueStore& store() { return *InstalledStore::store; }
    std::shared_ptr<engine::KeyValueStore> sharedStore() { return InstalledStore::store; }
    // Null when the store is not the in-memory one.
    engine::MemoryStore* memory() {
        return dynamic_cast<engine::MemoryStore*>(InstalledStore::store.get());
    }
};

}  // namespace tl::test
