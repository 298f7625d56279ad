// The game executable. With a display it opens the window and runs in real time; headless it
// runs the frame loop with a fixed frame time. Either way it prints a status line each second of
// game time and a summary at exit.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/citydrive/CheckContent.h"
#include "apps/citydrive/Display.h"
#include "apps/citydrive/FirstScene.h"
#include "apps/citydrive/LoadingCard.h"
#include "apps/citydrive/ModeLine.h"
#include "apps/citydrive/Options.h"
#include "apps/citydrive/PrintPrefs.h"
#include "apps/citydrive/Registration.h"
#include "apps/citydrive/Startup.h"
#include "apps/citydrive/StopSignal.h"
#include "core/CarComponents.h"
#include "driving/CityStatus.h"
#include "driving/DrivingComponents.h"
#include "garage/GarageComponents.h"
#include "garage/GarageStatus.h"
#include "lapRace/RaceStatus.h"
#include "online/RoomCatalogue.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputScript.h"
#include "apps/citydrive/AfterScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/math/Random.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Object.h"
#include "platform/scenes/SceneManager.h"

using namespace platform;

// Runs in stages: parse, one-shot modes, player data, script, display, first scene, frame loop,
// shutdown. Exit codes are 0 for a good run, 1 for a failed start or first scene, 2 for a bad
// command line, script file or display, a data folder in use or content problems, and 3 for a
// script press that failed.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  citydrive::ParseResult parsed = citydrive::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "citydrive: %s\n%s", parsed.error.c_str(), citydrive::Usage());
    return 2;
  }
  const citydrive::Options& o = parsed.options;
  if (o.help) {
    std::fputs(citydrive::Help(), stdout);
    return 0;
  }
  // Set before any other work so that the log lines of startup already follow the chosen level.
  Log::SetLevel(o.logLevel);
  // Returns before the player data is opened, so a check needs neither the save nor the lock on
  // its folder.
  if (o.checkContent) return citydrive::RunContentCheck(stdout);
  // Seeded before startup and scene loading, so random draws made there repeat as well.
  if (o.seed) Random::Seed(*o.seed);
  citydrive::StartupResult started = citydrive::OpenPlayerData(o);
  if (!started.ok()) {
    std::fprintf(stderr, "citydrive: %s\n", started.error.c_str());
    return started.exitCode;
  }
  // Needs the store that OpenPlayerData has just opened, and so is refused while another instance
  // holds the folder.
  if (o.printPrefs) {
    std::fputs(citydrive::FormatPrefsListing().c_str(), stdout);
    Prefs::Close();
    return 0;
  }
  // Loaded before the display opens, so a bad script file ends the run without a window flashing
  // up.
  if (!o.scriptPath.empty()) {
    InputScriptLoad script = LoadInputScript(o.scriptPath);
    if (!script.script) {
      std::fprintf(stderr, "citydrive: the input script %s cannot be played: %s\n",
                   o.scriptPath.c_str(), script.error.c_str());
      return 2;
    }
    InputScriptPlayer::Play(std::move(*script.script));
  }
  citydrive::InstallStopSignals();
  // From here on a window may be open, so each early exit below closes the display.
  citydrive::DisplayChoice display = citydrive::OpenDisplay(o);
  if (!display.error.empty()) {
    std::fprintf(stderr, "citydrive: %s\n", display.error.c_str());
    Prefs::Close();
    return 2;
  }
  std::printf("%s\n", citydrive::ModeLine(o, display).c_str());
  // Output to a pipe or file is buffered; flushing shows the line at the start of the run, not at
  // its end.
  std::fflush(stdout);
  citydrive::RegisterComponents();
  game::RegisterRoomCatalogue();
  // Checked before ChooseFirstScene, which may carry out the first-time setup, so a misspelt name
  // does not set up a new save.
  if (const auto& list = SceneManager::BuildList();
      !o.scene.empty() && std::find(list.begin(), list.end(), o.scene) == list.end()) {
    std::fprintf(stderr, "citydrive: --scene %s is not in the build list\n", o.scene.c_str());
    citydrive::CloseDisplay();
    return 2;
  }
  const citydrive::FirstScene first = citydrive::ChooseFirstScene(o.scene);
  if (!first.error.empty()) {
    std::fprintf(stderr, "citydrive: %s\n", first.error.c_str());
    citydrive::CloseDisplay();
    return 2;
  }
  // Has to come before LoadFirstScene, during which no other frame is drawn.
  if (display.window) citydrive::ShowLoadingCard();
  if (!SceneManager::LoadFirstScene(first.scene)) {
    std::fprintf(stderr, "citydrive: the first scene could not be loaded (see the log above)\n");
    citydrive::CloseDisplay();
    return 1;
  }
  auto status = [] {
    std::printf(
        "t=%.0f %s\n", Time::unscaledTime(),
        (game::GarageStatusLine() + game::CityStatusLine() + game::RaceStatusLine()).c_str());
    std::fflush(stdout);
  };

  if (display.window) {
    citydrive::RunWindowed(o, status);
  } else {
    // Headless, script-held keys hold the same widgets as in the window.
    const std::string bindings = (Paths::AssetsDirectory() / "input" / "bindings.json").string();
    if (std::string error = InputBindings::LoadFile(bindings); !error.empty()) Log::Warning(error);
    // Fixed for the whole run, whatever the computing time, so game time depends on the frame
    // count alone: 600 frames at 60 fps make 10 s.
    const float frameTime = 1.0f / o.fps;
    const int frames = o.FrameCount();
    // Counted in frames, not seconds: at 60 fps a status line follows frames 60, 120, 180 and so
    // on.
    int nextStatus = static_cast<int>(o.fps);
    citydrive::AfterScript afterScript(o.afterScript);
    // The same reasons to stop as in the window, all tested before a step. Over comes last and is
    // reached only while the others let the run go on; the frame limit holds even if the script
    // has not finished.
    for (int i = 0; i < frames && !Application::QuitRequested() && !citydrive::StopRequested() &&
                    InputScriptPlayer::failures() == 0 && !afterScript.Over();
         ++i) {
      Runtime::Step(frameTime);
      if (Time::frameCount() >= nextStatus) {
        nextStatus += static_cast<int>(o.fps);
        status();
      }
    }
  }
  // Taken before quitting and the reset, while the last frame's scene still stands. A failed write
  // is reported but leaves the exit code alone.
  if (!o.screenshotPath.empty() && !ScreenCapture::CaptureScreenshot(o.screenshotPath).ok())
    std::fprintf(stderr, "citydrive: the screenshot %s was not written\n",
                 o.screenshotPath.c_str());
  Application::Quit();  // quit listeners save the store
  // A press no player could make fails the run; the script's log line said which and why.
  const bool scriptFailed = InputScriptPlayer::failures() > 0;
  // Printed ahead of the reset as well, so the frame, time and object counts describe the run as
  // it ended.
  std::printf("summary: frames=%d time=%.2f objects=%d %s\n", Time::frameCount(),
              Time::unscaledTime(), Object::LiveCount(), game::GarageStatusLine().c_str());
  Runtime::Reset();
  citydrive::CloseDisplay();
  return scriptFailed ? 3 : 0;
}
