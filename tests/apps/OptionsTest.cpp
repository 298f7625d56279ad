/*
 * Checks how ParseOptions turns a list of arguments into a result that holds both the options and
 * an error text. An empty error means the line was accepted. FrameCount then works out the length
 * of the run from the parsed frames, seconds and rate. The arguments are plain strings passed in
 * directly, so each case stands alone.
 */
#include <gtest/gtest.h>

#include "apps/citydrive/Options.h"

using citydrive::ParseOptions;

TEST(OptionsTest, GoodLinesParse) {
  auto r = ParseOptions({"--frames", "120", "--fps", "30", "--seed", "7", "--data-dir", "/tmp/x"});
  // This has to be an ASSERT: frames and seed are dereferenced below, which needs them to have
  // been parsed.
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(*r.options.frames, 120);
  EXPECT_FLOAT_EQ(r.options.fps, 30);
  EXPECT_EQ(*r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(ParseOptions({"--scene", "LapRace"}).options.scene, "LapRace");
  EXPECT_EQ(*ParseOptions({"--after-script", "1.5"}).options.afterScript, 1.5);
}

TEST(OptionsTest, VerboseAndLogLevelSetTheLowestLevelPrinted) {
  using platform::LogLevel;
  EXPECT_EQ(ParseOptions({}).options.logLevel, LogLevel::Info);
  EXPECT_EQ(ParseOptions({"--verbose"}).options.logLevel, LogLevel::Debug);
  EXPECT_EQ(ParseOptions({"--log-level", "warning"}).options.logLevel, LogLevel::Warning);
  EXPECT_EQ(ParseOptions({"--log-level", "error"}).options.logLevel, LogLevel::Error);
}

TEST(OptionsTest, FrameCountComesFromFramesOrSecondsAtTheRate) {
  // With no arguments the run is 600 frames. Seconds are multiplied by the rate, 2.5 x 30 = 75,
  // and an explicit frame count wins over seconds, so 7 and 9 s give 7.
  EXPECT_EQ(ParseOptions({}).options.FrameCount(), 600);
  EXPECT_EQ(ParseOptions({"--seconds", "2.5", "--fps", "30"}).options.FrameCount(), 75);
  EXPECT_EQ(ParseOptions({"--frames", "7", "--seconds", "9"}).options.FrameCount(), 7);
  // 35791394 x 60 = 2147483640, which is 7 below the largest 32-bit int. One more second would no
  // longer fit.
  const auto longest = ParseOptions({"--seconds", "35791394"});  // just under 2^31 frames at 60
  EXPECT_TRUE(longest.error.empty()) << longest.error;
  EXPECT_EQ(longest.options.FrameCount(), 2147483640);
}

TEST(OptionsTest, BadLinesGiveAClearError) {
  struct Case {
    std::vector<std::string> args;
    const char* fragment;
  } cases[] = {
      {{"--frames"}, "needs a value"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--fps", "0"}, "--fps"},
      {{"--seed", "1x"}, "--seed"},
      {{"--fly"}, "unknown argument"},
      {{"--scene", ""}, "--scene"},
      {{std::string(100000, 'x')}, "unknown argument"},
      // More frames than an int counts: refused instead of running none and reporting success.
      {{"--seconds", "40000000"}, "more than"},
      {{"--seconds", "1e30"}, "more than"},
      {{"--fps", "1000", "--seconds", "2200000"}, "more than"},
      {{"--seconds", "1e400"}, "--seconds"},
      {{"--data-dir", ""}, "empty name"},
      {{"--log-level", "loud"}, "debug, info, warning or error"},
      {{"--log-level"}, "needs a value"},
      {{"--after-script", "-1"}, "--after-script"},
      {{"--after-script", "soon"}, "--after-script"},
  };
  for (const Case& c : cases) {
    auto r = ParseOptions(c.args);
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    // The argument of 100000 characters must not be echoed whole, so every message stays under 200
    // characters.
    EXPECT_LT(r.error.size(), 200u);
  }
}
