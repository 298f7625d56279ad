// Choosing the display: the window and headless flags, and --window where no display can be had.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "apps/citydrive/Display.h"
#include "apps/citydrive/Options.h"

using citydrive::Options;
using citydrive::ParseOptions;

namespace {

// Runs with neither display variable set, and puts them back after.
class NoDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* v = std::getenv(name);
      saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_)
      if (value) setenv(name.c_str(), value->c_str(), 1);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(DisplayOptionsTest, WindowHeadlessAndScreenshotParse) {
  EXPECT_EQ(ParseOptions({}).options.display, Options::Display::Auto);
  EXPECT_EQ(ParseOptions({"--window"}).options.display, Options::Display::Window);
  EXPECT_EQ(ParseOptions({"--headless", "--headless"}).options.display, Options::Display::Headless);
  EXPECT_EQ(ParseOptions({"--screenshot", "end.png"}).options.screenshotPath, "end.png");
  EXPECT_NE(ParseOptions({"--window", "--headless"}).error.find("cannot both be given"),
            std::string::npos);
  EXPECT_NE(ParseOptions({"--screenshot"}).error.find("needs a value"), std::string::npos);
}

TEST_F(NoDisplayTest, WindowWithoutADisplayIsAClearErrorAndAutoRunsHeadless) {
  citydrive::DisplayChoice forced = citydrive::OpenDisplay(ParseOptions({"--window"}).options);
  EXPECT_FALSE(forced.window);
  EXPECT_FALSE(forced.error.empty());
  EXPECT_NE(forced.error.find("--window"), std::string::npos) << forced.error;

  citydrive::DisplayChoice wished = citydrive::OpenDisplay(Options{});
  EXPECT_FALSE(wished.window);
  EXPECT_EQ(wished.error, "");
  citydrive::DisplayChoice headless = citydrive::OpenDisplay(ParseOptions({"--headless"}).options);
  EXPECT_FALSE(headless.window);
  EXPECT_EQ(headless.error, "");
}
