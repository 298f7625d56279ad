#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "apps/citydrive/Startup.h"
#include "platform/app/DataDirectoryLock.h"
#include "platform/prefs/Prefs.h"

using namespace platform;

namespace {

std::filesystem::path FreshFolder(const char* name) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("data-lock-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(DataFolderLockTest, ASecondInstanceOnOneDataFolderIsRefused) {
  const auto dir = FreshFolder("second");
  // The first instance: another process's hold on the lock file (a separate open of it conflicts
  // the same way).
  const int first = ::open((dir / DataDirectoryLock::kFileName).c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
  citydrive::Options options;
  options.dataDir = dir.string();
  const citydrive::StartupResult second = citydrive::OpenPlayerData(options);
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_EQ(second.error, "another instance of the game is using the data folder " + dir.string());
  EXPECT_FALSE(std::filesystem::exists(dir / Prefs::kFileName)) << "the save is left alone";

  ::close(first);  // the first one ends: the folder is free again
  const citydrive::StartupResult later = citydrive::OpenPlayerData(options);
  EXPECT_TRUE(later.ok()) << later.error;
  Prefs::Close();
  DataDirectoryLock::Release();
  std::filesystem::remove_all(dir.parent_path());
}

}  // namespace
