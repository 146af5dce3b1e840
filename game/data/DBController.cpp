/*
 * Keeps the saved game in memory and in the key-value store together. On awake, missing keys get
 * their defaults through the ordinary setters, then Load reads the keys back, replaces what it
 * cannot use and finally pulls numbers into range. A setter updates its field and writes its key,
 * so Defaults, Load and the setter of a value must agree on key and type. Records are stored as
 * JSON text and checked for shape before use.
 */
#include "game/data/DBController.h"

#include <algorithm>
#include <limits>

#include "game/gameplay/GameConfig.h"

namespace {

// True when the key holds a value of another type than T: a typed read then answers whatever
// default it is given.
template <class T>
bool HeldAsOtherType(const engine::KeyValueStore& store, const std::string& key) {
    // A missing key is no mismatch, so callers go on to an ordinary read.
    if (!store.HasKey(key)) return false;
    // Two reads with different defaults tell a stored value from an echoed default. A stored int 7
    // answers 7 twice, so the result is false; text under the key answers 0 and then 1, so it is
    // true. For bool the two defaults are false and true.
    if constexpr (std::is_same_v<T, bool>)
        return !store.Get(key, false) && store.Get(key, true);
    else
        return store.Get(key, T{0}) == T{0} && store.Get(key, T{1}) == T{1};
}

// Empty when the board has all cells in row-major order, else what is wrong.
std::string CheckBoard(const DBBoard& board) {
    constexpr size_t cells = GameConfig::BoardRows * GameConfig::BoardCols;
    if (board.data.size() != cells)
        return engine::Format("{0} cells instead of {1}", board.data.size(), cells);
    for (size_t i = 0; i < cells; ++i) {
        const DBBlock& b = board.data[i];
        // Dividing by the column count gives the row and the remainder the column, so cell
        // BoardCols must be row 1, column 0. Level and type are not checked here.
        int row = static_cast<int>(i) / GameConfig::BoardCols;
        int column = static_cast<int>(i) % GameConfig::BoardCols;
        if (b.row != row || b.column != column)
            return engine::Format("cell {0} is at row {1}, column {2} instead of {3}, {4}", i,
                                  b.row, b.column, row, column);
    }
    return {};
}

// Empty when the eight cards run from level 1 to level 8 and have the given kind; isUnlock is free
// to vary.
std::string CheckCards(const CardDBs& cards, CharacterRange kind) {
    constexpr size_t count = 8;
    if (cards.data.size() != count)
        return engine::Format("{0} cards instead of {1}", cards.data.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const CardData& c = cards.data[i];
        if (c.level != static_cast<int>(i) + 1 || c.type != kind)
            return engine::Format("card {0} has level {1} and type {2}", i, c.level,
                                  static_cast<int>(c.type));
    }
    return {};
}

}  // namespace

