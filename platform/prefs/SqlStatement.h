#pragma once
// A prepared SQLite statement that finalizes itself. Data only ever reaches SQL through Bind*.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlStatement {
 public:
  // nullopt on failure; `rc` holds the SQLite result code either way.
  static std::optional<SqlStatement> Prepare(sqlite3* db, std::string_view sql, int& rc);

  void BindText(int index, std::string_view text);
  void BindInt(int index, std::int64_t value);
  void BindDouble(int index, double value);

  // One step: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Steps to the end and resets with bindings cleared, ready for the next use; SQLITE_DONE on
  // success.
  int Run();
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const;
  };
  explicit SqlStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// Runs a fixed statement (no data in it) to the end; SQLITE_DONE on success.
int RunSql(sqlite3* db, std::string_view sql);
// The first column of the first row of a fixed query; nullopt on error or no row.
std::optional<std::string> QueryText(sqlite3* db, std::string_view sql, int& rc);
std::optional<std::int64_t> QueryInt(sqlite3* db, std::string_view sql, int& rc);

}  // namespace platform
