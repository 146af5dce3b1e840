#pragma once
#include <cstddef>
#include <map>

#include "engine/io/KeyValueStore.h"

namespace engine {

// The store for tests: nothing touches the disk, and every write is counted.
class MemoryStore final : public KeyValueStore {
public:
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // Set, DeleteKey and DeleteAll each count as one write, whether or not they change anything.
    size_t WriteCount() const { return writes_; }
    size_t Size() const { return values_.size(); }

protected:
    std::optional<Value> Read(const std::string& key) const override;
    void Write(const std::string& key, Value value) override;

private:
    std::map<std::string, Value> values_;
    size_t writes_ = 0;
};

}  // namespace engine
