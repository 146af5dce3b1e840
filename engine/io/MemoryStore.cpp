/*
 * Keeps values in a map; each change passes through Count, which leaves the commit to CommitGroup
 * while a group is alive.
 */
#include "engine/io/MemoryStore.h"

namespace engine {

void MemoryStore::Count() {
    ++writes_;
    if (Grouped())
        groupWrote_ = true;
    else
        ++commits_;
}

void MemoryStore::CommitGroup() {
    // Three writes in one group add 3 to writes_ but 1 to commits_.
    if (groupWrote_) ++commits_;
    groupWrote_ = false;
}

void MemoryStore::DeleteKey(const std::string& key) {
    Count();
    values_.erase(key);
}

void MemoryStore::DeleteAll() {
    Count();
    values_.clear();
}

std::optional<KeyValueStore::Value> MemoryStore::Read(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Write(const std::string& key, Value value) {
    Count();
    values_.insert_or_assign(key, std::move(value));
}

}  // namespace engine
