/*
 * Checks that the log level filters only what is echoed to stderr, while the stored lines keep
 * everything, and that level names parse. A helper writes one line of each level while stderr is
 * captured, and the test compares the text with what each level should let through.
 */
#include <gtest/gtest.h>

#include "platform/app/Log.h"

using namespace platform;

namespace {

// Writes one line of each level at `level` and returns what reached stderr.
std::string EchoedAt(LogLevel level) {
  // The level is shared by the process; putting it back lets the test check the default after the
  // loop.
  const LogLevel before = Log::Level();
  Log::SetLevel(level);
  Log::SetEcho(true);
  testing::internal::CaptureStderr();
  Log::Debug("a trace");
  Log::Info("a note");
  Log::Warning("a detour");
  Log::Error("a failure");
  std::string echoed = testing::internal::GetCapturedStderr();
  Log::SetEcho(false);
  Log::SetLevel(before);
  return echoed;
}

}  // namespace

TEST(LogLevelTest, TheLevelChoosesWhatIsEchoedAndTheSinkKeepsEverything) {
  struct Case {
    LogLevel level;
    const char* echoed;
  } cases[] = {
      {LogLevel::Debug, "debug: a trace\na note\nwarning: a detour\nerror: a failure\n"},
      {LogLevel::Info, "a note\nwarning: a detour\nerror: a failure\n"},
      {LogLevel::Warning, "warning: a detour\nerror: a failure\n"},
      {LogLevel::Error, "error: a failure\n"},
  };
  for (const Case& c : cases) {
    // Without this the stored lines would pile up, giving eight in the second case instead of
    // four.
    Log::Clear();
    EXPECT_EQ(EchoedAt(c.level), c.echoed);
    ASSERT_EQ(Log::Lines().size(), 4u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Debug);
    EXPECT_TRUE(Log::Contains("a trace"));
  }
  EXPECT_EQ(Log::Level(), LogLevel::Info);  // the default
}

TEST(LogLevelTest, LevelNamesParse) {
  EXPECT_EQ(Log::ParseLevel("debug"), LogLevel::Debug);
  EXPECT_EQ(Log::ParseLevel("info"), LogLevel::Info);
  EXPECT_EQ(Log::ParseLevel("warning"), LogLevel::Warning);
  EXPECT_EQ(Log::ParseLevel("error"), LogLevel::Error);
  EXPECT_EQ(Log::ParseLevel("loud"), std::nullopt);
  // Names match by exact case, and an unknown one gives no value rather than a fallback level.
  EXPECT_EQ(Log::ParseLevel("Debug"), std::nullopt);
}
