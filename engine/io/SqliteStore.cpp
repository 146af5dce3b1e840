#include "engine/io/SqliteStore.h"

#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DataDir.h"

namespace engine {

namespace {

// Type codes are written to the file: never renumber them.
enum TypeCode : int64_t { kInt32 = 1, kInt64 = 2, kBool = 3, kFloat = 4, kString = 5 };

// Long enough for another process that is closing the file to let it go.
constexpr int kBusyTimeoutMs = 2000;

// Puts a cached statement back to its initial state however the call using it ends, so no
// read transaction stays open and no binding points at a dead string.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

int BindText(sqlite3_stmt* s, int index, const std::string& text) {
    return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    return std::filesystem::path(p.string() + suffix);
}

// SQLite deletes the -wal of a file it fails to read as a database, so a file that is plainly
// not one is caught before SQLite touches it and the whole set can be moved aside.
bool HasForeignHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[16] = {};
    if (!in.read(header, sizeof header)) return in.gcount() > 0;
    return std::memcmp(header, "SQLite format 3", sizeof header) != 0;
}

}  // namespace

void SqliteStore::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteStore::Finalize::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SqliteStore::SqliteStore(std::filesystem::path file) : path_(std::move(file)) {
    const std::string name = path_.string();
    std::string error;
    if (!EnsureDir(path_.parent_path())) {
        error = "cannot create its directory";
    } else {
        int rc = SQLITE_NOTADB;
        if (HasForeignHeader(path_))
            error = sqlite3_errstr(rc);
        else
            rc = Open(name, error);
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == kForeignShape) {
            Log::Error("KeyValueStore: {0} is not a usable database ({1}), starting a fresh one",
                       name, error);
            MoveAside();
            rc = Open(name, error);
        }
        persistent_ = rc == SQLITE_OK;
    }
    if (persistent_) return;
    Log::Error("KeyValueStore: cannot open {0} ({1}), values are kept for this run only", name,
               error);
    if (Open(":memory:", error) != SQLITE_OK)
        Log::Error("KeyValueStore: no store at all ({0}), every read gives its default", error);
}

SqliteStore::~SqliteStore() = default;

int SqliteStore::Open(const std::string& name, std::string& error) {
    Close();
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        // The game holds its save for the whole run. Set before the first read, so the log's
        // index lives in this process's memory and no commit takes or drops a file lock.
        rc = sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        // Before anything is written, so a file of another shape is moved aside as it was.
        if (rc == SQLITE_OK) rc = CheckShape(error);
    }
    // NORMAL in WAL mode: a commit is in the log file when Set returns, so it outlives a kill of
    // the process; only a power cut may lose the last ones, never the file.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr,
                          nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(raw,
                          "CREATE TABLE IF NOT EXISTS kv("
                          "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                          nullptr, nullptr, nullptr);
    auto prepare = [&](Statement& out, const char* sql) {
        if (rc != SQLITE_OK) return;
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        out.reset(s);
    };
    prepare(select_, "SELECT type, value FROM kv WHERE key = ?1");
    // An upsert updates the row in place; a replace would delete and insert it again.
    prepare(upsert_,
            "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    prepare(delete_, "DELETE FROM kv WHERE key = ?1");
    prepare(deleteAll_, "DELETE FROM kv");
    // Immediate, so a group that reads before it writes never finds its snapshot stale.
    prepare(begin_, "BEGIN IMMEDIATE");
    prepare(commit_, "COMMIT");
    prepare(rollback_, "ROLLBACK");
    if (rc == SQLITE_OK) return rc;
    if (rc != kForeignShape) error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    Close();
    return rc == kForeignShape ? rc : rc & 0xff;
}

int SqliteStore::CheckShape(std::string& error) const {
    sqlite3* db = db_.get();
    // Reading the schema is also the first read of the file: a damaged one fails here.
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'kv'", -1, &raw,
                                nullptr);
    Statement kind(raw);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) return SQLITE_OK;  // a new file: the table is made next
    if (rc != SQLITE_ROW) return rc;
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (!type || std::strcmp(type, "table") != 0) {
        error = "kv is a " + std::string(type ? type : "thing") + ", not a table";
        return kForeignShape;
    }
    kind.reset();

    // The columns this store reads and writes, in order, the key alone making the primary key.
    struct Column {
        const char* name;
        bool primaryKey;
    };
    constexpr Column kWanted[] = {{"key", true}, {"type", false}, {"value", false}};
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('kv')", -1, &raw, nullptr);
    Statement columns(raw);
    if (rc != SQLITE_OK) return rc;
    size_t n = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const bool pk = sqlite3_column_int64(raw, 1) != 0;
        if (n >= std::size(kWanted) || !name || std::strcmp(name, kWanted[n].name) != 0 ||
            pk != kWanted[n].primaryKey) {
            error = "kv has columns of another shape";
            return kForeignShape;
        }
        ++n;
    }
    if (rc != SQLITE_DONE) return rc;
    if (n != std::size(kWanted)) {
        error = "kv has columns of another shape";
        return kForeignShape;
    }
    return SQLITE_OK;
}

void SqliteStore::Close() {
    select_.reset();
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    db_.reset();
}

void SqliteStore::MoveAside() const {
    std::error_code ec;
    int n = 1;
    while (std::filesystem::exists(WithSuffix(path_, ".corrupt-" + std::to_string(n)), ec)) ++n;
    const std::string aside = ".corrupt-" + std::to_string(n);
    for (const char* part : {"", "-wal", "-shm", "-journal"}) {
        const auto from = WithSuffix(path_, part);
        if (!std::filesystem::exists(from, ec)) continue;
        const auto to = WithSuffix(path_, aside + part);
        std::filesystem::rename(from, to, ec);
        if (ec)
            Log::Error("KeyValueStore: cannot move {0} aside: {1}", from.string(), ec.message());
        else
            Log::Error("KeyValueStore: moved {0} to {1}", from.string(), to.string());
    }
}

