/*
 * Checks the JSON layer in both directions: records listed with TL_RECORD are written and read
 * back, and the exact text, values and error messages are compared. Save, which holds a list of
 * Cell, is the record most tests use, and its defaults matter because a member absent from the
 * text must keep them. Deserialize hands back a result with a value or an error, while Serialize
 * and DeserializeOrThrow throw JsonError. Recursive, templated and private-member records have
 * their own types further down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

using engine::json::Deserialize;
using engine::json::DeserializeOrThrow;
using engine::json::JsonError;
using engine::json::Serialize;

namespace {

// The int8_t base sets the range the reader enforces, -128 to 127, so 128 is refused. A number in
// range needs no enumerator: Kind(-128) must survive a round trip.
enum class Kind : int8_t { None = 0, Archer = 3, Boss = -2 };

struct Cell {
    int row = 0;
    int column = 0;
    int level = 1;
    Kind type = Kind::None;
    bool operator==(const Cell&) const = default;
};
TL_RECORD(Cell, row, column, level, type)

struct Save {
    std::string name = "player";
    int64_t coins = 0;
    uint64_t seed = 0;
    uint8_t stage = 1;
    bool sound = true;
    float volume = 0.5f;
    double ratio = 0.25;
    std::vector<Cell> cells;
    // Not empty by default, so that a missing array, which keeps {1, 2}, can be told from a
    // present but empty one, which must replace it.
    std::vector<int> levels = {1, 2};
    std::vector<double> weights;
    std::optional<int> bonus;
    bool operator==(const Save&) const = default;
};
// Members are written in the order listed here, so reordering them breaks kGolden.
TL_RECORD(Save, name, coins, seed, stage, sound, volume, ratio, cells, levels, weights, bonus)

struct Empty {
    bool operator==(const Empty&) const = default;
};
TL_RECORD(Empty)

Save GoldenSave() {
    Save s;
    s.name = "A \"b\"\n";
    // 2^53 + 1 is the first whole number a double cannot hold. Passing through one would turn it
    // into 9007199254740992.
    s.coins = (int64_t(1) << 53) + 1;
    s.seed = 42;
    s.stage = 200;
    s.sound = false;
    // Must come out as 0.1. Widened to a double before printing, this float would read
    // 0.10000000149011612.
    s.volume = 0.1f;
    s.ratio = -1.5;
    s.cells = {{1, 2, 3, Kind::Archer}, {0, 4, 1, Kind::Boss}};
    s.levels = {};
    // The whole number 2 in a list of doubles is written as 2.0.
    s.weights = {1e-300, 2};
    return s;
}

constexpr const char* kGolden =
    R"({"name":"A \"b\"\n","coins":9007199254740993,"seed":42,"stage":200,"sound":false,)"
    R"("volume":0.1,"ratio":-1.5,"cells":[{"row":1,"column":2,"level":3,"type":3},)"
    R"({"row":0,"column":4,"level":1,"type":-2}],"levels":[],"weights":[1e-300,2.0],"bonus":null})";

}  // namespace

TEST(Json, GoldenCompactForm) {
    EXPECT_EQ(Serialize(GoldenSave()), kGolden);
    EXPECT_EQ(Serialize(Empty{}), "{}");

    auto back = Deserialize<Save>(kGolden);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.value->coins, (int64_t(1) << 53) + 1);
    EXPECT_EQ(*back.value, GoldenSave());
    EXPECT_TRUE(back.error.empty());
}

TEST(Json, RoundTripKeepsExtremes) {
    Save extremes;
    extremes.name = "\xc3\xa9t\xc3\xa9 \t \\ / \x01";
    extremes.coins = std::numeric_limits<int64_t>::min();
    extremes.seed = std::numeric_limits<uint64_t>::max();
    extremes.stage = 255;
    // The largest float, about 3.40282347e38, must be read back, while 3.4028236e38 just above it
    // is refused in ErrorsNameTheMemberPath. Together they pin the range check from both sides.
    extremes.volume = std::numeric_limits<float>::max();
    extremes.ratio = std::numeric_limits<double>::denorm_min();
    extremes.cells = {{-7, 1 << 30, std::numeric_limits<int>::max(), Kind(-128)}};
    extremes.weights = {-0.0, 1.0 / 3.0, 123456789.125};
    extremes.bonus = -1;

    Save lowest;
    lowest.volume = std::numeric_limits<float>::lowest();
    lowest.coins = std::numeric_limits<int64_t>::max();

    for (const Save& s : {Save{}, GoldenSave(), extremes, lowest}) {
        std::string text = Serialize(s);
        auto back = Deserialize<Save>(text);
        ASSERT_TRUE(back) << back.error << " in " << text;
        EXPECT_EQ(*back.value, s) << text;
        // Comparing the text again catches what == cannot: -0.0 equals 0.0, so a lost minus sign
        // in weights would show only here.
        EXPECT_EQ(Serialize(*back.value), text);
    }
}

TEST(Json, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    auto r = Deserialize<Save>(
        R"({"extra":{"deep":[1,{"x":null}]},"coins":5,"cells":[{"level":4,"junk":true},{}],)"
        R"("volume":2,"ratio":-3,"bonus":null})");
    ASSERT_TRUE(r) << r.error;
    const Save& s = *r.value;
    EXPECT_EQ(s.name, "player");
    EXPECT_EQ(s.coins, 5);
    EXPECT_TRUE(s.sound);
    EXPECT_EQ(s.levels, (std::vector<int>{1, 2}));
    // The text gave the first cell a level and the second nothing, so the other members, including
    // the second level of 1, are Cell's own defaults.
    EXPECT_EQ(s.cells, (std::vector<Cell>{{0, 0, 4, Kind::None}, {0, 0, 1, Kind::None}}));
    EXPECT_EQ(s.volume, 2.0f);  // a float field takes integers
    EXPECT_EQ(s.ratio, -3.0);
    EXPECT_FALSE(s.bonus.has_value());

    // Members out of declaration order are still found.
    auto shuffled = Deserialize<Cell>(R"({"type":3,"level":9,"row":2,"column":1})");
    ASSERT_TRUE(shuffled);
    EXPECT_EQ(*shuffled.value, (Cell{2, 1, 9, Kind::Archer}));
}

TEST(Json, ErrorsNameTheMemberPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A message is the path to the member, a colon and the reason; a failure at the top level has
    // no path. 5.0 and 1e3 are whole in value but written as floating point, so an integer field
    // refuses them. A run of digits too long for 64 bits is still an integer, and so is reported
    // as out of range.
    const std::vector<Case> cases = {
        {"[]", "expected object"},
        {"5", "expected object"},
        {"null", "expected object"},
        {R"({"coins":"5"})", "coins: expected integer"},
        {R"({"coins":5.0})", "coins: expected integer"},
        {R"({"coins":5.5})", "coins: expected integer"},
        {R"({"coins":1e3})", "coins: expected integer"},
        {R"({"coins":null})", "coins: expected integer"},
        {R"({"coins":true})", "coins: expected integer"},
        {R"({"coins":9223372036854775808})", "coins: integer out of range"},
        {R"({"coins":-9223372036854775809})", "coins: integer out of range"},
        {R"({"coins":100000000000000000000000})", "coins: integer out of range"},
        {R"({"seed":-1})", "seed: integer out of range"},
        {R"({"seed":18446744073709551616})", "seed: integer out of range"},
        {R"({"stage":256})", "stage: integer out of range"},
        {R"({"stage":-1})", "stage: integer out of range"},
        {R"({"sound":1})", "sound: expected boolean"},
        {R"({"sound":"true"})", "sound: expected boolean"},
        {R"({"volume":"x"})", "volume: expected number"},
        {R"({"volume":null})", "volume: expected number"},
        {R"({"volume":1e39})", "volume: number out of range"},
        {R"({"volume":3.4028236e38})", "volume: number out of range"},
        {R"({"name":3})", "name: expected string"},
        {R"({"name":null})", "name: expected string"},
        {R"({"cells":{}})", "cells: expected array"},
        {R"({"cells":null})", "cells: expected array"},
        {R"({"cells":[1]})", "cells[0]: expected object"},
        {R"({"cells":[{},{},{},{"level":"3"}]})", "cells[3].level: expected integer"},
        {R"({"cells":[{"type":128}]})", "cells[0].type: integer out of range"},
        {R"({"levels":[1,2,2.5]})", "levels[2]: expected integer"},
        {R"({"weights":[1,"2"]})", "weights[1]: expected number"},
        {R"({"bonus":"x"})", "bonus: expected integer"},
    };
    for (const Case& c : cases) {
        auto r = Deserialize<Save>(c.text);
        EXPECT_FALSE(r) << c.text;
        // A failed read hands out no half-filled record.
        EXPECT_FALSE(r.value.has_value());
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

TEST(Json, MalformedTextIsAnError) {
    // The closing brace is the tenth character of the text, hence column 10. The cases below
    // compare just the start of the message, as the rest differs from one to the next.
    EXPECT_EQ(Deserialize<Save>(R"({"coins":})").error,
              "malformed JSON at line 1, column 10: syntax error while parsing value - unexpected "
              "'}'; expected '[', '{', or a literal");
    // 1e400 does not fit a double and counts as malformed text, unlike 1e39 in a float field,
    // which is a range error with a path. The case with a null byte passes its length, 12, because
    // a plain literal would end at that byte, after ten characters.
    const std::vector<std::string> cases = {
        "",
        " ",
        "{",
        R"({"coins":})",
        R"({"coins":1,})",
        R"({"coins":1} x)",
        R"({'coins':1})",
        R"({"coins":01})",
        R"({"coins":1e400})",
        "{\"name\":\"\xff\"}",
        "{\"name\":\"a\nb\"}",
        std::string("{\"coins\":1\0}", 12),
        "// note\n{}",
        "nul",
        std::string(100000, '['),
    };
    for (const std::string& text : cases) {
        auto r = Deserialize<Save>(text);
        // Cut to 40 characters so that the case of 100000 brackets cannot flood the output.
        EXPECT_FALSE(r) << text.substr(0, 40);
        EXPECT_TRUE(r.error.starts_with("malformed JSON")) << r.error;
    }
}

TEST(Json, DeepNestingNeitherCrashesNorRecurses) {
    const size_t depth = 200000;
    // Cell has no such member, so the balanced brackets are skipped, however deep. The nesting
    // limit that recursive records meet must not apply to them.
    std::string deep = R"({"ignored":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    auto r = Deserialize<Cell>(deep);
    EXPECT_TRUE(r) << r.error;

    // Here the depth sits where row expects an integer. The reader must stop at the outermost
    // wrong value, so the path names one row and not 200000 of them.
    std::string objects = R"({"cells":[)";
    for (size_t i = 0; i < depth; ++i) objects += R"({"row":)";
    objects += "1";
    for (size_t i = 0; i < depth; ++i) objects += "}";
    objects += "]}";
    auto wrong = Deserialize<Save>(objects);
    EXPECT_EQ(wrong.error, "cells[0].row: expected integer");
}

namespace {
struct Node {
    int id = 0;
    std::vector<Node> children;
};
TL_RECORD(Node, id, children)

Node Chain(int length) {
    // Builds from the leaf up, wrapping the chain so far in a new parent each time. Chain(50) is
    // 51 nodes deep: ids 50, 49, 48 and so on down to a leaf with id 0. The moves avoid copying
    // the whole chain at every step.
    Node root;
    for (int i = 0; i < length; ++i) {
        Node parent;
        parent.id = i + 1;
        parent.children.push_back(std::move(root));
        root = std::move(parent);
    }
    return root;
}
}  // namespace

TEST(Json, RecursiveRecordsStopAtANestingLimit) {
    auto shallow = Deserialize<Node>(Serialize(Chain(50)));
    ASSERT_TRUE(shallow) << shallow.error;
    EXPECT_EQ(shallow.value->id, 50);
    EXPECT_EQ(shallow.value->children.at(0).children.at(0).id, 48);

    // Writing has a limit as well: a chain this long must throw rather than use up the stack.
    EXPECT_THROW(Serialize(Chain(10000)), JsonError);

    std::string text;
    for (int i = 0; i < 10000; ++i) text += R"({"children":[)";
    for (int i = 0; i < 10000; ++i) text += "]}";
    auto deep = Deserialize<Node>(text);
    EXPECT_FALSE(deep);
    // Just the end is compared, because the path in front of it grows with the depth reached.
    EXPECT_TRUE(deep.error.ends_with(": nesting too deep")) << deep.error.substr(0, 60);
}

TEST(Json, WritingANonFiniteNumberThrows) {
    struct Case {
        Save save;
        const char* error;
    };
    // JSON has no form for NaN or infinity, so the writer must refuse them and name the member.
    const float nanf = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Case> cases(3);
    cases[0].save.volume = nanf;
    cases[0].error = "volume: cannot write a non-finite number";
    cases[1].save.ratio = -inf;
    cases[1].error = "ratio: cannot write a non-finite number";
    cases[2].save.weights = {1.0, inf};
    cases[2].error = "weights[1]: cannot write a non-finite number";
    for (const Case& c : cases) {
        try {
            Serialize(c.save);
            // Reached if nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << c.error;
        } catch (const JsonError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }

    Save badText;
    // The byte 0xff never occurs in valid UTF-8, so this name cannot be written as JSON text.
    badText.name = "\xff";
    EXPECT_THROW(Serialize(badText), JsonError);
}

TEST(Json, DeserializeOrThrowCarriesTheSameMessage) {
    EXPECT_EQ(DeserializeOrThrow<Cell>(R"({"row":4})").row, 4);
    try {
        DeserializeOrThrow<Save>(R"({"cells":[{"level":"3"}]})");
        ADD_FAILURE();
    } catch (const JsonError& e) {
        EXPECT_STREQ(e.what(), "cells[0].level: expected integer");
    }
    EXPECT_THROW(DeserializeOrThrow<Save>("{"), JsonError);
}

namespace studio::ads {
struct AdConfig {
    struct Slot {
        std::string unit = "banner";
        int32_t retries = 3;
        bool operator==(const Slot&) const = default;
    };
    std::vector<Slot> slots;
    bool operator==(const AdConfig&) const = default;
};
TL_RECORD(AdConfig::Slot, unit, retries)
TL_RECORD(AdConfig, slots)
}  // namespace studio::ads

namespace {
// T may be a record or another type the JSON layer takes: the test below uses AdConfig and a
// vector of integers.
template <class T>
struct Box {
    T value{};
    int count = 0;
    bool operator==(const Box&) const = default;
    TL_RECORD_IN_CLASS(Box, value, count)
};

// The member is private, so the macro stands inside the class, where it has access. The JSON name
// is the member's own, trailing underscore included, and reading {} leaves the default
// constructor's 7.
class Hidden {
public:
    explicit Hidden(int v = 7) : secret_(v) {}
    int Secret() const { return secret_; }

private:
    int secret_;
    TL_RECORD_IN_CLASS(Hidden, secret_)
};
}  // namespace

TEST(Json, RecordsInNamespacesTemplatesAndClasses) {
    Box<studio::ads::AdConfig> box;
    box.value.slots = {{"reward", 1}, {}};
    box.count = 2;
    const char* golden =
        R"({"value":{"slots":[{"unit":"reward","retries":1},{"unit":"banner","retries":3}]},)"
        R"("count":2})";
    EXPECT_EQ(Serialize(box), golden);
    auto back = Deserialize<Box<studio::ads::AdConfig>>(golden);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, box);

    Box<std::vector<int64_t>> numbers{{std::numeric_limits<int64_t>::max(), -1}, 1};
    EXPECT_EQ(DeserializeOrThrow<decltype(numbers)>(Serialize(numbers)), numbers);

    EXPECT_EQ(Serialize(Hidden(3)), R"({"secret_":3})");
    EXPECT_EQ(DeserializeOrThrow<Hidden>("{}").Secret(), 7);
    EXPECT_EQ(DeserializeOrThrow<Hidden>(R"({"secret_":-4})").Secret(), -4);
}
