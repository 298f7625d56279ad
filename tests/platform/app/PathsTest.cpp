/*
 * Checks how the data and assets directories are chosen from a command-line flag, environment
 * variables and built-in fallbacks. Each test sets the environment through scoped guards, so an
 * inner guard overrides an outer one and hands its value back at the closing brace. Directories
 * are made under a temporary folder that goes away with the test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/Paths.h"
#include "tests/platform/app/TempDir.h"

namespace platform {
namespace {

using test::ScopedEnv;
using test::TempDir;

TEST(PathsTest, DataDirectoryPrefersTheFlagThenXdgThenHome) {
  TempDir dir;
  const std::string xdg = (dir / "xdg").string();
  const std::string home = (dir / "home").string();
  ScopedEnv setXdg("XDG_DATA_HOME", xdg.c_str());
  ScopedEnv setHome("HOME", home.c_str());

  // Both variables are set here too, so this shows the flag winning. Its path is used as given and
  // missing parents are created, whereas the other two sources get an application folder appended.
  const Paths::DirectoryResult flagged =
      Paths::ResolveDataDirectory((dir / "flag" / "deep").string());
  ASSERT_TRUE(flagged.ok()) << flagged.error;
  EXPECT_EQ(flagged.path, dir / "flag" / "deep");
  EXPECT_TRUE(std::filesystem::is_directory(flagged.path));

  const Paths::DirectoryResult fromXdg = Paths::ResolveDataDirectory();
  ASSERT_TRUE(fromXdg.ok()) << fromXdg.error;
  EXPECT_EQ(fromXdg.path, std::filesystem::path(xdg) / "citydrive");
  EXPECT_TRUE(std::filesystem::is_directory(fromXdg.path));

  {
    // A relative XDG path is passed over as if unset, and the choice falls to HOME.
    ScopedEnv relativeXdg("XDG_DATA_HOME", "relative/xdg");
    const Paths::DirectoryResult fromHome = Paths::ResolveDataDirectory();
    ASSERT_TRUE(fromHome.ok()) << fromHome.error;
    EXPECT_EQ(fromHome.path, std::filesystem::path(home) / ".local" / "share" / "citydrive");
    EXPECT_TRUE(std::filesystem::is_directory(fromHome.path));
  }
}

TEST(PathsTest, DataDirectoryFailuresAreReported) {
  TempDir dir;
  ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
  {
    ScopedEnv noHome("HOME", nullptr);
    const Paths::DirectoryResult result = Paths::ResolveDataDirectory();
    EXPECT_FALSE(result.ok());
    // With no source left, the error has to name the flag that would solve it.
    EXPECT_NE(result.error.find("--data-dir"), std::string::npos);
  }
  // The temporary stream closes at the end of the statement, so the file is there for the next
  // call.
  std::ofstream(dir / "file") << "x";
  const Paths::DirectoryResult blocked = Paths::ResolveDataDirectory((dir / "file").string());
  EXPECT_FALSE(blocked.ok());
  // A directory can't be made beneath a regular file, so creation itself fails here.
  const Paths::DirectoryResult below = Paths::ResolveDataDirectory((dir / "file" / "sub").string());
  EXPECT_FALSE(below.ok());
}

TEST(PathsTest, DataDirArgumentForms) {
  const char* spaced[] = {"citydrive", "--print-prefs", "--data-dir", "/tmp/a"};
  const char* joined[] = {"citydrive", "--data-dir=/tmp/b"};
  const char* dangling[] = {"citydrive", "--data-dir"};
  // Starts with the same letters as the flag, so a plain prefix comparison would wrongly accept
  // it.
  const char* other[] = {"citydrive", "--data-directory=/tmp/c"};
  EXPECT_EQ(Paths::DataDirArgument(4, spaced), "/tmp/a");
  EXPECT_EQ(Paths::DataDirArgument(2, joined), "/tmp/b");
  EXPECT_EQ(Paths::DataDirArgument(2, dangling), std::nullopt);
  EXPECT_EQ(Paths::DataDirArgument(2, other), std::nullopt);
}

TEST(PathsTest, AssetsDirectoryFollowsTheEnvironmentThenTheBuild) {
  {
    ScopedEnv env("CITYDRIVE_ASSETS", "/somewhere/assets");
    EXPECT_EQ(Paths::AssetsDirectory(), "/somewhere/assets");
    EXPECT_EQ(Paths::SettingsFile(), "/somewhere/assets/settings.json");
  }
  ScopedEnv none("CITYDRIVE_ASSETS", nullptr);
  // Without the variable, the path compiled in by the build is used.
  EXPECT_EQ(Paths::AssetsDirectory(), std::filesystem::path(CITYDRIVE_SOURCE_ASSETS));
}

}  // namespace
}  // namespace platform
