#pragma once
// The save store: the player's progress and settings for the whole run. Each saved value sits
// in memory behind a property named after its key; assigning a property writes the value to the
// device's key-value store before it returns, so the stored progress is never behind the game.
// At start-up every missing value gets its default stored, then all values are loaded.
//
// The record properties hand out the live object: change it, then assign it back to save it.
// A stored record that cannot be read (missing, empty, not JSON, not the right shape) is set
// aside under "<KEY>_BACKUP", logged, and replaced by its default; every other value still loads.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/data/CardDBs.h"
#include "game/data/DBBoard.h"
#include "game/data/DBKeys.h"
#include "game/data/Prefs.h"
#include "game/data/Singleton.h"

// The value types the key-value store holds as themselves; a record is stored as JSON text.
template <class T>
concept DBStoredValue = std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, std::string>;

class DBController : public Utils::Singleton<DBController> {
public:
    int64_t COIN() const { return _coin; }
    void COIN(int64_t value);
    std::shared_ptr<DBBoard> DATA_BOARD() const { return _dataBoard; }
    void DATA_BOARD(std::shared_ptr<DBBoard> value);
    int LEVEL() const { return _level; }
    void LEVEL(int value);
    int PRICE_CHARACTER_SHORT() const { return _priceCharacterShort; }
    void PRICE_CHARACTER_SHORT(int value);
    std::shared_ptr<CardDBs> SHORT_CARDS() const { return _shortCards; }
    void SHORT_CARDS(std::shared_ptr<CardDBs> value);
    std::shared_ptr<CardDBs> LONG_CARDS() const { return _longCards; }
    void LONG_CARDS(std::shared_ptr<CardDBs> value);
    int ENV_UNLOCKED_ID() const { return _envUnlockedId; }
    void ENV_UNLOCKED_ID(int value);
    bool IS_GET_BONUS() const { return _isGetBonus; }
    void IS_GET_BONUS(bool value);
    bool IS_SOUND_ON() const { return _isSoundOn; }
    void IS_SOUND_ON(bool value);
    bool IS_VIBRATE_ON() const { return _isVibrateOn; }
    void IS_VIBRATE_ON(bool value);
    bool IS_REVIEW() const { return _isReview; }
    void IS_REVIEW(bool value);
    int NUM_SHORT_CHAR_LVL1_BUY() const { return _numShortCharLvl1Buy; }
    void NUM_SHORT_CHAR_LVL1_BUY(int value);
    int NUM_LONG_CHAR_LVL1_BUY() const { return _numLongCharLvl1Buy; }
    void NUM_LONG_CHAR_LVL1_BUY(int value);
    int LEVEL_TAKE_CHAR() const { return _levelTakeChar; }
    void LEVEL_TAKE_CHAR(int value);
    int LEVEL_RECEIVED_BONUS() const { return _levelReceivedBonus; }
    void LEVEL_RECEIVED_BONUS(int value);
    bool IS_FIRST_PLAY() const { return _isFirstPlay; }  // key "FIRST_PLAY"
    void IS_FIRST_PLAY(bool value);
    bool IS_FIRST_BONUS() const { return _isFirstBonus; }
    void IS_FIRST_BONUS(bool value);
    int QUALITY() const { return _quality; }
    void QUALITY(int value);
    int STAGE_TUTORIAL() const { return _stageTutorial; }
    void STAGE_TUTORIAL(int value);
    int64_t TOTAL_COIN() const { return _totalCoin; }
    void TOTAL_COIN(int64_t value);
    bool IS_FAIL_CUR_LEVEL() const { return _isFailCurLevel; }
    void IS_FAIL_CUR_LEVEL(bool value);

    // A stored value: the store's typed value, or 0 / false / "" when missing. A record: the
    // parsed object, or null when the text is missing, empty or unreadable (logged).
    template <class T>
    requires DBStoredValue<T> || engine::json::Record<T>
    auto LoadDataByKey(const std::string& key) const;

    // A record is written as compact JSON; a serializer failure is thrown as std::runtime_error
    // with the serializer's message, and nothing is stored then.
    template <class T>
    requires DBStoredValue<T> || engine::json::Record<T>
    void Save(const std::string& key, const T& value) const;

