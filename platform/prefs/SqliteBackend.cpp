/*
 * Keeps preferences in an SQLite table, read in full when the file is opened and written
 * afterwards in transactions. Open runs its checks before it changes any setting, then creates the
 * table in a new file, loads the rows and prepares the statements that later saves reuse. Each
 * step reports trouble as a filled SqliteOpenResult, whose `damaged` flag tells the caller whether
 * to move the file aside. Commit replays a change set through the prepared statements and rolls
 * back when a step fails.
 */
#include "platform/prefs/SqliteBackend.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "platform/app/Log.h"

namespace platform {
namespace {

// Marks the file as ours ("CDPF") and names its layout.
constexpr std::int64_t kApplicationId = 0x43445046;
constexpr std::int64_t kSchemaVersion = 1;
// How long SQLite keeps retrying a lock held by another connection before a call gives up with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;

// `value` has no declared type, so SQLite stores numbers and text as they were bound; ReadValue
// relies on that when it compares the storage class with `type`.
constexpr std::string_view kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Copies SQLite's message into the result, since the text belongs to the connection and Open
// closes that on its way out. Without a connection the message comes from `rc` alone.
SqliteOpenResult Failed(sqlite3* db, int rc, std::string_view what) {
  std::string error = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return {nullptr, {}, std::move(error), IsDamage(rc)};
}

SqliteOpenResult Damaged(std::string reason) { return {nullptr, {}, std::move(reason), true}; }
SqliteOpenResult Refused(std::string reason) { return {nullptr, {}, std::move(reason), false}; }

// Empty optional: the file passed; otherwise why it cannot be used.
std::optional<SqliteOpenResult> CheckIntegrity(sqlite3* db) {
  int rc = SQLITE_OK;
  // SQLite reads the file lazily, so a file that is no database may open without complaint and
  // fail only here, with SQLITE_NOTADB, which Failed marks as damage.
  const std::optional<std::string> check = QueryText(db, "PRAGMA quick_check", rc);
  if (!check) return Failed(db, rc, "integrity check");
  if (*check != "ok") return Damaged("integrity check failed");
  return std::nullopt;
}

// Empty optional: the schema is ours (or the file is new and now has it).
std::optional<SqliteOpenResult> CheckSchema(sqlite3* db) {
  int rc = SQLITE_OK;
  const std::optional<std::int64_t> objects =
      QueryInt(db, "SELECT count(*) FROM sqlite_schema", rc);
  const std::optional<std::int64_t> appId = QueryInt(db, "PRAGMA application_id", rc);
  const std::optional<std::int64_t> version = QueryInt(db, "PRAGMA user_version", rc);
  if (!objects || !appId || !version) return Failed(db, rc, "reading the schema");
  if (*objects == 0 && *appId == 0) return std::nullopt;  // a new file; created below
  if (*appId != kApplicationId) return Damaged("not a preferences file");
  // A file from a newer build is not damaged: leave it for that build.
  if (*version > kSchemaVersion) return Refused("written by a newer version");
  // Higher versions have returned above, so only lower numbers, such as 0, end here.
  if (*version != kSchemaVersion) return Damaged("unknown schema version");
  // Gives one row per column with the name at index 1, and no rows when the table is missing; the
  // list then stays empty and fails the comparison below. Column order counts too.
  std::optional<SqlStatement> columns = SqlStatement::Prepare(db, "PRAGMA table_info(prefs)", rc);
  if (!columns) return Failed(db, rc, "reading the schema");
  std::string names;
  while ((rc = columns->Step()) == SQLITE_ROW) names += columns->ColumnText(1) + ",";
  if (rc != SQLITE_DONE) return Failed(db, rc, "reading the schema");
  if (names != "key,type,value,") return Damaged("wrong schema");
  return std::nullopt;
}

std::optional<SqliteOpenResult> CreateSchemaIfNew(sqlite3* db) {
  int rc = SQLITE_OK;
  const std::optional<std::int64_t> objects =
      QueryInt(db, "SELECT count(*) FROM sqlite_schema", rc);
  if (!objects) return Failed(db, rc, "reading the schema");
  if (*objects > 0) return std::nullopt;
  // One transaction: a kill here leaves a new, empty file, which the next open creates again.
  const std::string setId = "PRAGMA application_id = " + std::to_string(kApplicationId);
  const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
  const bool created = RunSql(db, "BEGIN IMMEDIATE") == SQLITE_DONE &&
                       RunSql(db, kCreateSchema) == SQLITE_DONE &&
                       RunSql(db, setId) == SQLITE_DONE && RunSql(db, setVersion) == SQLITE_DONE &&
                       RunSql(db, "COMMIT") == SQLITE_DONE;
  if (created) return std::nullopt;
  // The error is taken before ROLLBACK, which would replace it on the connection.
  SqliteOpenResult failed = Failed(db, sqlite3_errcode(db), "creating the store");
  RunSql(db, "ROLLBACK");
  return failed;
}

// A row that does not match its type means the file was written by something else.
std::optional<PrefValue> ReadValue(const SqlStatement& row) {
  const std::int64_t type = row.ColumnInt(1);
  // The storage class is asked for before the value is read, because a converting read leaves it
  // undefined.
  const int storage = row.ColumnType(2);
  if (row.ColumnType(1) != SQLITE_INTEGER) return std::nullopt;
  if (type == static_cast<int>(PrefType::Int) && storage == SQLITE_INTEGER) {
    // SQLite integers have 64 bits. A stored 2147483648 is rejected here, where a bare cast would
    // make it -2147483648.
    const std::int64_t v = row.ColumnInt(2);
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return PrefValue(static_cast<std::int32_t>(v));
  }
  if (type == static_cast<int>(PrefType::Float)) {
    // SQLite stores a NaN as NULL.
    if (storage == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
    // A whole number stored as an integer still loads, 3 as 3.0f. A float that Write widened to
    // double narrows back to the same float.
    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
      return PrefValue(static_cast<float>(row.ColumnDouble(2)));
    return std::nullopt;
  }
  if (type == static_cast<int>(PrefType::String) && storage == SQLITE_TEXT)
    return PrefValue(row.ColumnText(2));
  return std::nullopt;
}

std::optional<SqliteOpenResult> LoadEntries(
    sqlite3* db, std::map<std::string, PrefValue, std::less<>>& entries) {
  int rc = SQLITE_OK;
  std::optional<SqlStatement> rows =
      SqlStatement::Prepare(db, "SELECT key, type, value FROM prefs", rc);
  if (!rows) return Failed(db, rc, "reading the store");
  while ((rc = rows->Step()) == SQLITE_ROW) {
    std::optional<PrefValue> value = ReadValue(*rows);
    // The number in the message counts from 1: after two good rows the third is "entry 3". The
    // entries read so far stay in the map, which Open discards on failure.
    if (rows->ColumnType(0) != SQLITE_TEXT || !value)
      return Damaged("entry " + std::to_string(entries.size() + 1) + " has a bad type or value");
    entries.emplace(rows->ColumnText(0), std::move(*value));
  }
  if (rc != SQLITE_DONE) return Failed(db, rc, "reading the store");
  return std::nullopt;
}

}  // namespace

// Open fills this by position and the members share one type, so reordering them here without the
// same change there would still compile and run the wrong SQL.
struct SqliteBackend::Statements {
  SqlStatement begin, commit, rollback, upsert, remove, clear;
};

namespace {

// After the first failure `ok` is false and later calls prepare nothing, so `rc` keeps the code of
// the statement that failed and Open needs a single test at the end.
std::optional<SqlStatement> PrepareOne(sqlite3* db, std::string_view sql, int& rc, bool& ok) {
  std::optional<SqlStatement> stmt = ok ? SqlStatement::Prepare(db, sql, rc) : std::nullopt;
  ok = ok && stmt.has_value();
  return stmt;
}

}  // namespace

SqliteOpenResult SqliteBackend::Open(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Takes the handle before `rc` is tested, as SQLite usually returns one even when opening fails,
  // and it still has to be closed.
  DbHandle db(raw);
  if (rc != SQLITE_OK) return Failed(raw, rc, "opening");
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);

