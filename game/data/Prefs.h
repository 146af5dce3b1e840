#pragma once
// The device key-value store as the game reaches it. The app (or a test fixture) installs the
// store at start-up; only the save store, the preference wrappers and the ads data store use it.
#include <concepts>
#include <memory>
#include <string>

#include "engine/io/KeyValueStore.h"
#include "engine/json/Json.h"

class Prefs {
public:
    // Without an installed store this logs an error once and hands out a store in memory, so
    // nothing crashes, but nothing outlives the run either.
    static engine::KeyValueStore& Store();
    static void SetStore(std::shared_ptr<engine::KeyValueStore> store);
    static bool HasStore();
    // The installed store's writes made while the group lives are committed together when it
    // ends; the group keeps that store alive even if another is installed meanwhile.
    static engine::KeyValueStore::WriteGroup WriteTogether();

    // The preference save rule: int, bool (as the int 1 or 0), float and text are stored as
    // themselves, a record as its compact JSON text. Any other type would come back as something
    // else, so it does not compile.
    template <class T>
    requires std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, float> ||
        std::same_as<T, std::string> || engine::json::Record<T>
    static void SavePref(const std::string& key, const T& value) {
        engine::KeyValueStore& store = Store();
        if constexpr (std::same_as<T, int> || std::same_as<T, float> ||
                      std::same_as<T, std::string>) {
            store.Set(key, value);
        } else if constexpr (std::same_as<T, bool>) {
            store.Set(key, value ? 1 : 0);
        } else {
            store.Set(key, engine::json::Serialize(value));
        }
    }
    static void SavePref(const std::string& key, const char* value) {
        SavePref(key, std::string(value ? value : ""));
    }
};
