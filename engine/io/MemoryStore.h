#pragma once
#include <cstddef>
#include <map>

#include "engine/io/KeyValueStore.h"

namespace engine {

// The store for tests: nothing touches the disk, and every write and commit is counted.
class MemoryStore final : public KeyValueStore {
public:
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // Set, DeleteKey and DeleteAll each count as one write, whether or not they change anything.
    size_t WriteCount() const { return writes_; }
    // What a store on disk would commit: each write on its own, or a group that wrote anything
    // as one.
    size_t CommitCount() const { return commits_; }
    size_t Size() const { return values_.size(); }

protected:
    std::optional<Value> Read(const std::string& key) const override;
    void Write(const std::string& key, Value value) override;
    void CommitGroup() override;

private:
    void Count();

    std::map<std::string, Value> values_;
    size_t writes_ = 0;
    size_t commits_ = 0;
    bool groupWrote_ = false;
};

}  // namespace engine
