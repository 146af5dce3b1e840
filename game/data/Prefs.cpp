/*
 * Keeps the current key-value store in the shared run state and reaches it through one accessor,
 * so installing, replacing and falling back act on the same pointer.
 */
#include "game/data/Prefs.h"

#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "game/gameplay/RunState.h"

namespace {

std::shared_ptr<engine::KeyValueStore>& Installed() {
    return runState.store;
}

}  // namespace

engine::KeyValueStore& Prefs::Store() {
    auto& store = Installed();
    if (!store) {
        engine::Log::Error("Prefs: no key-value store installed; progress is kept in memory only");
        store = std::make_shared<engine::MemoryStore>();
    }
    return *store;
}

void Prefs::SetStore(std::shared_ptr<engine::KeyValueStore> store) {
    Installed() = std::move(store);
}

engine::KeyValueStore::WriteGroup Prefs::WriteTogether() {
    // Called for its side effect: it installs the memory store if there is none, so the group
    // never receives a null pointer.
    Store();
    return engine::KeyValueStore::WriteGroup(Installed());
}

bool Prefs::HasStore() {
    return Installed() != nullptr;
}