// The balance is 64-bit here and in Load; storing another type would send LoadValue down its
// mismatch path on the next start.
void DBController::COIN(int64_t value) {
    SetValue(_coin, DBKeys::COIN, value);
}
void DBController::DATA_BOARD(std::shared_ptr<DBBoard> value) {
    SetRecord(_dataBoard, DBKeys::DATA_BOARD, std::move(value));
}
void DBController::LEVEL(int value) {
    SetValue(_level, DBKeys::LEVEL, value);
}
void DBController::PRICE_CHARACTER_SHORT(int value) {
    SetValue(_priceCharacterShort, DBKeys::PRICE_CHARACTER_SHORT, value);
}
void DBController::SHORT_CARDS(std::shared_ptr<CardDBs> value) {
    SetRecord(_shortCards, DBKeys::SHORT_CARDS, std::move(value));
}
void DBController::LONG_CARDS(std::shared_ptr<CardDBs> value) {
    SetRecord(_longCards, DBKeys::LONG_CARDS, std::move(value));
}
void DBController::ENV_UNLOCKED_ID(int value) {
    SetValue(_envUnlockedId, DBKeys::ENV_UNLOCKED_ID, value);
}
void DBController::IS_GET_BONUS(bool value) {
    SetValue(_isGetBonus, DBKeys::IS_GET_BONUS, value);
}
void DBController::IS_SOUND_ON(bool value) {
    SetValue(_isSoundOn, DBKeys::IS_SOUND_ON, value);
}
void DBController::IS_VIBRATE_ON(bool value) {
    SetValue(_isVibrateOn, DBKeys::IS_VIBRATE_ON, value);
}
void DBController::IS_REVIEW(bool value) {
    SetValue(_isReview, DBKeys::IS_REVIEW, value);
}
void DBController::NUM_SHORT_CHAR_LVL1_BUY(int value) {
    SetValue(_numShortCharLvl1Buy, DBKeys::NUM_SHORT_CHAR_LVL1_BUY, value);
}
void DBController::NUM_LONG_CHAR_LVL1_BUY(int value) {
    SetValue(_numLongCharLvl1Buy, DBKeys::NUM_LONG_CHAR_LVL1_BUY, value);
}
void DBController::LEVEL_TAKE_CHAR(int value) {
    SetValue(_levelTakeChar, DBKeys::LEVEL_TAKE_CHAR, value);
}
void DBController::LEVEL_RECEIVED_BONUS(int value) {
    SetValue(_levelReceivedBonus, DBKeys::LEVEL_RECEIVED_BONUS, value);
}
// The key is FIRST_PLAY, without the prefix of the method; Defaults and Load use the same one.
void DBController::IS_FIRST_PLAY(bool value) {
    SetValue(_isFirstPlay, DBKeys::FIRST_PLAY, value);
}
void DBController::IS_FIRST_BONUS(bool value) {
    SetValue(_isFirstBonus, DBKeys::IS_FIRST_BONUS, value);
}
void DBController::QUALITY(int value) {
    SetValue(_quality, DBKeys::QUALITY, value);
}
void DBController::STAGE_TUTORIAL(int value) {
    SetValue(_stageTutorial, DBKeys::STAGE_TUTORIAL, value);
}
void DBController::TOTAL_COIN(int64_t value) {
    SetValue(_totalCoin, DBKeys::TOTAL_COIN, value);
}
void DBController::IS_FAIL_CUR_LEVEL(bool value) {
    SetValue(_isFailCurLevel, DBKeys::IS_FAIL_CUR_LEVEL, value);
}

template <class T>
void DBController::SetRecord(std::shared_ptr<T>& field, const std::string& key,
                             std::shared_ptr<T> value) {
    // No record would be stored as a text that loads as no record on every later start.
    if (!value) {
        engine::Log::Error("DBController: {0} cannot be set to no record; the value is kept", key);
        return;
    }
    // The field shares the caller's object instead of copying it. A later change made through that
    // pointer shows in memory but reaches the store only with another save.
    field = std::move(value);
    Save(key, *field);
}

// A full board in the row-major order CheckBoard demands, with one Short unit of level 1 at row 6,
// column 2 and empty cells elsewhere.
std::shared_ptr<DBBoard> DBController::StartBoard() {
    auto board = std::make_shared<DBBoard>();
    for (int row = 0; row < GameConfig::BoardRows; ++row) {
        for (int column = 0; column < GameConfig::BoardCols; ++column) {
            if (row == 6 && column == 2)
                board->data.push_back({row, column, 1, 0});
            else
                board->data.push_back({row, column, -1, -1});
        }
    }
    return board;
}

std::shared_ptr<CardDBs> DBController::StartCards(CharacterRange kind) {
    auto cards = std::make_shared<CardDBs>();
    // Only level 1 starts unlocked. The loop puts level L at index L - 1, which CheckCards
    // requires.
    for (int level = 1; level <= 8; ++level) cards->data.push_back({level, kind, level == 1});
    return cards;
}

