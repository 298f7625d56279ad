#pragma once
// The game's display: a window when one can be had (or is asked for), else headless.
#include <functional>
#include <string>

#include "apps/citydrive/Options.h"

namespace citydrive {

struct DisplayChoice {
  bool window = false;
  std::string error;  // set when --window cannot be honoured (exit code 2)
  std::string why;    // why the run has, or has not, a window (for the mode line)
  bool suggestWindow = false;  // headless although a window was not refused: name --window
};

// Opens the window when the options and the machine allow; a window that was only wished for
// and cannot open logs one line and the game runs headless.
DisplayChoice OpenDisplay(const Options& options);

// The windowed frame loop: real frame times paced to the target frame rate, until the player
// quits, Ctrl+C stops it, or --frames run out or --seconds of wall time pass. `status` runs each
// second of game time.
void RunWindowed(const Options& options, const std::function<void()>& status);

// Closes the window, if one is open.
void CloseDisplay();

}  // namespace citydrive
