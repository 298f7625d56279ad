// The gallery's renderer for screen states that need a set-up (tools/screens.sh runs it): the
// state named in $CITYDRIVE_GALLERY is reached in the real window as the headless screen check
// reaches it, drawn in the window and saved as $CITYDRIVE_SHOTS/NAME.png. Without those two it has nothing to do.
// $CITYDRIVE_GALLERY_SIZE ("800x600") draws it at another of the screen check's sizes.
#include <cstdio>
#include <cstdlib>

#include "lapRace/LapRaceComponents.h"
#include "platform/app/Paths.h"
#include "platform/app/Screen.h"
#include "platform/input/InputBindings.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/window/Window.h"
#include "tests/scenarios/ScreenStates.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {
namespace {

class ScreenGalleryTest : public WindowTest {};

TEST_F(ScreenGalleryTest, RendersTheNamedState) {
  const char* name = std::getenv("CITYDRIVE_GALLERY");
  const char* dir = std::getenv("CITYDRIVE_SHOTS");
  if (!name || !*name || !dir || !*dir)
    GTEST_SKIP() << "set CITYDRIVE_GALLERY (a state's name) and CITYDRIVE_SHOTS (a folder)";
  game::RegisterLapRaceComponents();
  const nlohmann::json doc = game::tests::ScreenStates();
  const nlohmann::json* state = game::tests::FindScreenState(doc, name);
  ASSERT_TRUE(state) << name;
  // Reached headless, as the check reaches it (a software-drawn frame costs too much for the
  // seconds a state takes), then drawn in the window; with CITYDRIVE_GALLERY_LIVE set, in the
  // window all the way, to compare.
  const std::string bindings = (Paths::AssetsDirectory() / "input" / "bindings.json").string();
  WindowOptions options;
  options.bindingsPath = bindings;
  if (const char* size = std::getenv("CITYDRIVE_GALLERY_SIZE"); size && *size) {
    ASSERT_EQ(std::sscanf(size, "%dx%d", &options.width, &options.height), 2) << size;
  }
  const char* live = std::getenv("CITYDRIVE_GALLERY_LIVE");
  if (live && *live) {
    ASSERT_TRUE(Open(options));
    const auto step = [](float seconds) {
      for (float t = 0; t < seconds - 1e-4f; t += kFrame) Frames(1);
    };
    ASSERT_EQ(game::tests::ReachScreenState(doc, *state, step), "") << name;
  } else {
    ASSERT_EQ(InputBindings::LoadFile(bindings), "");
    Screen::SetSize(options.width, options.height);
    ASSERT_EQ(game::tests::ReachScreenState(doc, *state,
                                            [](float s) { Runtime::RunSeconds(s, kFrame); }),
              "")
        << name;
    ASSERT_TRUE(Open(options));
  }
  Frames(3);
  ScreenCapture::SetDirectory(dir);
  EXPECT_TRUE(ScreenCapture::CaptureScreenshot(std::string(name) + ".png").ok()) << name;
}

}  // namespace
}  // namespace window_test