  // Read-only checks first, so a file we refuse is moved aside exactly as it was.
  if (auto failed = CheckIntegrity(raw)) return std::move(*failed);
  if (auto failed = CheckSchema(raw)) return std::move(*failed);

  int jrc = SQLITE_OK;
  const std::optional<std::string> mode = QueryText(raw, "PRAGMA journal_mode=WAL", jrc);
  if (!mode) return Failed(raw, jrc, "switching to WAL");
  if (*mode != "wal")
    Log::Warning("Prefs: " + file.string() + " cannot use WAL; journal mode is " + *mode);
  // This setting belongs to the connection and is not stored in the file, so each open sets it
  // again.
  if ((rc = RunSql(raw, "PRAGMA synchronous=FULL")) != SQLITE_DONE)
    return Failed(raw, rc, "setting synchronous");
  if (auto failed = CreateSchemaIfNew(raw)) return std::move(*failed);

  SqliteOpenResult result;
  if (auto failed = LoadEntries(raw, result.entries)) return std::move(*failed);

  // SQLite looks up table names while preparing, so this has to follow CreateSchemaIfNew.
  bool ok = true;
  auto begin = PrepareOne(raw, "BEGIN IMMEDIATE", rc, ok);
  auto commit = PrepareOne(raw, "COMMIT", rc, ok);
  auto rollback = PrepareOne(raw, "ROLLBACK", rc, ok);
  auto upsert =
      PrepareOne(raw, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", rc, ok);
  auto remove = PrepareOne(raw, "DELETE FROM prefs WHERE key = ?1", rc, ok);
  auto clear = PrepareOne(raw, "DELETE FROM prefs", rc, ok);
  if (!ok) return Failed(raw, rc, "preparing statements");
  auto statements = std::make_unique<Statements>(
      Statements{std::move(*begin), std::move(*commit), std::move(*rollback), std::move(*upsert),
                 std::move(*remove), std::move(*clear)});
  // Ownership of the connection passes to the backend here; until now each early return closed it
  // through `db`.
  result.backend.reset(new SqliteBackend(file, db.release(), std::move(statements)));
  return result;
}

SqliteBackend::SqliteBackend(std::filesystem::path file, sqlite3* db,
                             std::unique_ptr<Statements> statements)
    : file_(std::move(file)), db_(db), statements_(std::move(statements)) {}

SqliteBackend::~SqliteBackend() {
  // Members are destroyed only after this body has run, so the statements are dropped by hand to
  // be finalized ahead of the close.
  statements_.reset();
  sqlite3_close_v2(db_);
}

bool SqliteBackend::Write(const std::string& key, const std::optional<PrefValue>& value) {
  if (!value) {
    statements_->remove.BindText(1, key);
    return statements_->remove.Run() == SQLITE_DONE;
  }
  SqlStatement& upsert = statements_->upsert;
  upsert.BindText(1, key);
  // The enum's number goes into the file and ReadValue compares against it, so renumbering
  // PrefType would make existing rows unreadable or give them another type.
  upsert.BindInt(2, static_cast<int>(TypeOf(*value)));
  if (const auto* i = std::get_if<std::int32_t>(&*value))
    upsert.BindInt(3, *i);
  else if (const auto* f = std::get_if<float>(&*value))
    upsert.BindDouble(3, *f);
  else
    upsert.BindText(3, std::get<std::string>(*value));
  return upsert.Run() == SQLITE_DONE;
}

PrefsStatus SqliteBackend::Commit(const PrefsChanges& changes) {
  // BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere shows up before
  // anything has changed and there is nothing to roll back.
  if (statements_->begin.Run() != SQLITE_DONE)
    return PrefsStatus::Failure(std::string("begin: ") + sqlite3_errmsg(db_));
  // The wipe runs inside the transaction and before the writes, so a failure later on brings the
  // old rows back.
  bool ok = !changes.clearAll || statements_->clear.Run() == SQLITE_DONE;
  for (auto it = changes.writes.begin(); ok && it != changes.writes.end(); ++it)
    ok = Write(it->first, it->second);
  if (ok && statements_->commit.Run() == SQLITE_DONE) return {};
  PrefsStatus failed =
      PrefsStatus::Failure(std::string("save to ") + file_.string() + ": " + sqlite3_errmsg(db_));
  // Some errors, such as a full disk, can make SQLite end the transaction by itself. Autocommit is
  // then on again, and a ROLLBACK would only fail.
  if (!sqlite3_get_autocommit(db_)) statements_->rollback.Run();
  return failed;
}

}  // namespace platform
