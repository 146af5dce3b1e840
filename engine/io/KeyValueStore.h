#pragma once
// The device key-value store the game saves its progress and settings in.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    // A value keeps the type it was written with; a read of another type gets the default.
    using Value = std::variant<int32_t, int64_t, bool, float, std::string>;

    virtual ~KeyValueStore() = default;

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

private:
    template <class T>
    T Typed(const std::string& key, T def) const {
        std::optional<Value> v = Read(key);
        if (v)
            if (T* p = std::get_if<T>(&*v)) return std::move(*p);
        return def;
    }
};

}  // namespace engine