void DBController::OnAwake() {
    // A first start stores every default, and a damaged save its repairs, in one commit.
    const auto saved = Prefs::WriteTogether();
    InitAllDefaults();
}

// The list is built anew on each call and its entries call setters, so running one changes both
// the field and the store. Each entry captures this and must not outlive the controller.
std::vector<std::pair<std::string, DBController::Initialiser>> DBController::Defaults() {
    // Adapts a lambda taking the controller to the Initialiser signature; the key passed in goes
    // unused, since each setter knows its own.
    auto set = [this](auto fn) {
        return Initialiser([this, fn](const std::string&) { fn(*this); });
    };
    return {
        {DBKeys::COIN, set([](DBController& db) { db.COIN(0); })},
        {DBKeys::TOTAL_COIN, set([](DBController& db) { db.TOTAL_COIN(0); })},
        {DBKeys::QUALITY, set([](DBController& db) { db.QUALITY(0); })},
        {DBKeys::LEVEL_TAKE_CHAR, set([](DBController& db) { db.LEVEL_TAKE_CHAR(5); })},
        {DBKeys::DATA_BOARD, set([](DBController& db) { db.DATA_BOARD(StartBoard()); })},
        {DBKeys::LEVEL, set([](DBController& db) { db.LEVEL(1); })},
        {DBKeys::PRICE_CHARACTER_SHORT, set([](DBController& db) { db.PRICE_CHARACTER_SHORT(1); })},
        {DBKeys::SHORT_CARDS,
         set([](DBController& db) { db.SHORT_CARDS(StartCards(CharacterRange::Short)); })},
        {DBKeys::LONG_CARDS,
         set([](DBController& db) { db.LONG_CARDS(StartCards(CharacterRange::Long)); })},
        {DBKeys::ENV_UNLOCKED_ID, set([](DBController& db) { db.ENV_UNLOCKED_ID(0); })},
        {DBKeys::IS_GET_BONUS, set([](DBController& db) { db.IS_GET_BONUS(true); })},
        {DBKeys::IS_SOUND_ON, set([](DBController& db) { db.IS_SOUND_ON(true); })},
        {DBKeys::IS_VIBRATE_ON, set([](DBController& db) { db.IS_VIBRATE_ON(true); })},
        {DBKeys::IS_REVIEW, set([](DBController& db) { db.IS_REVIEW(false); })},
        {DBKeys::NUM_SHORT_CHAR_LVL1_BUY,
         set([](DBController& db) { db.NUM_SHORT_CHAR_LVL1_BUY(0); })},
        {DBKeys::NUM_LONG_CHAR_LVL1_BUY,
         set([](DBController& db) { db.NUM_LONG_CHAR_LVL1_BUY(0); })},
        {DBKeys::LEVEL_RECEIVED_BONUS, set([](DBController& db) { db.LEVEL_RECEIVED_BONUS(10); })},
        {DBKeys::FIRST_PLAY, set([](DBController& db) { db.IS_FIRST_PLAY(true); })},
        {DBKeys::STAGE_TUTORIAL, set([](DBController& db) { db.STAGE_TUTORIAL(0); })},
        {DBKeys::IS_FAIL_CUR_LEVEL, set([](DBController& db) { db.IS_FAIL_CUR_LEVEL(false); })},
    };
}

void DBController::InitAllDefaults() {
    // Defaults come first so that Load finds something under each of these keys and reports only
    // real damage.
    for (const auto& [key, initialiser] : Defaults()) SetDefaultIfMissing(key, initialiser);
    Load();
}

void DBController::SetDefaultIfMissing(const std::string& key, const Initialiser& initialiser) {
    // Looks only at whether the key exists. A value that is present but unusable is left for Load
    // to judge.
    if (!Prefs::Store().HasKey(key) && initialiser) initialiser(key);
}

