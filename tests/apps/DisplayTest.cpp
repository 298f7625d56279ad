// Choosing the display: the window and headless flags, and --window where no display can be had.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "apps/citydrive/Display.h"
#include "apps/citydrive/ModeLine.h"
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
      // The value is copied into a string before unsetenv, since the pointer from getenv may not
      // outlive the change. nullopt records a variable that was not set, as distinct from one set
      // to empty.
      saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
      unsetenv(name);
    }
  }
  // Variables that were unset at the start are skipped and so stay unset. This also runs after a
  // failed assertion, so later tests in the process see the original environment.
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
  // Repeating a flag is accepted; only the two opposite flags together are an error.
  EXPECT_EQ(ParseOptions({"--headless", "--headless"}).options.display, Options::Display::Headless);
  EXPECT_EQ(ParseOptions({"--screenshot", "end.png"}).options.screenshotPath, "end.png");
  EXPECT_NE(ParseOptions({"--window", "--headless"}).error.find("cannot both be given"),
            std::string::npos);
  EXPECT_NE(ParseOptions({"--screenshot"}).error.find("needs a value"), std::string::npos);
}

// The lack of a display is an error only when a window was demanded. The other two choices also
// end without a window, but with an empty error.
TEST_F(NoDisplayTest, WindowWithoutADisplayIsAClearErrorAndAutoRunsHeadless) {
  citydrive::DisplayChoice forced = citydrive::OpenDisplay(ParseOptions({"--window"}).options);
  EXPECT_FALSE(forced.window);
  EXPECT_FALSE(forced.error.empty());
  // The message has to name the flag, so that the player can tell which option to drop.
  EXPECT_NE(forced.error.find("--window"), std::string::npos) << forced.error;

  citydrive::DisplayChoice wished = citydrive::OpenDisplay(Options{});
  EXPECT_FALSE(wished.window);
  EXPECT_EQ(wished.error, "");
  citydrive::DisplayChoice headless = citydrive::OpenDisplay(ParseOptions({"--headless"}).options);
  EXPECT_FALSE(headless.window);
  EXPECT_EQ(headless.error, "");
}

// The DisplayChoice values are built by hand, so the wording for a window is tested without
// opening one.
TEST(ModeLineTest, SaysWhereTheRunRunsWhyForHowLongAndHowToStopIt) {
  using citydrive::DisplayChoice;
  using citydrive::ModeLine;
  struct Case {
    // Lengths are worked out from these: with no arguments 600 frames at 60 fps make 10 s, and 2.5
    // s at 30 fps make 75 frames. In a window, --seconds counts wall time instead of game time,
    // and --frames wins when both are given.
    std::vector<std::string> args;
    // Only the first case sets the fourth member, and only its line goes on to suggest --window.
    DisplayChoice display;
    const char* line;
  } cases[] = {
      {{}, {false, "", "no display: DISPLAY and WAYLAND_DISPLAY are unset", true},
       "citydrive: headless for 600 frames (10 s of game time at 60 fps), no display: DISPLAY and "
       "WAYLAND_DISPLAY are unset; --window forces a window where there is a display; Ctrl+C "
       "stops it"},
      {{"--seconds", "2.5", "--fps", "30"}, {false, "", "as --headless asks"},
       "citydrive: headless for 2.5 s of game time (75 frames at 30 fps), as --headless asks; "
       "Ctrl+C stops it"},
      {{}, {true, "", "a display is available"},
       "citydrive: in a window until it is closed, a display is available; close it or press "
       "Ctrl+C to stop (--headless runs without one)"},
      {{"--seconds", "6"}, {true, "", "as --window asks"},
       "citydrive: in a window for 6 s of wall time, as --window asks; close it or press Ctrl+C "
       "to stop (--headless runs without one)"},
      {{"--frames", "90", "--seconds", "6"}, {true, "", "a display is available"},
       "citydrive: in a window for 90 frames, a display is available; close it or press Ctrl+C "
       "to stop (--headless runs without one)"},
  };
  // The whole line is compared, so a change to the wording or punctuation in ModeLine needs the
  // same change here.
  for (const Case& c : cases) EXPECT_EQ(ModeLine(ParseOptions(c.args).options, c.display), c.line);
}
