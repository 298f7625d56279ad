#pragma once
// The preferences file: one SQLite table, WAL journal, synchronous=FULL, one transaction per save,
// so a kill during a save leaves the previous or the new state, never a mix.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/PrefsBackend.h"
#include "platform/prefs/SqlStatement.h"

struct sqlite3;

namespace platform {

class SqliteBackend;

struct SqliteOpenResult {
  std::unique_ptr<SqliteBackend> backend;  // null on failure
  std::map<std::string, PrefValue, std::less<>> entries;
  std::string error;
  // The file is not ours to read: not a database, failed its check, wrong schema or contents.
  // The caller moves it aside; any other failure (no permission, locked, newer format) leaves it
  // be.
  bool damaged = false;
};

class SqliteBackend : public PrefsBackend {
 public:
  // Opens or creates the file and reads every entry.
  static SqliteOpenResult Open(const std::filesystem::path& file);

  ~SqliteBackend() override;
  PrefsStatus Commit(const PrefsChanges& changes) override;
  std::string Location() const override { return file_.string(); }

 private:
  struct Statements;
  SqliteBackend(std::filesystem::path file, sqlite3* db, std::unique_ptr<Statements> statements);
  bool Write(const std::string& key, const std::optional<PrefValue>& value);

  std::filesystem::path file_;
  sqlite3* db_;  // owned; closed after the statements are finalized
  std::unique_ptr<Statements> statements_;
};

}  // namespace platform