// Does nothing for a key that has no entry in Defaults.
void DBController::RestoreDefault(const std::string& key) {
    for (const auto& [k, initialiser] : Defaults())
        if (k == key) return initialiser(key);
}

template <class T>
T DBController::LoadValue(const std::string& key) {
    engine::KeyValueStore& store = Prefs::Store();
    if (!HeldAsOtherType<T>(store, key)) return LoadDataByKey<T>(key);
    // For COIN and TOTAL_COIN. A 250 stored as a 32-bit int answers 0 and 1 to the 64-bit probe,
    // so it counts as mismatched, but 250 twice to the 32-bit probe, so it is kept and rewritten
    // as 64-bit.
    if constexpr (std::is_same_v<T, int64_t>) {
        // A balance saved as a 32-bit int widens without loss.
        if (!HeldAsOtherType<int32_t>(store, key)) {
            int64_t widened = store.Get(key, int32_t{0});
            Save(key, widened);
            return widened;
        }
    }
    engine::Log::Error("DBController: {0} is stored with another type; the default is restored",
                       key);
    // The default's setter writes the value in memory too; a key without a default reads 0.
    RestoreDefault(key);
    // A mismatch that survives the restore means the key has no default.
    return HeldAsOtherType<T>(store, key) ? T{} : LoadDataByKey<T>(key);
}

// Returns the record, or null after the default has been restored through its setter. The caller
// must then leave its field alone, because the setter has already filled it.
template <class T, class Check>
std::shared_ptr<T> DBController::LoadRecord(const std::string& key, Check check) {
    engine::KeyValueStore& store = Prefs::Store();
    std::string text = store.Get(key, std::string());
    std::string problem;
    std::shared_ptr<T> record;
    if (text.empty()) {
        // A key held as another type also reads as empty text, so that case lands here as well.
        problem = store.HasKey(key) ? "no text" : "missing";
    } else {
        // A parse error and a failed check both leave record null with the reason in problem. The
        // check runs before the move, while the parsed value is still whole.
        engine::json::Result<T> parsed = engine::json::Deserialize<T>(text);
        if (!parsed)
            problem = parsed.error;
        else if (problem = check(*parsed.value); problem.empty())
            record = std::make_shared<T>(std::move(*parsed.value));
    }
    if (record) return record;
    if (text.empty()) {
        engine::Log::Error("DBController: {0} holds no record ({1}); the default is restored", key,
                           problem);
    } else {
        std::string backup = BackupKey(key);
        // The damaged text goes to its backup key before RestoreDefault overwrites the original.
        store.Set(backup, text);
        engine::Log::Error(
            "DBController: {0} cannot be read ({1}); its text is kept under {2} and the default "
            "is restored",
            key, problem, backup);
    }
    RestoreDefault(key);
    return nullptr;
}

