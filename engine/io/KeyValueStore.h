#pragma once
// The device key-value store the game saves its progress and settings in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    // A value keeps the type it was written with; a read of another type gets the default.
    using Value = std::variant<int32_t, int64_t, bool, float, std::string>;

    virtual ~KeyValueStore() = default;

    // While a group is alive, the store's writes are committed together, as one transaction, when
    // the outermost group ends. They are committed however it ends, by a return or by an
    // exception: the caller's own state already holds the new values, and a save that left them
    // out would be behind the game. A call that ends its group before it returns keeps the promise
    // of a single Set: once it has returned, its writes outlive a kill of the process, all of them
    // or, if it is killed before, none.
    class [[nodiscard]] WriteGroup {
    public:
        // Groups nothing: for a caller that may have no store.
        WriteGroup() = default;
        explicit WriteGroup(KeyValueStore& store) : store_(&store) { ++store_->groupDepth_; }
        // Keeps the store alive until the group has committed.
        explicit WriteGroup(std::shared_ptr<KeyValueStore> store)
            : owner_(std::move(store)), store_(owner_.get()) {
            if (store_) ++store_->groupDepth_;
        }
        ~WriteGroup() {
            if (store_ && --store_->groupDepth_ == 0) store_->CommitGroup();
        }
        WriteGroup(const WriteGroup&) = delete;
        WriteGroup& operator=(const WriteGroup&) = delete;

    private:
        std::shared_ptr<KeyValueStore> owner_;
        KeyValueStore* store_ = nullptr;
    };

    bool HasKey(const std::string& key) const { return Read(key).has_value(); }
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    int32_t Get(const std::string& key, int32_t def) const { return Typed(key, def); }
    int64_t Get(const std::string& key, int64_t def) const { return Typed(key, def); }
    bool Get(const std::string& key, bool def) const { return Typed(key, def); }
    float Get(const std::string& key, float def) const { return Typed(key, def); }
    std::string Get(const std::string& key, const std::string& def) const {
        return Typed(key, def);
    }
    std::string Get(const std::string& key, const char* def) const {
        return Typed(key, std::string(def ? def : ""));
    }

    void Set(const std::string& key, int32_t value) { Write(key, Value(value)); }
    void Set(const std::string& key, int64_t value) { Write(key, Value(value)); }
    void Set(const std::string& key, bool value) { Write(key, Value(value)); }
    void Set(const std::string& key, float value) { Write(key, Value(value)); }
    void Set(const std::string& key, const std::string& value) { Write(key, Value(value)); }
    void Set(const std::string& key, const char* value) {
        Write(key, Value(std::string(value ? value : "")));
    }

    // Any other type (double, unsigned, char, long long, ...) would convert silently and be
    // read back as a different type, so it does not compile.
    template <class T>
    T Get(const std::string& key, T def) const = delete;
    template <class T>
    void Set(const std::string& key, T value) = delete;

protected:
    // Backend primitives: Write never throws a storage failure out, it logs it.
    virtual std::optional<Value> Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, Value value) = 0;
    // True while a WriteGroup is alive.
    bool Grouped() const { return groupDepth_ > 0; }
    // The outermost group has ended: commit what was written under it. Never throws.
    virtual void CommitGroup() {}

private:
    int groupDepth_ = 0;

    template <class T>
    T Typed(const std::string& key, T def) const {
        std::optional<Value> v = Read(key);
        if (v)
            if (T* p = std::get_if<T>(&*v)) return std::move(*p);
        return def;
    }
};

}  // namespace engine
