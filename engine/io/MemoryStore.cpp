#include "engine/io/MemoryStore.h"

namespace engine {

void MemoryStore::DeleteKey(const std::string& key) {
    ++writes_;
    values_.erase(key);
}

void MemoryStore::DeleteAll() {
    ++writes_;
    values_.clear();
}

std::optional<KeyValueStore::Value> MemoryStore::Read(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Write(const std::string& key, Value value) {
    ++writes_;
    values_.insert_or_assign(key, std::move(value));
}

}  // namespace engine
