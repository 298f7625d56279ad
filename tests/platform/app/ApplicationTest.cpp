/*
 * Checks the process-wide application state: settable values, opened links, the quit flag, pausing
 * and scene changes, and then the screen and system figures. All of it is static, so the tests
 * reset it around themselves. Listeners are the exception, as they outlive a reset and have to be
 * removed by id.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"

namespace platform {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Reset();
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override {
    // Reset leaves listeners in place, and these lambdas hold references to locals of a finished
    // test, so a listener left behind would write to dead variables in a later one.
    for (Application::ListenerId id : ids_) Application::RemoveListener(id);
    Application::Reset();
  }
  // Ids of the listeners a test leaves registered; TearDown removes them.
  std::vector<Application::ListenerId> ids_;
};

TEST_F(ApplicationTest, DefaultsAreADesktopWithNetworkAndEverythingIsSettable) {
  EXPECT_EQ(Application::Platform(), PlatformKind::Desktop);
  EXPECT_EQ(Application::InternetReachability(), Reachability::ViaLocalArea);
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_FALSE(Application::IsPaused());

  Application::SetPlatform(PlatformKind::Android);
  Application::SetInternetReachability(Reachability::NotReachable);
  Application::SetVersion("2.3.1");
  Application::SetIdentifier("test.identifier");
  Application::SetTargetFrameRate(30);
  EXPECT_EQ(PlatformName(Application::Platform()), "Android");
  EXPECT_EQ(Application::InternetReachability(), Reachability::NotReachable);
  EXPECT_EQ(Application::Version(), "2.3.1");
  EXPECT_EQ(Application::Identifier(), "test.identifier");
  EXPECT_EQ(Application::TargetFrameRate(), 30);

  Application::Reset();
  EXPECT_EQ(Application::Platform(), PlatformKind::Desktop);
  // Only the loss of the set version is checked, so the default version can change without
  // touching this test.
  EXPECT_NE(Application::Version(), "2.3.1");
}

TEST_F(ApplicationTest, OpenURLIsRecordedAndLogged) {
  Application::OpenURL("https://a.invalid/x");
  Application::OpenURL("https://b.invalid/y");
  EXPECT_EQ(Application::OpenedURLs(),
            (std::vector<std::string>{"https://a.invalid/x", "https://b.invalid/y"}));
  EXPECT_TRUE(Log::Contains("OpenURL https://a.invalid/x"));
  Application::Reset();
  EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST_F(ApplicationTest, QuitSetsTheFlagAndRunsQuitListenersOnce) {
  int quits = 0;
  ids_.push_back(Application::AddQuitListener([&] { ++quits; }));
  Application::Quit();
  // The second call finds the quit already requested and doesn't run the listeners again, so
  // `quits` stays 1.
  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationTest, PauseListenersRunOnChangesOnly) {
  std::vector<bool> seen;
  ids_.push_back(Application::AddPauseListener([&](bool paused) { seen.push_back(paused); }));
  Application::SetPaused(true);
  // Repeating the current state tells nobody: three calls give two entries, true and false.
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Application::IsPaused());
}

TEST_F(ApplicationTest, ListenersSurviveResetAndCanRemoveThemselvesWhileRunning) {
  int sceneChanges = 0;
  int others = 0;
  // Captured by reference, since the id is known only once the listener has been added. It isn't
  // put in `ids_` because the listener removes itself on its first call.
  Application::ListenerId self = 0;
  self = Application::AddSceneChangeListener([&] {
    ++sceneChanges;
    Application::RemoveListener(self);
  });
  ids_.push_back(Application::AddSceneChangeListener([&] { ++others; }));
  Application::Reset();
  Application::NotifySceneChange();
  Application::NotifySceneChange();
  EXPECT_EQ(sceneChanges, 1);
  // Both notifications reach the second listener, so a removal in the middle of the first one
  // doesn't make it skip the next in line.
  EXPECT_EQ(others, 2);
}

TEST(ScreenAndSystemInfoTest, DefaultsAndOverrides) {
  // There is no fixture here, so the test resets both classes itself, before and after.
  Screen::Reset();
  SystemInfo::Reset();
  EXPECT_EQ(Screen::Width(), 1920);
  EXPECT_EQ(Screen::Height(), 1080);
  EXPECT_GT(Screen::Dpi(), 0.0f);
  EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
  Screen::SetSize(800, 480);
  Screen::SetDpi(320.0f);
  SystemInfo::SetSystemMemorySize(1024);
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 480);
  EXPECT_EQ(Screen::Dpi(), 320.0f);
  EXPECT_EQ(SystemInfo::SystemMemorySize(), 1024);
  Screen::Reset();
  SystemInfo::Reset();
  EXPECT_EQ(Screen::Width(), 1920);
}

}  // namespace
}  // namespace platform
