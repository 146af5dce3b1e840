/*
 * Runs one set of typed tests against MemoryStore and SqliteStore, so both must behave alike
 * through the KeyValueStore interface. Compile-time checks first pin down which argument types Set
 * and Get take. The fixture owns a temporary directory, a log capture and the store; most tests
 * write, call Reopen and read back, which for SQLite means reading through a newly opened file. An
 * error logged during a test fails it when the fixture is destroyed.
 */
#include <gtest/gtest.h>

#include <bit>
#include <concepts>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/SqliteStore.h"
#include "tests/support/TempDir.h"

using engine::KeyValueStore;
using Value = KeyValueStore::Value;

// Only the five stored types are accepted; anything else must not convert silently.
template <class T>
concept Settable = requires(KeyValueStore& s, T v) {
    s.Set("k", v);
};
// The return type must match exactly, so a Get that widens or converts its result does not satisfy
// this. The store is const here, so reading must not need a mutable one.
template <class T, class R>
concept GettableAs = requires(const KeyValueStore& s, T v) {
    { s.Get("k", v) } -> std::same_as<R>;
};

static_assert(Settable<int32_t> && Settable<int64_t> && Settable<bool> && Settable<float>);
static_assert(Settable<std::string> && Settable<const char*> && Settable<const char (&)[3]>);
static_assert(GettableAs<int32_t, int32_t> && GettableAs<int64_t, int64_t>);
static_assert(GettableAs<bool, bool> && GettableAs<float, float>);
// A const char* default comes back as an owning std::string, so the result does not depend on the
// lifetime of the default.
static_assert(GettableAs<std::string, std::string> && GettableAs<const char*, std::string>);
static_assert(!Settable<double> && !Settable<unsigned> && !Settable<uint64_t>);
// long long is refused although it has 64 bits: where int64_t is long, as on 64-bit Linux, it is a
// distinct type. On a platform where int64_t is long long this line would not compile.
static_assert(!Settable<long long> && !Settable<char> && !Settable<int16_t>);
static_assert(!Settable<std::nullptr_t> && !Settable<std::string_view>);
static_assert(!GettableAs<double, double> && !GettableAs<unsigned, unsigned>);
static_assert(!GettableAs<long long, long long> && !GettableAs<char, char>);

namespace {

template <class Store>
class KeyValueStoreContract : public ::testing::Test {
protected:
    KeyValueStoreContract() { Reopen(); }
    ~KeyValueStoreContract() override {
        // The store is closed before the check so that an error logged while closing is caught
        // too. The streamed text is evaluated only when the expectation fails, so front() is not
        // called on an empty log.
        store_.reset();
        EXPECT_FALSE(log_.HasError()) << log_.Lines().front().text;
    }

    // The SQLite store starts again from its file, so every check also covers what is on disk.
    void Reopen() {
        if constexpr (std::is_same_v<Store, engine::SqliteStore>) {
            // The old store must be gone before the new one is built: make_unique alone would open
            // the file a second time while the first store still had it open.
            store_.reset();
            store_ = std::make_unique<Store>(dir_ / "store.db");
        } else if (!store_) {
            // The memory store is built once and then kept, since a new one would start without
            // the values.
            store_ = std::make_unique<Store>();
        }
    }
    // Reopen destroys the SQLite store, so a reference taken before it dangles. Tests call S()
    // again after each Reopen.
    KeyValueStore& S() { return *store_; }