void DBController::Load() {
    // Each key on its own: an unreadable value gets its default and the others still load.
    _coin = LoadValue<int64_t>(DBKeys::COIN);
    // Assigning a null result would discard the default board that RestoreDefault has just put
    // into _dataBoard; the card records below follow the same rule.
    if (auto board = LoadRecord<DBBoard>(DBKeys::DATA_BOARD, CheckBoard)) _dataBoard = board;
    _level = LoadValue<int>(DBKeys::LEVEL);
    _priceCharacterShort = LoadValue<int>(DBKeys::PRICE_CHARACTER_SHORT);
    auto shortCheck = [](const CardDBs& c) { return CheckCards(c, CharacterRange::Short); };
    if (auto cards = LoadRecord<CardDBs>(DBKeys::SHORT_CARDS, shortCheck)) _shortCards = cards;
    auto longCheck = [](const CardDBs& c) { return CheckCards(c, CharacterRange::Long); };
    if (auto cards = LoadRecord<CardDBs>(DBKeys::LONG_CARDS, longCheck)) _longCards = cards;
    _envUnlockedId = LoadValue<int>(DBKeys::ENV_UNLOCKED_ID);
    _isGetBonus = LoadValue<bool>(DBKeys::IS_GET_BONUS);
    _isSoundOn = LoadValue<bool>(DBKeys::IS_SOUND_ON);
    _isVibrateOn = LoadValue<bool>(DBKeys::IS_VIBRATE_ON);
    _isReview = LoadValue<bool>(DBKeys::IS_REVIEW);
    _numShortCharLvl1Buy = LoadValue<int>(DBKeys::NUM_SHORT_CHAR_LVL1_BUY);
    _numLongCharLvl1Buy = LoadValue<int>(DBKeys::NUM_LONG_CHAR_LVL1_BUY);
    _levelTakeChar = LoadValue<int>(DBKeys::LEVEL_TAKE_CHAR);
    _levelReceivedBonus = LoadValue<int>(DBKeys::LEVEL_RECEIVED_BONUS);
    _isFirstPlay = LoadValue<bool>(DBKeys::FIRST_PLAY);
    _isFirstBonus = LoadValue<bool>(DBKeys::IS_FIRST_BONUS);
    _quality = LoadValue<int>(DBKeys::QUALITY);
    _stageTutorial = LoadValue<int>(DBKeys::STAGE_TUTORIAL);
    _totalCoin = LoadValue<int64_t>(DBKeys::TOTAL_COIN);
    _isFailCurLevel = LoadValue<bool>(DBKeys::IS_FAIL_CUR_LEVEL);
    // Comes last, because it works on the fields filled above.
    ReadIntoRanges();
}

// Both bounds are allowed values. With 0 to 10, a stored -3 becomes 0 and 12 becomes 10, each with
// a warning; the store is not touched.
template <class T>
T DBController::InRange(const std::string& key, T value, T min, T max) {
    if (value >= min && value <= max) return value;
    const T used = std::clamp(value, min, max);
    engine::Log::Warning("DBController: {0} holds {1}, outside {2} to {3}; {4} is used", key, value,
                         min, max, used);
    return used;
}

void DBController::ReadIntoRanges() {
    // As an upper bound the type's own maximum never triggers, so these counters and balances are
    // only kept from going below zero.
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int64_t longMax = std::numeric_limits<int64_t>::max();
    // Only a level below 1 is written back: it would break every launch, while every other value
    // is repaired in memory and stored again by the game's next write of it.
    if (_level < 1) {
        _level = InRange(DBKeys::LEVEL, _level, 1, kMaxLevel);
        Save(DBKeys::LEVEL, _level);
    } else {
        _level = InRange(DBKeys::LEVEL, _level, 1, kMaxLevel);
    }
    _numShortCharLvl1Buy =
        InRange(DBKeys::NUM_SHORT_CHAR_LVL1_BUY, _numShortCharLvl1Buy, 0, intMax);
    _numLongCharLvl1Buy = InRange(DBKeys::NUM_LONG_CHAR_LVL1_BUY, _numLongCharLvl1Buy, 0, intMax);
    _levelTakeChar = InRange(DBKeys::LEVEL_TAKE_CHAR, _levelTakeChar, 0, intMax);
    _levelReceivedBonus = InRange(DBKeys::LEVEL_RECEIVED_BONUS, _levelReceivedBonus, 0, intMax);
    _envUnlockedId = InRange(DBKeys::ENV_UNLOCKED_ID, _envUnlockedId, 0, kLastEnvironmentId);
    _stageTutorial = InRange(DBKeys::STAGE_TUTORIAL, _stageTutorial, 0, kLastTutorialStage);
    // int64_t{0} is needed because InRange deduces one T from all three numbers, and a plain 0
    // would make it int.
    _coin = InRange(DBKeys::COIN, _coin, int64_t{0}, longMax);
    _totalCoin = InRange(DBKeys::TOTAL_COIN, _totalCoin, int64_t{0}, longMax);
}
