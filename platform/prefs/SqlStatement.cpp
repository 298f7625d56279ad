/*
 * Wraps SQLite's prepared-statement calls in an owner that compiles, binds, steps and reads one
 * statement. Prepare hands the raw handle to that owner, and RunSql and the two query functions
 * build on it for one-off SQL. Parameters count from 1 but result columns from 0, and a column may
 * be read only while the last Step returned SQLITE_ROW.
 */
#include "platform/prefs/SqlStatement.h"

#include <sqlite3.h>

namespace platform {

void SqlStatement::Finalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

std::optional<SqlStatement> SqlStatement::Prepare(sqlite3* db, std::string_view sql, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  // Only the first statement in `sql` is compiled: the null last argument drops the pointer to the
  // rest.
  rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return std::nullopt;
  }
  return SqlStatement(stmt);
}

void SqlStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end before Step.
  sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

void SqlStatement::BindInt(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_.get(), index, value);
}
void SqlStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(stmt_.get(), index, value);
}

int SqlStatement::Step() { return sqlite3_step(stmt_.get()); }

int SqlStatement::Run() {
  int rc = Step();
  while (rc == SQLITE_ROW) rc = Step();
  Reset();
  return rc;
}

void SqlStatement::Reset() {
  sqlite3_reset(stmt_.get());
  // A reset alone keeps the old bindings, and the next use could then write a stale value.
  sqlite3_clear_bindings(stmt_.get());
}

int SqlStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_.get(), column); }
std::int64_t SqlStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(stmt_.get(), column);
}
double SqlStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(stmt_.get(), column);
}

std::string SqlStatement::ColumnText(int column) const {
  // Text comes before the byte count: the read may convert the value to UTF-8, and the count must
  // be that of the converted text.
  const unsigned char* text = sqlite3_column_text(stmt_.get(), column);
  const int bytes = sqlite3_column_bytes(stmt_.get(), column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes))
              : std::string();
}

int RunSql(sqlite3* db, std::string_view sql) {
  int rc = SQLITE_OK;
  std::optional<SqlStatement> stmt = SqlStatement::Prepare(db, sql, rc);
  return stmt ? stmt->Run() : rc;
}

namespace {

template <class T, class Read>
std::optional<T> QueryFirst(sqlite3* db, std::string_view sql, int& rc, Read read) {
  std::optional<SqlStatement> stmt = SqlStatement::Prepare(db, sql, rc);
  if (!stmt) return std::nullopt;
  rc = stmt->Step();
  if (rc != SQLITE_ROW) return std::nullopt;
  T value = read(*stmt);
  // A found row becomes SQLITE_OK, while an empty result leaves SQLITE_DONE in `rc`, which tells
  // it from an error.
  rc = SQLITE_OK;
  return value;
}

}  // namespace

std::optional<std::string> QueryText(sqlite3* db, std::string_view sql, int& rc) {
  return QueryFirst<std::string>(db, sql, rc,
                                 [](const SqlStatement& s) { return s.ColumnText(0); });
}

std::optional<std::int64_t> QueryInt(sqlite3* db, std::string_view sql, int& rc) {
  return QueryFirst<std::int64_t>(db, sql, rc,
                                  [](const SqlStatement& s) { return s.ColumnInt(0); });
}

}  // namespace platform
