/*
 * Checks the saved game from a clean device through restarts, damaged records and numbers out of
 * range. Adding the controller loads its values from a key-value store; from then on getters
 * answer from memory and setters also write to the store. Tests therefore fill the store first,
 * open a world over it and start the controller last. A restart is a second world over the same
 * store, opened after the first has closed. WriteProgress supplies a save without default values,
 * so that a neighbour lost along with a broken key is noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/SqliteStore.h"
#include "game/data/DBController.h"
#include "game/data/DataCharacter.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

namespace {

using engine::KeyValueStore;

// Gives one cell in the exact text the serializer produces. Results are compared as strings, so
// the member order and the absence of spaces matter. Only the numbered braces are filled in; the
// outer ones belong to the JSON.
std::string Cell(int row, int column, int level, int type) {
    return engine::Format(R"({"row":{0},"column":{1},"level":{2},"type":{3}})", row, column, level,
                          type);
}

// The start board, written out cell by cell.
std::string StartBoardJson() {
    std::string cells;
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) {
            if (!cells.empty()) cells += ",";
            // One cell in 35 holds a unit: row 6, column 2, which is index 6 * 5 + 2 = 32. It gets
            // level 1 and type 0, while the others carry -1 for both.
            bool unit = row == 6 && column == 2;
            cells += Cell(row, column, unit ? 1 : -1, unit ? 0 : -1);
        }
    return R"({"data":[)" + cells + "]}";
}

std::string StartCardsJson(int type) {
    std::string cards;
    // Levels run from 1 to 8 in order and only the first is unlocked. The flag is passed as text
    // so that it appears as the JSON words true and false.
    for (int level = 1; level <= 8; ++level) {
        if (!cards.empty()) cards += ",";
        cards += engine::Format(R"({"level":{0},"type":{1},"isUnlock":{2}})", level, type,
                                level == 1 ? "true" : "false");
    }
    return R"({"data":[)" + cards + "]}";
}

// Loading happens while the component is added, so the store must be filled and its world open
// before this call. No step is needed before reading values.
DBController& StartStore() {
    return engine::GameObject::Create("DBController").AddComponent<DBController>();
}

class DBControllerTest : public ::testing::Test {
protected:
    // The store is shared with the worlds and outlives them, which lets a test close one world and
    // start again on the same save.
    std::shared_ptr<engine::MemoryStore> memory = std::make_shared<engine::MemoryStore>();
};

TEST_F(DBControllerTest, FirstStartStoresTheTwentyDefaults) {
    tl::test::GameWorld world(memory);
    DBController& db = StartStore();

    // Nothing but the registered defaults is written on a clean device.
    EXPECT_EQ(memory->WriteCount(), 20u);
    EXPECT_EQ(memory->Size(), 20u);
    // All in one commit: a kill during the first start leaves a new save or none.
    EXPECT_EQ(memory->CommitCount(), 1u);

    // The variant keeps the type along with the value, since a key stored with the wrong type is
    // as bad as one with a wrong value.
    struct Stored {
        const char* key;
        KeyValueStore::Value value;
    };
    // The literals choose the stored type: int64_t{0} selects the 64-bit alternative and a plain 0
    // the 32-bit one. Each key is then read back with that type.
    const Stored expected[] = {
        {"COIN", int64_t{0}},
        {"DATA_BOARD", StartBoardJson()},
        {"LEVEL", 1},
        {"PRICE_CHARACTER_SHORT", 1},
        {"SHORT_CARDS", StartCardsJson(0)},
        {"LONG_CARDS", StartCardsJson(1)},
        {"ENV_UNLOCKED_ID", 0},
        {"IS_GET_BONUS", true},
        {"IS_SOUND_ON", true},
        {"IS_VIBRATE_ON", true},
        {"IS_REVIEW", false},
        {"NUM_SHORT_CHAR_LVL1_BUY", 0},
        {"NUM_LONG_CHAR_LVL1_BUY", 0},
        {"LEVEL_TAKE_CHAR", 5},
        {"LEVEL_RECEIVED_BONUS", 10},
        {"FIRST_PLAY", true},
        {"QUALITY", 0},
        {"STAGE_TUTORIAL", 0},
        {"TOTAL_COIN", int64_t{0}},
        {"IS_FAIL_CUR_LEVEL", false},
    };
    for (const Stored& s : expected) {
        SCOPED_TRACE(s.key);
        std::visit(
            [&](const auto& want) {
                using T = std::decay_t<decltype(want)>;
                // A failed ASSERT leaves only the lambda, so the loop goes on and reports the
                // remaining keys too.
                ASSERT_TRUE(memory->HasKey(s.key));
                // A read of another type gets the default, so this also checks the type.
                T other{};
                // The fallback must differ from the wanted value or a failed read would look like
                // a match. For LEVEL_TAKE_CHAR the wanted 5 gets the fallback 6, and a value of
                // another type would come back as 6.
                if constexpr (std::is_same_v<T, std::string>)
                    other = "<absent>";
                else if constexpr (std::is_same_v<T, bool>)
                    other = !want;
                else
                    other = want + 1;
                EXPECT_EQ(memory->Get(s.key, other), want);
            },
            s.value);
    }
    // This flag has no registered default: nothing is stored for it, yet its getter below answers
    // false.
    EXPECT_FALSE(memory->HasKey("IS_FIRST_BONUS"));

    EXPECT_EQ(db.COIN(), 0);
    EXPECT_EQ(db.LEVEL(), 1);
    EXPECT_EQ(db.PRICE_CHARACTER_SHORT(), 1);
    EXPECT_EQ(db.ENV_UNLOCKED_ID(), 0);
    EXPECT_TRUE(db.IS_GET_BONUS());
    EXPECT_TRUE(db.IS_SOUND_ON());
    EXPECT_TRUE(db.IS_VIBRATE_ON());
    EXPECT_FALSE(db.IS_REVIEW());
    EXPECT_EQ(db.NUM_SHORT_CHAR_LVL1_BUY(), 0);
    EXPECT_EQ(db.NUM_LONG_CHAR_LVL1_BUY(), 0);
    EXPECT_EQ(db.LEVEL_TAKE_CHAR(), 5);
    EXPECT_EQ(db.LEVEL_RECEIVED_BONUS(), 10);
    EXPECT_TRUE(db.IS_FIRST_PLAY());
    EXPECT_FALSE(db.IS_FIRST_BONUS());
    EXPECT_EQ(db.QUALITY(), 0);
    EXPECT_EQ(db.STAGE_TUTORIAL(), 0);
    EXPECT_EQ(db.TOTAL_COIN(), 0);
    EXPECT_FALSE(db.IS_FAIL_CUR_LEVEL());
    // The lines below dereference the board, so the test has to stop if there is none.
    ASSERT_TRUE(db.DATA_BOARD());
    // The records are compared by content; comparing the pointers would only ask whether they are
    // the same object.
    EXPECT_EQ(*db.DATA_BOARD(), *DBController::StartBoard());
    EXPECT_EQ(*db.SHORT_CARDS(), *DBController::StartCards(CharacterRange::Short));
    EXPECT_EQ(*db.LONG_CARDS(), *DBController::StartCards(CharacterRange::Long));
    EXPECT_EQ(Utils::Singleton<DBController>::Instance(), &db);
}

TEST_F(DBControllerTest, SecondStartKeepsStoredValuesAndWritesNothing) {
    {
        // The inner block ends the first world and its controller, while the store lives on for
        // the second start.
        tl::test::GameWorld world(memory);
        DBController& db = StartStore();
        db.COIN(12345);
        db.LEVEL(7);
        db.IS_SOUND_ON(false);
        db.IS_FIRST_BONUS(true);
        db.STAGE_TUTORIAL(10);
        auto board = db.DATA_BOARD();
        board->data[0].level = 3;
        board->data[0].type = 1;
        // The edits above changed only the object in memory; this assignment is what stores them.
        db.DATA_BOARD(board);
        auto cards = db.LONG_CARDS();
        cards->data[2].isUnlock = true;
        db.LONG_CARDS(cards);
    }
    // Counted after the first world has closed, so a write made while closing is not blamed on the
    // second start.
    size_t writes = memory->WriteCount();
    tl::test::GameWorld world(memory);
    DBController& db = StartStore();
    EXPECT_EQ(memory->WriteCount(), writes);
    EXPECT_EQ(db.COIN(), 12345);
    EXPECT_EQ(db.LEVEL(), 7);
    EXPECT_FALSE(db.IS_SOUND_ON());
    EXPECT_TRUE(db.IS_FIRST_BONUS());
    EXPECT_EQ(db.STAGE_TUTORIAL(), 10);
    EXPECT_EQ(db.DATA_BOARD()->data[0], (DBBlock{0, 0, 3, 1}));
    EXPECT_TRUE(db.LONG_CARDS()->data[2].isUnlock);
    // The same index in the other list stays locked, which shows that the two card records are
    // kept apart.
    EXPECT_FALSE(db.SHORT_CARDS()->data[2].isUnlock);
}

TEST_F(DBControllerTest, AssigningWritesThroughAtOnce) {
    tl::test::GameWorld world(memory);
    DBController& db = StartStore();
    size_t writes = memory->WriteCount();
    db.COIN(77);
    EXPECT_EQ(memory->Get("COIN", int64_t{0}), 77);
    // One assignment costs exactly one write; the other keys are not saved along with it.
    EXPECT_EQ(memory->WriteCount(), writes + 1);
    memory->Set("COIN", int64_t{5});  // reading the property does not go back to the device
    EXPECT_EQ(db.COIN(), 77);
}

TEST_F(DBControllerTest, RecordsAreLiveObjectsSavedOnAssignment) {
    tl::test::GameWorld world(memory);
    DBController& db = StartStore();
    // The getter hands out the controller's own board rather than a copy, so edits through this
    // pointer are visible to everyone who asks for it.
    std::shared_ptr<DBBoard> board = db.DATA_BOARD();
    // Index 7 is row 1, column 2, since 1 * 5 + 2 = 7. The search for that cell at the end of the
    // test relies on this.
    board->data[7].level = 2;
    board->data[7].type = 0;
    EXPECT_EQ(db.DATA_BOARD()->data[7].level, 2);  // the game sees it at once
    // The store still holds the start board, as editing a cell does not save anything.
    EXPECT_EQ(memory->Get("DATA_BOARD", ""), StartBoardJson());

    db.DATA_BOARD(db.DATA_BOARD());  // the same object writes the whole board again
    EXPECT_EQ(memory->Get("DATA_BOARD", ""), engine::json::Serialize(*board));
    EXPECT_NE(memory->Get("DATA_BOARD", "").find(Cell(1, 2, 2, 0)), std::string::npos);
}

TEST_F(DBControllerTest, NoRecordIsRefused) {
    tl::test::GameWorld world(memory);
    engine::LogCapture log;
    DBController& db = StartStore();
    auto before = db.SHORT_CARDS();
    size_t writes = memory->WriteCount();
    db.SHORT_CARDS(nullptr);
    db.DATA_BOARD(nullptr);
    // The pointers are compared on purpose: the refused assignment must leave the very same record
    // in place, not an equal replacement.
    EXPECT_EQ(db.SHORT_CARDS(), before);
    ASSERT_TRUE(db.DATA_BOARD());
    EXPECT_EQ(memory->WriteCount(), writes);
    EXPECT_TRUE(log.HasError("SHORT_CARDS cannot be set to no record"));
    EXPECT_TRUE(log.HasError("DATA_BOARD cannot be set to no record"));
}

TEST_F(DBControllerTest, DeleteLeavesMemoryAndTheNextStartRestoresTheDefault) {
    {
        tl::test::GameWorld world(memory);
        DBController& db = StartStore();
        db.COIN(500);
        // Delete touches only the stored copy. The running game keeps its 500 until the next
        // start, which finds no key and falls back to 0.
        db.Delete("COIN");
        EXPECT_FALSE(memory->HasKey("COIN"));
        EXPECT_EQ(db.COIN(), 500);
        db.LEVEL(4);
        db.DeleteAll();
        EXPECT_EQ(memory->Size(), 0u);
        EXPECT_EQ(db.LEVEL(), 4);
        // Written to the emptied store behind the controller's back. The next start must take this
        // 9 for LEVEL while COIN, which is missing, gets its default.
        memory->Set("LEVEL", 9);
    }
    tl::test::GameWorld world(memory);
    DBController& db = StartStore();
    EXPECT_EQ(db.COIN(), 0);
    EXPECT_EQ(db.LEVEL(), 9);
}

TEST_F(DBControllerTest, LoadDataByKeyOfMissingKeys) {
    tl::test::GameWorld world(memory);
    DBController& db = StartStore();
    // A missing key gives a null pointer for a record type and the zero value for a plain type, so
    // callers that load records must check for null.
    EXPECT_EQ(db.LoadDataByKey<DBBoard>("NO_SUCH_KEY"), nullptr);
    EXPECT_EQ(db.LoadDataByKey<int>("NO_SUCH_KEY"), 0);
    EXPECT_FALSE(db.LoadDataByKey<bool>("NO_SUCH_KEY"));
    EXPECT_EQ(db.LoadDataByKey<std::string>("NO_SUCH_KEY"), "");
    memory->Set("TEXT", "{oops");
    engine::LogCapture log;
    // Text that cannot be parsed also gives null, but unlike a missing key it is logged as an
    // error that names the key.
    EXPECT_EQ(db.LoadDataByKey<CardDBs>("TEXT"), nullptr);
    EXPECT_TRUE(log.HasError("TEXT"));
}

TEST_F(DBControllerTest, SaveOfARecordTheSerializerRejectsThrowsAndStoresNothing) {
    tl::test::GameWorld world(memory);
    DBController& db = StartStore();
    CharacterInfoAttribute info;
    // JSON has no way to write infinity, so the serializer throws. It must do so before the store
    // is touched, or a key with no usable text would be left behind.
    info.hp = std::numeric_limits<float>::infinity();
    EXPECT_THROW(db.Save("INFO", info), std::runtime_error);
    EXPECT_FALSE(memory->HasKey("INFO"));
}

TEST_F(DBControllerTest, CoinsBeyondThirtyTwoAndFiftyThreeBitsSurviveARestart) {
    // Declared before the worlds so that it is destroyed after them, once the database file inside
    // is no longer in use.
    tl::test::TempDir dir;
    // The nearest doubles to 9007199254740993 are its even neighbours, so a detour through a
    // double would change the last digit. The other number, 2147483655, lies just above the 32-bit
    // limit of 2147483647 and would be cut by a detour through an int.
    const int64_t big = (int64_t{1} << 53) + 1;  // not exact as a double
    const int64_t over31 = (int64_t{1} << 31) + 7;
    {
        // A real database file is used here because the numbers have to survive the way to disk
        // and back. The first world closes it before the second opens it.
        tl::test::GameWorld world(std::make_shared<engine::SqliteStore>(dir / "save.db"));
        DBController& db = StartStore();
        db.COIN(over31);
        db.TOTAL_COIN(big);
    }
    tl::test::GameWorld world(std::make_shared<engine::SqliteStore>(dir / "save.db"));
    DBController& db = StartStore();
    EXPECT_EQ(db.COIN(), over31);
    EXPECT_EQ(db.TOTAL_COIN(), big);
    // The sum needs 64 bits as well, so it checks the write after a restart with a number that
    // neither loss could reproduce.
    db.COIN(db.COIN() + big);
    EXPECT_EQ(world.store().Get("COIN", int64_t{0}), over31 + big);
}

// ---- unreadable saves ----

// A save in progress: every value differs from its default. Returns the record texts.
std::map<std::string, std::string> WriteProgress(KeyValueStore& s) {
    // The coin totals are stored as 64-bit values and the other numbers as 32-bit ones, matching
    // the types of the defaults.
    s.Set("COIN", int64_t{999});
    s.Set("LEVEL", 12);
    s.Set("TOTAL_COIN", int64_t{4242});
    s.Set("IS_FAIL_CUR_LEVEL", true);
    s.Set("STAGE_TUTORIAL", 10);
    s.Set("IS_SOUND_ON", false);
    auto board = DBController::StartBoard();
    // The members are row, column, level and type. Index 20 is row 4, column 0, since 4 * 5 + 0 =
    // 20, so the cell still fits its place and the board stays valid.
    board->data[20] = {4, 0, 3, 1};
    auto shortCards = DBController::StartCards(CharacterRange::Short);
    shortCards->data[1].isUnlock = true;
    auto longCards = DBController::StartCards(CharacterRange::Long);
    longCards->data[3].isUnlock = true;
    std::map<std::string, std::string> records = {
        {"DATA_BOARD", engine::json::Serialize(*board)},
        {"SHORT_CARDS", engine::json::Serialize(*shortCards)},
        {"LONG_CARDS", engine::json::Serialize(*longCards)},
    };
    for (auto& [key, text] : records) s.Set(key, text);
    return records;
}

// The record the store holds in memory, as text.
std::string InMemory(const DBController& db, const std::string& key) {
    // Meant for the three record keys alone: a key that is neither of the two tested here is
    // answered with the long cards.
    if (key == "DATA_BOARD") return engine::json::Serialize(*db.DATA_BOARD());
    if (key == "SHORT_CARDS") return engine::json::Serialize(*db.SHORT_CARDS());
    return engine::json::Serialize(*db.LONG_CARDS());
}

// Starts from a valid board and applies one edit, so that a case breaks just the rule it is named
// after. CardsWith does the same for the cards.
std::string BoardWith(const std::function<void(DBBoard&)>& edit) {
    auto board = DBController::StartBoard();
    edit(*board);
    return engine::json::Serialize(*board);
}

std::string CardsWith(CharacterRange kind, const std::function<void(CardDBs&)>& edit) {
    auto cards = DBController::StartCards(kind);
    edit(*cards);
    return engine::json::Serialize(*cards);
}

// The text takes the place of a good record under the key before the controller starts.
struct Corruption {
    const char* name;
    const char* key;
    std::string text;
    bool keptAsBackup;  // an empty text has nothing worth keeping
};

std::vector<Corruption> Corruptions() {
    using R = CharacterRange;
    // The cases outline what a readable record is. A board has 35 cells, each at index row * 5 +
    // column, so swapping cells 3 and 4 breaks it although no cell is missing. A card list has
    // eight cards in level order, all of the kind its key stands for. Text that parses but breaks
    // one of these rules is treated like text that does not parse.
    return {
        {"BoardEmptyText", "DATA_BOARD", "", false},
        {"BoardNotJson", "DATA_BOARD", "{\"data\":[{\"row\":0,", true},
        {"BoardWrongMemberType", "DATA_BOARD", R"({"data":"35 cells"})", true},
        {"BoardNotAnObject", "DATA_BOARD", "[]", true},
        {"BoardNoCells", "DATA_BOARD", R"({"data":[]})", true},
        {"BoardNoMembers", "DATA_BOARD", "{}", true},
        {"BoardOneCellShort", "DATA_BOARD", BoardWith([](DBBoard& b) { b.data.pop_back(); }), true},
        {"BoardOneCellTooMany", "DATA_BOARD", BoardWith([](DBBoard& b) {
             // The extra cell repeats the coordinates of the last one, which lie inside the grid,
             // so what is wrong is the count of 36.
             b.data.push_back({6, 4, -1, -1});
         }),
         true},
        {"BoardCellsSwapped", "DATA_BOARD",
         BoardWith([](DBBoard& b) { std::swap(b.data[3], b.data[4]); }), true},
        {"BoardCellOutsideTheGrid", "DATA_BOARD",
         BoardWith([](DBBoard& b) { b.data[34].column = 9; }), true},
        {"ShortCardsSeven", "SHORT_CARDS",
         CardsWith(R::Short, [](CardDBs& c) { c.data.pop_back(); }), true},
        {"ShortCardsOfTheOtherKind", "SHORT_CARDS", CardsWith(R::Long, [](CardDBs&) {}), true},
        {"ShortCardsOutOfOrder", "SHORT_CARDS",
         CardsWith(R::Short, [](CardDBs& c) { std::swap(c.data[0], c.data[1]); }), true},
        {"ShortCardsNotJson", "SHORT_CARDS", "garbage", true},
        {"LongCardsNine", "LONG_CARDS",
         CardsWith(R::Long,
                   [](CardDBs& c) {
                       // Level 9 continues the order and the kind is right, so the card is refused
                       // only because it is one too many.
                       c.data.push_back({9, R::Long, false});
                   }),
         true},
        {"LongCardsUnknownKind", "LONG_CARDS",
         CardsWith(R::Long, [](CardDBs& c) { c.data[5].type = static_cast<R>(7); }), true},
        {"LongCardsEmptyText", "LONG_CARDS", "", false},
    };
}

void PrintTo(const Corruption& c, std::ostream* os) {
    *os << c.name;
}

class DBControllerCorruption : public ::testing::TestWithParam<Corruption> {};

TEST_P(DBControllerCorruption, GetsItsDefaultKeepsTheTextAndLoadsTheRest) {
    const Corruption& c = GetParam();
    const std::string key = c.key;
    auto memory = std::make_shared<engine::MemoryStore>();
    auto progress = WriteProgress(*memory);
    // Overwrites one good record after the whole save is written, leaving the other keys as they
    // were.
    memory->Set(key, c.text);

    tl::test::GameWorld world(memory);
    engine::LogCapture log;
    DBController& db = StartStore();

    // The expected texts come from the handwritten helpers, so a change to the controller's own
    // start records is noticed here.
    const std::map<std::string, std::string> defaults = {
        {"DATA_BOARD", StartBoardJson()},
        {"SHORT_CARDS", StartCardsJson(0)},
        {"LONG_CARDS", StartCardsJson(1)},
    };
    // The default has to reach the store as well as memory, or the next start would meet the same
    // broken text again.
    EXPECT_EQ(memory->Get(key, ""), defaults.at(key));
    EXPECT_EQ(InMemory(db, key), defaults.at(key));
    if (c.keptAsBackup) {
        EXPECT_EQ(memory->Get(key + "_BACKUP", "<none>"), c.text);
    } else {
        EXPECT_FALSE(memory->HasKey(key + "_BACKUP"));
    }
    EXPECT_TRUE(log.HasError("DBController: " + key));

    // Every other value loads, before and after the broken key.
    for (auto& [other, text] : progress) {
        // The progress text of the broken key was overwritten before the start, so it cannot be
        // expected back.
        if (other == key) continue;
        EXPECT_EQ(InMemory(db, other), text) << other;
    }
    EXPECT_EQ(db.COIN(), 999);
    EXPECT_EQ(db.LEVEL(), 12);
    EXPECT_EQ(db.TOTAL_COIN(), 4242);
    EXPECT_TRUE(db.IS_FAIL_CUR_LEVEL());
    EXPECT_EQ(db.STAGE_TUTORIAL(), 10);
    EXPECT_FALSE(db.IS_SOUND_ON());
    // The stored value is checked too: repairing one record must not reset the rest of the save.
    EXPECT_EQ(memory->Get("COIN", int64_t{0}), 999);
}

INSTANTIATE_TEST_SUITE_P(Saves, DBControllerCorruption, ::testing::ValuesIn(Corruptions()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DBControllerTest, AValueStoredWithAnotherTypeGetsItsDefault) {
    WriteProgress(*memory);
    memory->Set("LEVEL", "7");                  // text where an int belongs
    memory->Set("COIN", 55);                    // a 32-bit int where a long belongs widens
    memory->Set("DATA_BOARD", 3);               // int where a record's text belongs
    memory->Set("IS_FIRST_BONUS", int64_t{1});  // no default: reads false
    tl::test::GameWorld world(memory);
    engine::LogCapture log;
    DBController& db = StartStore();
    // The stored text "7" is not converted to a number; LEVEL goes back to its default of 1.
    EXPECT_EQ(db.LEVEL(), 1);
    // The fallback 0 differs from the default 1, so this passes only if the repaired value was
    // written back as an int.
    EXPECT_EQ(memory->Get("LEVEL", 0), 1);
    EXPECT_EQ(db.COIN(), 55);
    // With -1 as the fallback, a missing key could not pass for the 55.
    EXPECT_EQ(memory->Get("COIN", int64_t{-1}), 55);
    EXPECT_EQ(*db.DATA_BOARD(), *DBController::StartBoard());
    EXPECT_FALSE(db.IS_FIRST_BONUS());
    EXPECT_TRUE(log.HasError("LEVEL is stored with another type"));
    EXPECT_EQ(db.TOTAL_COIN(), 4242);
}

}  // namespace

namespace {

// A saved int outside what the game can count, index or add with is read into its range and
// warned about; only a level below 1 is written back.
struct OutOfRange {
    const char* name;
    const char* key;
    // Wide enough for both kinds of key; the test narrows it to 32 bits when the key is an int.
    int64_t stored;
    int64_t loaded;
    bool writtenBack;
};

class DBControllerRanges : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(DBControllerRanges, ASavedValueOutsideItsRangeIsReadIntoIt) {
    const OutOfRange& c = GetParam();
    auto memory = std::make_shared<engine::MemoryStore>();
    WriteProgress(*memory);
    // The value must be stored with the key's own type. With another type an int key would be
    // replaced by its default, and its range would never be tested.
    const bool isLong = std::string(c.key) == "COIN" || std::string(c.key) == "TOTAL_COIN";
    if (isLong)
        memory->Set(c.key, c.stored);
    else
        memory->Set(c.key, static_cast<int32_t>(c.stored));
    tl::test::GameWorld world(memory);
    engine::LogCapture log;
    DBController& db = StartStore();
    // Every getter is read into one map so that a case can choose its value by key; the ints widen
    // to 64 bits without loss.
    const std::map<std::string, int64_t> loaded = {
        {"LEVEL", db.LEVEL()},
        {"NUM_SHORT_CHAR_LVL1_BUY", db.NUM_SHORT_CHAR_LVL1_BUY()},
        {"NUM_LONG_CHAR_LVL1_BUY", db.NUM_LONG_CHAR_LVL1_BUY()},
        {"LEVEL_TAKE_CHAR", db.LEVEL_TAKE_CHAR()},
        {"LEVEL_RECEIVED_BONUS", db.LEVEL_RECEIVED_BONUS()},
        {"ENV_UNLOCKED_ID", db.ENV_UNLOCKED_ID()},
        {"STAGE_TUTORIAL", db.STAGE_TUTORIAL()},
        {"COIN", db.COIN()},
        {"TOTAL_COIN", db.TOTAL_COIN()},
    };
    EXPECT_EQ(loaded.at(c.key), c.loaded);
    // The warning has to name the key, so that a log with several of them can be told apart.
    EXPECT_TRUE(log.Contains(std::string(c.key) + " holds"));
    // Read with the same type it was stored with, as another type would give the fallback 0
    // instead.
    const int64_t stored = isLong ? memory->Get(c.key, int64_t{0}) : memory->Get(c.key, 0);
    // A LEVEL of 0 is loaded as 1 and stored as 1. A TOTAL_COIN of -1 is loaded as 0, but the
    // store still holds -1.
    EXPECT_EQ(stored, c.writtenBack ? c.loaded : c.stored);
}

// The 32-bit limits are held as 64-bit numbers so that they fit the table without a cast; LONG
// values use the last one.
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

// Values below a range rise to its lower end and values above it drop to its upper end: an
// ENV_UNLOCKED_ID of -1 becomes 0 and one of 9 becomes 3. LEVEL shows the difference in saving,
// since 0 is written back as 1 while a level above kMaxLevel is limited in memory and stays as it
// was in the store.
INSTANTIATE_TEST_SUITE_P(
    Saves, DBControllerRanges,
    ::testing::Values(OutOfRange{"LevelZero", "LEVEL", 0, 1, true},
                      OutOfRange{"LevelIntMin", "LEVEL", kIntMin, 1, true},
                      OutOfRange{"LevelIntMax", "LEVEL", kIntMax, DBController::kMaxLevel, false},
                      OutOfRange{"ShortBuysNegative", "NUM_SHORT_CHAR_LVL1_BUY", -4, 0, false},
                      OutOfRange{"LongBuysNegative", "NUM_LONG_CHAR_LVL1_BUY", kIntMin, 0, false},
                      OutOfRange{"TakeCharNegative", "LEVEL_TAKE_CHAR", -5, 0, false},
                      OutOfRange{"BonusNegative", "LEVEL_RECEIVED_BONUS", -1, 0, false},
                      OutOfRange{"EnvNegative", "ENV_UNLOCKED_ID", -1, 0, false},
                      OutOfRange{"EnvPastTheLast", "ENV_UNLOCKED_ID", 9, 3, false},
                      OutOfRange{"StageNegative", "STAGE_TUTORIAL", -5, 0, false},
                      OutOfRange{"StagePastTheRest", "STAGE_TUTORIAL", kIntMax,
                                 DBController::kLastTutorialStage, false},
                      OutOfRange{"CoinNegative", "COIN", kLongMin, 0, false},
                      OutOfRange{"TotalCoinNegative", "TOTAL_COIN", -1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
