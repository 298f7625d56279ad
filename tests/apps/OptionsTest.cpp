#include <gtest/gtest.h>

#include "apps/citydrive/Options.h"

using citydrive::ParseOptions;

TEST(OptionsTest, GoodLinesParse) {
  auto r = ParseOptions({"--frames", "120", "--fps", "30", "--seed", "7", "--data-dir", "/tmp/x"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(*r.options.frames, 120);
  EXPECT_FLOAT_EQ(r.options.fps, 30);
  EXPECT_EQ(*r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
}

TEST(OptionsTest, BadLinesGiveAClearError) {
  struct Case {
    std::vector<std::string> args;
    const char* fragment;
  } cases[] = {
      {{"--frames"}, "needs a value"},  {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-3"}, "--frames"}, {{"--seconds", "nan"}, "--seconds"},
      {{"--fps", "0"}, "--fps"},        {{"--seed", "1x"}, "--seed"},
      {{"--fly"}, "unknown argument"},
  };
  for (const Case& c : cases) {
    auto r = ParseOptions(c.args);
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
  }
}