bool SqliteStore::Run(sqlite3_stmt* stmt, int bindResult, const char* verb,
                      const std::string& key) const {
    ResetOnExit reset{stmt};
    const int rc = bindResult == SQLITE_OK ? sqlite3_step(stmt) : bindResult;
    if (rc == SQLITE_DONE) return true;
    Log::Error("KeyValueStore: cannot {0} {1} in {2}: {3}", verb, key, path_.string(),
               sqlite3_errmsg(db_.get()));
    return false;
}

std::optional<KeyValueStore::Value> SqliteStore::Read(const std::string& key) const {
    sqlite3_stmt* s = select_.get();
    if (!s) return std::nullopt;
    ResetOnExit reset{s};
    int rc = BindText(s, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Log::Error("KeyValueStore: cannot read {0} from {1}: {2}", key, path_.string(),
                   sqlite3_errmsg(db_.get()));
        return std::nullopt;
    }
    const int64_t type = sqlite3_column_int64(s, 0);
    const bool isInt = sqlite3_column_type(s, 1) == SQLITE_INTEGER;
    const int64_t i = sqlite3_column_int64(s, 1);
    using Lim32 = std::numeric_limits<int32_t>;
    switch (type) {
        case kInt32:
            if (isInt && i >= Lim32::min() && i <= Lim32::max())
                return Value(static_cast<int32_t>(i));
            break;
        case kInt64:
            if (isInt) return Value(i);
            break;
        case kBool:
            if (isInt) return Value(i != 0);
            break;
        case kFloat:
            if (isInt && i >= 0 && i <= std::numeric_limits<uint32_t>::max())
                return Value(std::bit_cast<float>(static_cast<uint32_t>(i)));
            break;
        case kString:
            if (sqlite3_column_type(s, 1) == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                const int size = sqlite3_column_bytes(s, 1);
                if (text) return Value(std::string(text, static_cast<size_t>(size)));
            }
            break;
        default:
            break;
    }
    Log::Warning("KeyValueStore: ignoring {0} in {1}: stored value has a wrong form", key,
                 path_.string());
    return std::nullopt;
}

bool SqliteStore::Execute(Op op, const std::string& key, const Value& value) const {
    if (op == Op::DeleteAll) return Run(deleteAll_.get(), SQLITE_OK, "delete", "all keys");
    if (op == Op::Delete) {
        sqlite3_stmt* s = delete_.get();
        return Run(s, BindText(s, 1, key), "delete", key);
    }
    sqlite3_stmt* s = upsert_.get();
    int rc = BindText(s, 1, key);
    auto bind = [&](int64_t type, int64_t i) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 2, type);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 3, i);
    };
    if (auto* v = std::get_if<int32_t>(&value)) bind(kInt32, *v);
    if (auto* v = std::get_if<int64_t>(&value)) bind(kInt64, *v);
    if (auto* v = std::get_if<bool>(&value)) bind(kBool, *v ? 1 : 0);
    if (auto* v = std::get_if<float>(&value)) bind(kFloat, std::bit_cast<uint32_t>(*v));
    if (auto* v = std::get_if<std::string>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 2, kString);
        if (rc == SQLITE_OK) rc = BindText(s, 3, *v);
    }
    return Run(s, rc, "write", key);
}

void SqliteStore::Apply(Op op, const std::string& key, Value value) {
    // Every statement is prepared or none is.
    if (!upsert_) return;
    if (!Grouped()) {
        Execute(op, key, value);
        return;
    }
    if (group_ == GroupState::Idle)
        group_ = Run(begin_.get(), SQLITE_OK, "group writes", "under one transaction")
                     ? GroupState::Open
                     : GroupState::OneByOne;
    const bool done = Execute(op, key, value);
    if (group_ != GroupState::Open) return;
    if (done) {
        pending_.push_back({op, key, std::move(value)});
        return;
    }
    // A failed statement alone leaves the transaction open; a full disk or an I/O error may have
    // rolled it back, with the group's earlier writes in it.
    if (!sqlite3_get_autocommit(db_.get())) return;
    Log::Error("KeyValueStore: the grouped writes in {0} were rolled back; writing them one by one",
               path_.string());
    group_ = GroupState::OneByOne;
    RedoOneByOne();
}

void SqliteStore::RedoOneByOne() {
    for (const Change& c : pending_) Execute(c.op, c.key, c.value);
    pending_.clear();
}

void SqliteStore::CommitGroup() {
    const GroupState state = std::exchange(group_, GroupState::Idle);
    if (state != GroupState::Open) return;
    if (Run(commit_.get(), SQLITE_OK, "commit",
            std::to_string(pending_.size()) + " grouped writes")) {
        pending_.clear();
        return;
    }
    if (!sqlite3_get_autocommit(db_.get()))
        Run(rollback_.get(), SQLITE_OK, "roll back", "the grouped writes");
    RedoOneByOne();
}

void SqliteStore::Write(const std::string& key, Value value) {
    Apply(Op::Set, key, std::move(value));
}

void SqliteStore::DeleteKey(const std::string& key) {
    Apply(Op::Delete, key, Value());
}

void SqliteStore::DeleteAll() {
    Apply(Op::DeleteAll, std::string(), Value());
}

}  // namespace engine
