/*
 * Gives the preference store files it cannot accept and checks which of two ways it takes: move
 * the file aside, log an error and begin empty on disk, or leave the file untouched and run in
 * memory. Most cases build their bad file from a real save, raw bytes or plain SQL, then open the
 * store on that directory and compare bytes, log lines and file names. Store, log and clock are
 * shared by the whole process, so the fixture sets them up and puts them back, and looping tests
 * close the store before the next case opens it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/Prefs.h"
#include "tests/platform/app/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, just like an empty file, so callers check
// existence separately where it matters.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Fixed SQL on a file, as some other program might have written it.
void RunSqlOn(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  // Closing the only connection also folds any write-ahead log into the main file, so a later
  // ReadBytes sees the change.
  sqlite3_close(db);
}

// Leaves the store closed, so a case can then edit the file with no other connection open. A
// failed assertion here returns from this helper only, not from the calling test.
void SaveStore(const fs::path& dir, int keys) {
  ASSERT_TRUE(Prefs::Open(dir).ok());
  for (int i = 0; i < keys; ++i) Prefs::SetString("Key" + std::to_string(i), std::string(100, 'x'));
  ASSERT_TRUE(Prefs::Save().ok());
  Prefs::Close();  // the last connection folds the journal into the file
}

class PrefsDamagedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // Names of files moved aside carry the time; this instant gives the suffix 20240305-101500.
    Clock::SetFixed(*EpochFromUtc(2024, 3, 5, 10, 15, 0));
  }
  // Also runs when an assertion ends a test early, so an open store or the fixed clock does not
  // leak into the next test.
  void TearDown() override {
    Prefs::Close();
    Clock::UseSystem();
  }
  fs::path File() const { return dir_ / "prefs.db"; }

  test::TempDir dir_;
};

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& dir)> damage;
};

TEST_F(PrefsDamagedFileTest, ADamagedFileIsMovedAsideAndAFreshStoreBegins) {
  const DamageCase cases[] = {
      {"not a database",
       [](const fs::path& dir) { WriteBytes(dir / "prefs.db", "this is not a database\n"); }},
      {"corrupt page",
       [](const fs::path& dir) {
         SaveStore(dir, 200);
         std::string bytes = ReadBytes(dir / "prefs.db");
         // 200 values of 100 characters need at least 20000 bytes, well over the 12288 asked for,
         // so the block overwritten next lies inside the file.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites bytes 4096 to 8191 only. The SQLite header at the start stays intact, so the
         // damage has to be found further in.
         std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\x5a');
         WriteBytes(dir / "prefs.db", bytes);
       }},
      {"foreign database",
       [](const fs::path& dir) {
         // A healthy database to SQLite; only its content tells that it does not belong to the
         // store.
         RunSqlOn(dir / "prefs.db", "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);");
       }},
      {"wrong columns",
       [](const fs::path& dir) {
         RunSqlOn(dir / "prefs.db",
                  "CREATE TABLE prefs(k, v); PRAGMA application_id = 1128550470; PRAGMA "
                  "user_version = 1;");
       }},
      {"old schema version",
       [](const fs::path& dir) {
         SaveStore(dir, 1);
         RunSqlOn(dir / "prefs.db", "PRAGMA user_version = 0;");
       }},
      {"bad type",
       [](const fs::path& dir) {
         SaveStore(dir, 3);
         // SaveStore wrote Key0 to Key2, so exactly one of three rows goes bad, and that is enough
         // to set the whole file aside.
         RunSqlOn(dir / "prefs.db", "UPDATE prefs SET type = 7 WHERE key = 'Key1';");
       }},
      {"value of the wrong kind",
       [](const fs::path& dir) {
         SaveStore(dir, 3);
         // The test later writes its own Cash as 7, so this row would show up if it leaked into
         // the fresh store.
         RunSqlOn(dir / "prefs.db", "INSERT INTO prefs VALUES('Cash', 0, 'lots');");
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    c.damage(dir.path());
    // Taken before Open, so the file moved aside can be compared byte for byte with what the store
    // found.
    const std::string original = ReadBytes(dir / "prefs.db");
    Log::Clear();

    // Open reports success here: after the move the store is a normal one on disk.
    ASSERT_TRUE(Prefs::Open(dir.path()).ok());
    const fs::path aside = dir / "prefs.db.damaged-20240305-101500";
    EXPECT_TRUE(Log::Contains("is damaged"));
    EXPECT_TRUE(Log::Contains("moved it aside to " + aside.string()));
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadBytes(aside), original);

    EXPECT_TRUE(Prefs::Entries().empty());
    Prefs::SetInt("Cash", 7);
    ASSERT_TRUE(Prefs::Save().ok());
    Prefs::Close();
    // Drops the messages of the first Open, so the check below speaks only for the reopened fresh
    // file.
    Log::Clear();
    ASSERT_TRUE(Prefs::Open(dir.path()).ok());
    EXPECT_EQ(Prefs::GetInt("Cash"), 7);
    EXPECT_FALSE(Log::Contains("damaged"));
    Prefs::Close();
  }
}

TEST_F(PrefsDamagedFileTest, AFileWeCannotOpenIsLeftAloneAndTheStoreRunsInMemory) {
  const DamageCase cases[] = {
      {"newer version",  // a later build's file, kept for that build
       [](const fs::path& dir) {
         SaveStore(dir, 2);
         // Version 2 is kept in place, while version 0 in the test above is moved aside.
         RunSqlOn(dir / "prefs.db", "PRAGMA user_version = 2;");
       }},
      {"directory in the way", [](const fs::path& dir) { fs::create_directory(dir / "prefs.db"); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    c.damage(dir.path());
    // The directory case has no bytes to compare; the empty string makes the comparison below skip
    // it.
    const std::string original =
        fs::is_regular_file(dir / "prefs.db") ? ReadBytes(dir / "prefs.db") : "";
    Log::Clear();

    // Unlike the damaged cases, Open fails, yet the store must stay usable, as the write and save
    // at the end of the loop show.
    EXPECT_FALSE(Prefs::Open(dir.path()).ok());
    EXPECT_TRUE(Log::Contains("cannot use " + (dir / "prefs.db").string()));
    EXPECT_TRUE(Log::Contains("kept in memory only"));
    EXPECT_EQ(Prefs::Location(), "memory");
    EXPECT_TRUE(fs::exists(dir / "prefs.db"));
    if (!original.empty()) {
      EXPECT_EQ(ReadBytes(dir / "prefs.db"), original);
    }
    for (const auto& entry : fs::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
    Prefs::SetInt("StillWorks", 1);
    EXPECT_TRUE(Prefs::Save().ok());
    EXPECT_EQ(Prefs::GetInt("StillWorks"), 1);
    Prefs::Close();
  }
}

TEST_F(PrefsDamagedFileTest, AnEmptyFileIsANewStore) {
  // SQLite treats a file of zero length as a new database, so there is nothing to move aside.
  WriteBytes(File(), "");
  ASSERT_TRUE(Prefs::Open(dir_.path()).ok());
  EXPECT_FALSE(Log::Contains("damaged"));
  Prefs::SetString("CurrentCarID", "010");
  ASSERT_TRUE(Prefs::Save().ok());
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(dir_.path()).ok());
  EXPECT_EQ(Prefs::GetString("CurrentCarID"), "010");
}

TEST_F(PrefsDamagedFileTest, MovingAsideTakesTheJournalAlongAndNeverOverwrites) {
  WriteBytes(File(), "main");
  WriteBytes(dir_ / "prefs.db-wal", "wal");
  WriteBytes(dir_ / "prefs.db-shm", "shm");
  // Occupies the name this second would give, which forces the numbered one ending in -2.
  WriteBytes(dir_ / "prefs.db.damaged-20240305-101500", "earlier");

  const MoveAsideResult moved = MoveDamagedFileAside(File());
  ASSERT_TRUE(moved.ok()) << moved.error;
  EXPECT_EQ(moved.aside, dir_ / "prefs.db.damaged-20240305-101500-2");
  EXPECT_EQ(ReadBytes(moved.aside), "main");
  // The journal suffix comes after the number, because SQLite looks for a journal under the
  // database's full name plus -wal.
  EXPECT_EQ(ReadBytes(dir_ / "prefs.db.damaged-20240305-101500-2-wal"), "wal");
  EXPECT_EQ(ReadBytes(dir_ / "prefs.db.damaged-20240305-101500-2-shm"), "shm");
  EXPECT_EQ(ReadBytes(dir_ / "prefs.db.damaged-20240305-101500"), "earlier");
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(dir_ / "prefs.db-wal"));
}

}  // namespace
}  // namespace platform