    // Every value assigned while the returned group lives is saved in one commit when it ends,
    // however it ends: one action of the game that changes several values is then kept whole or
    // not at all, and pays for one write to the disk.
    // Without a save store there is nothing to group.
    static engine::KeyValueStore::WriteGroup SaveTogether() {
        if (!Instance()) return {};
        return Prefs::WriteTogether();
    }

    // Both leave the values in memory as they are.
    void Delete(const std::string& key) const { Prefs::Store().DeleteKey(key); }
    void DeleteAll() const { Prefs::Store().DeleteAll(); }

    // The start values of a new save.
    static std::shared_ptr<DBBoard> StartBoard();
    static std::shared_ptr<CardDBs> StartCards(CharacterRange kind);
    static std::string BackupKey(const std::string& key) { return key + "_BACKUP"; }

    // Saved ints that count, index or add are read into these ranges; the level stays far enough
    // below the top of int for every sum the game makes with it.
    static constexpr int kMaxLevel = 1'000'000'000;
    static constexpr int kLastEnvironmentId = 3;
    // The tutorial's stages run from 0 up; past its last step the stage rests at most here.
    static constexpr int kLastTutorialStage = 10;

protected:
    void OnAwake() override;

private:
    using Initialiser = std::function<void(const std::string&)>;

    void InitAllDefaults();
    void SetDefaultIfMissing(const std::string& key, const Initialiser& initialiser);
    void Load();
    std::vector<std::pair<std::string, Initialiser>> Defaults();
    void RestoreDefault(const std::string& key);

    template <class T>
    void SetValue(T& field, const std::string& key, T value) {
        field = value;
        Save(key, value);
    }
    template <class T>
    void SetRecord(std::shared_ptr<T>& field, const std::string& key, std::shared_ptr<T> value);
    template <class T>
    T LoadValue(const std::string& key);
    template <class T, class Check>
    std::shared_ptr<T> LoadRecord(const std::string& key, Check check);
    // The value, or the nearest end of [min, max] with a logged warning.
    template <class T>
    static T InRange(const std::string& key, T value, T min, T max);
    void ReadIntoRanges();

    int _levelReceivedBonus = 0;
    int _numShortCharLvl1Buy = 0;
    int _numLongCharLvl1Buy = 0;
    bool _isReview = false;
    bool _isSoundOn = false;
    bool _isVibrateOn = false;
    bool _isGetBonus = false;
    int _envUnlockedId = 0;
    int64_t _coin = 0;
    int64_t _totalCoin = 0;
    int _level = 0;
    std::shared_ptr<DBBoard> _dataBoard;
    int _priceCharacterShort = 0;
    std::shared_ptr<CardDBs> _shortCards;
    std::shared_ptr<CardDBs> _longCards;
    int _levelTakeChar = 0;
    int _stageTutorial = 0;
    bool _isFirstPlay = false;
    bool _isFirstBonus = false;
    int _quality = 0;
    bool _isFailCurLevel = false;
};

template <class T>
requires DBStoredValue<T> || engine::json::Record<T>
auto DBController::LoadDataByKey(const std::string& key) const {
    if constexpr (DBStoredValue<T>) {
        return Prefs::Store().Get(key, T{});
    } else {
        std::shared_ptr<T> record;
        std::string text = Prefs::Store().Get(key, std::string());
        if (text.empty()) return record;
        engine::json::Result<T> parsed = engine::json::Deserialize<T>(text);
        if (!parsed) {
            engine::Log::Error("DBController: {0} holds no readable record: {1}", key,
                               parsed.error);
            return record;
        }
        record = std::make_shared<T>(std::move(*parsed.value));
        return record;
    }
}

template <class T>
requires DBStoredValue<T> || engine::json::Record<T>
void DBController::Save(const std::string& key, const T& value) const {
    if constexpr (DBStoredValue<T>) {
        Prefs::Store().Set(key, value);
    } else {
        std::string text;
        try {
            text = engine::json::Serialize(value);
        } catch (const std::exception& e) {
            throw std::runtime_error(e.what());
        }
        Prefs::Store().Set(key, text);
    }
}
