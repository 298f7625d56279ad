#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Log.h"

namespace citydrive {

struct Options {
  std::optional<int> frames;               // --frames N: stop after N frames
  std::optional<double> seconds;  // --seconds S: wall seconds in the window, game seconds headless
  float fps = 60;                          // --fps F: the headless frame rate
  std::optional<unsigned long long> seed;  // --seed N
  std::string dataDir;                     // --data-dir D
  std::string settingsPath;                // --settings FILE
  std::string scriptPath;                  // --script FILE
  std::optional<double> afterScript;       // --after-script S: end S seconds after the script
  std::string scene;                       // --scene NAME: start in this build-list scene
  bool printPrefs = false;                 // --print-prefs
  bool checkContent = false;               // --check-content: report content problems and exit
  // --window / --headless force either; otherwise a window opens when a display is available.
  enum class Display { Auto, Window, Headless } display = Display::Auto;
  std::string screenshotPath;  // --screenshot FILE: the last frame as a PNG at exit
  // --verbose (debug) or --log-level LEVEL: the lowest level of log line printed.
  platform::LogLevel logLevel = platform::LogLevel::Info;
  bool help = false;

  // Frames to run: --frames, else --seconds at --fps, else 600. ParseOptions has checked that it
  // fits an int.
  int FrameCount() const;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();  // the synopsis, printed with an argument error
const char* Help();   // --help: the synopsis and what each option does

}  // namespace citydrive