    tl::test::TempDir dir_;
    engine::LogCapture log_;
    std::unique_ptr<Store> store_;
};

using Stores = ::testing::Types<engine::MemoryStore, engine::SqliteStore>;
TYPED_TEST_SUITE(KeyValueStoreContract, Stores);

struct Entry {
    std::string key;
    Value value;
};

// The values sit where a lossy path would show: the limits of each type, negative zero, a
// denormal, a NaN with payload bits, text with quotes and SQL in it, and an empty and a non-ASCII
// key. Keys must stay distinct, because the round-trip test writes all entries before it reads the
// first.
std::vector<Entry> Entries() {
    using I32 = std::numeric_limits<int32_t>;
    using I64 = std::numeric_limits<int64_t>;
    using F = std::numeric_limits<float>;
    // 2^53 + 1 is 9007199254740993, which a double cannot hold; passing through one would give
    // 9007199254740992 and fail the comparison.
    const int64_t beyondDouble = (int64_t{1} << 53) + 1;
    return {
        {"i32.zero", int32_t{0}},
        {"i32.min", I32::min()},
        {"i32.max", I32::max()},
        {"i64.min", I64::min()},
        {"i64.max", I64::max()},
        {"i64.2^53+1", beyondDouble},
        {"i64.-(2^53+1)", -beyondDouble},
        {"bool.true", true},
        {"bool.false", false},
        {"float.tenth", 0.1f},
        {"float.-0", -0.0f},
        {"float.denorm", F::denorm_min()},
        {"float.max", F::max()},
        {"float.-inf", -F::infinity()},
        {"float.nan-payload", std::bit_cast<float>(0x7fc01234u)},
        {"str.empty", std::string()},
        {"str.utf8", std::string("Légions — 小さな軍団 🛡️")},
        {"str.sql", std::string("'; DROP TABLE kv; --\"")},
        {"str.long", std::string(200000, 'z')},
        {"", std::string("empty key")},
        {"ключ с пробелом", int32_t{7}},
    };
}

// A default that differs from v, so a read that falls back to its default cannot pass.
template <class T>
T Other(const T& v) {
    // Numbers get one of two fixed values instead of v + 1, which would overflow at the maximum.
    // Thus 1 gives 2, and 0, the limits and NaN give 1, NaN because it compares unequal to 1.
    if constexpr (std::is_same_v<T, bool>)
        return !v;
    else if constexpr (std::is_same_v<T, std::string>)
        return v + "?";
    else
        return v == T(1) ? T(2) : T(1);
}

// Floats are compared by bit pattern so -0 and NaN payloads count.
testing::AssertionResult Same(const Value& want, const Value& got) {
    // Comparing the alternatives first means std::get<float> below cannot throw, and int32 1 does
    // not pass for int64 1.
    if (want.index() != got.index()) return testing::AssertionFailure() << "type changed";
    if (auto* w = std::get_if<float>(&want))
        return std::bit_cast<uint32_t>(*w) == std::bit_cast<uint32_t>(std::get<float>(got))
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << "float bits differ";
    return want == got ? testing::AssertionSuccess() : testing::AssertionFailure() << "differs";
}

TYPED_TEST(KeyValueStoreContract, EveryTypeRoundTripsExactly) {
    const auto entries = Entries();
    // std::visit hands over each value with its own static type, so overload resolution picks the
    // matching Set.
    for (auto& e : entries) std::visit([&](const auto& v) { this->S().Set(e.key, v); }, e.value);
    this->Reopen();
    for (auto& e : entries) {
        SCOPED_TRACE(e.key);
        EXPECT_TRUE(this->S().HasKey(e.key));
        // Wrapping the result in a Value records the type Get returned, which Same then compares
        // along with the content.
        Value got = std::visit([&](const auto& v) { return Value(this->S().Get(e.key, Other(v))); },
                               e.value);
        EXPECT_TRUE(Same(e.value, got));
    }
}

TYPED_TEST(KeyValueStoreContract, ReadOfAnotherTypeGivesTheDefault) {
    // One default per type; int32 against int64 and bool against int are the ones that matter.
    const std::vector<Value> defaults = {int32_t{-5}, int64_t{-6}, true, 2.5f, std::string("d")};
    // The stored values are close to 1 or false in each type, so a converting read would give
    // something other than the default: int32 1 read as int64 must give -6, not 1.
    const std::vector<Value> stored = {int32_t{1}, int64_t{1}, false, 1.0f, std::string("1")};
    for (auto& s : stored) {
        // The same key is used throughout, so from the second round on each Set also replaces a
        // value of another type.
        std::visit([&](const auto& v) { this->S().Set("k", v); }, s);
        for (auto& d : defaults) {
            // Reading with the stored type would rightly return the stored value, so that pair is
            // left out.
            if (d.index() == s.index()) continue;
            SCOPED_TRACE(testing::Message() << "stored " << s.index() << " read " << d.index());
            Value got = std::visit([&](const auto& v) { return Value(this->S().Get("k", v)); }, d);
            EXPECT_TRUE(Same(d, got));
        }
    }
}

TYPED_TEST(KeyValueStoreContract, OverwriteWithAnotherTypeReplacesTheValue) {
    auto& s = this->S();
    s.Set("k", int32_t{5});
    s.Set("k", "text");
    this->Reopen();
    // The default 0 differs from the earlier 5, so a leftover integer beside the text would be
    // noticed.
    EXPECT_EQ(this->S().Get("k", 0), 0);
    EXPECT_EQ(this->S().Get("k", ""), "text");
    // The change back to a number is read without reopening, which covers replacement within one
    // open store.
    this->S().Set("k", int64_t{9});
    EXPECT_EQ(this->S().Get("k", ""), "");
    EXPECT_EQ(this->S().Get("k", int64_t{0}), 9);
}

TYPED_TEST(KeyValueStoreContract, DeleteKeyAndDeleteAll) {
    auto& s = this->S();
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.Get("a", 3), 3);
    s.Set("a", 1);
    s.Set("b", 2.0f);
    s.Set("c", true);
    s.DeleteKey("a");
    // Deleting an absent key must pass quietly; an error logged here would fail the fixture's
    // final check.
    s.DeleteKey("never-set");
    this->Reopen();
    EXPECT_FALSE(this->S().HasKey("a"));
    EXPECT_EQ(this->S().Get("a", 3), 3);
    EXPECT_TRUE(this->S().HasKey("b"));
    this->S().DeleteAll();
    this->Reopen();
    EXPECT_FALSE(this->S().HasKey("b"));
    EXPECT_FALSE(this->S().HasKey("c"));
    // The store must still take writes after DeleteAll, under a key that was deleted earlier as
    // well.
    this->S().Set("a", 4);
    EXPECT_EQ(this->S().Get("a", 0), 4);
}

