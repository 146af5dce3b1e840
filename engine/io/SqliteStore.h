#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The real device store: one SQLite table in WAL mode at synchronous=NORMAL, one transaction per
// write or per write group, so a value outlives a kill of the process once Set (or its group)
// returns and a crash never leaves a half-written save or half a group. The store holds its file
// until it is destroyed: another process (a second copy of the game) finds it busy, and a busy
// file is left as it is while that process keeps its values in memory for its run. A file that
// is not a database, or whose kv is not the table this store writes, is moved aside to
// <file>.corrupt-<n> and a fresh store starts; if no file can be used at all, the store lives in
// memory for this run. Failures are logged.
class SqliteStore final : public KeyValueStore {
public:
    explicit SqliteStore(std::filesystem::path file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    const std::filesystem::path& Path() const { return path_; }
    // False when the file could not be used and values will not outlive this run.
    bool Persistent() const { return persistent_; }

protected:
    std::optional<Value> Read(const std::string& key) const override;
    void Write(const std::string& key, Value value) override;
    void CommitGroup() override;

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;
    // Outside SQLite's result codes.
    static constexpr int kForeignShape = -1;

    enum class Op { Set, Delete, DeleteAll };
    // A write made under a group, kept until the group commits in case it has to be made again.
    struct Change {
        Op op;
        std::string key;
        Value value;
    };
    // Idle: no group, or a group that has not written yet. Open: the group's transaction is open.
    // OneByOne: the group could not have its transaction; its writes are committed each alone.
    enum class GroupState { Idle, Open, OneByOne };

    // Returns an SQLite result code; on failure error gets the reason and nothing stays open.
    int Open(const std::string& name, std::string& error);
    // SQLITE_OK when kv is missing or has this store's columns, kForeignShape when it is
    // something else, or the SQLite error met while reading the schema.
    int CheckShape(std::string& error) const;
    void Close();
    void MoveAside() const;
    // Steps a bound statement, or reports the failed binding; logs any failure.
    bool Run(sqlite3_stmt* stmt, int bindResult, const char* verb, const std::string& key) const;
    // Makes one change in the transaction that is open, or alone; false when it failed (logged).
    bool Execute(Op op, const std::string& key, const Value& value) const;
    void Apply(Op op, const std::string& key, Value value);
    // After a failed group transaction: each change of the group made again, alone.
    void RedoOneByOne();

    std::filesystem::path path_;
    bool persistent_ = false;
    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement select_, upsert_, delete_, deleteAll_, begin_, commit_, rollback_;
    GroupState group_ = GroupState::Idle;
    std::vector<Change> pending_;
};

}  // namespace engine