TYPED_TEST(KeyValueStoreContract, NullTextCountsAsEmpty) {
    const char* none = nullptr;
    // The key is absent here, so the null pointer is used as the default and must come back as an
    // empty string.
    EXPECT_EQ(this->S().Get("k", none), "");
    this->S().Set("k", none);
    EXPECT_TRUE(this->S().HasKey("k"));
    // The stored empty text wins over the default "d": empty is a value, not a missing key.
    EXPECT_EQ(this->S().Get("k", "d"), "");
}

// A group reads back its own writes, and keeps them however it ends: by a return from an inner
// group, or by an exception thrown through both.
TYPED_TEST(KeyValueStoreContract, GroupedWritesAreReadInsideAndKeptHoweverTheGroupEnds) {
    auto& s = this->S();
    s.Set("gone", 1);
    try {
        const KeyValueStore::WriteGroup outer(s);
        s.Set("a", 1);
        {
            const KeyValueStore::WriteGroup inner(s);
            s.Set("b", "two");
            s.DeleteKey("gone");
        }
        // Both groups' writes are still pending on the outer group here, yet reads must already
        // see them.
        EXPECT_EQ(s.Get("b", ""), "two");
        EXPECT_FALSE(s.HasKey("gone"));
        const KeyValueStore::WriteGroup inner(s);
        // This overwrites the int32 1 written by the outer group with an int64, so the final read
        // checks both the later value and its type.
        s.Set("a", int64_t{3});
        // Unwinding destroys the open inner group first and then the outer one, so the writes are
        // kept by the destructors alone.
        throw std::runtime_error("the caller failed half-way");
    } catch (const std::runtime_error&) {
    }
    this->Reopen();
    EXPECT_EQ(this->S().Get("a", int64_t{0}), 3);
    EXPECT_EQ(this->S().Get("b", ""), "two");
    EXPECT_FALSE(this->S().HasKey("gone"));
    // The store writes on its own again once the groups are gone.
    this->S().Set("c", true);
    this->Reopen();
    EXPECT_TRUE(this->S().Get("c", false));
}

TYPED_TEST(KeyValueStoreContract, DeleteAllInAGroupKeepsOnlyWhatFollowsIt) {
    auto& s = this->S();
    s.Set("old", 1);
    {
        const KeyValueStore::WriteGroup group(s);
        s.Set("before", 2);
        // This must drop both the row committed before the group and the one still pending inside
        // it; the later "after" must survive.
        s.DeleteAll();
        s.Set("after", 3);
    }
    this->Reopen();
    EXPECT_FALSE(this->S().HasKey("old"));
    EXPECT_FALSE(this->S().HasKey("before"));
    EXPECT_EQ(this->S().Get("after", 0), 3);
}

}  // namespace
