/*
 * Turns the options and the display choice into one sentence about the run. The length is worded
 * by what bounds it: frames and game time when headless, frames, wall time or closing when in a
 * window.
 */
#include "apps/citydrive/ModeLine.h"

#include <cstdio>

namespace citydrive {
namespace {

// Four significant digits without trailing zeros: 10.0 prints as "10", 33.3333 as "33.33".
std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", s);
  return text;
}

// Leads with the unit the user gave: --seconds 2.5 gives "2.5 s of game time (150 frames at 60
// fps)", while the default gives "600 frames (10 s of game time at 60 fps)".
std::string HeadlessLength(const Options& o) {
  const std::string frames = std::to_string(o.FrameCount()) + " frames";
  const std::string rate = " at " + Seconds(o.fps) + " fps";
  if (o.seconds && !o.frames)
    return Seconds(*o.seconds) + " s of game time (" + frames + rate + ")";
  return frames + " (" + Seconds(o.FrameCount() / double(o.fps)) + " s of game time" + rate + ")";
}

std::string WindowLength(const Options& o) {
  if (o.frames) return " for " + std::to_string(*o.frames) + " frames";
  if (o.seconds) return " for " + Seconds(*o.seconds) + " s of wall time";
  return " until it is closed";
}

}  // namespace

std::string ModeLine(const Options& o, const DisplayChoice& display) {
  if (display.window)
    return "citydrive: in a window" + WindowLength(o) + ", " + display.why +
           "; close it or press Ctrl+C to stop (--headless runs without one)";
  std::string line = "citydrive: headless for " + HeadlessLength(o) + ", " + display.why;
  if (display.suggestWindow) line += "; --window forces a window where there is a display";
  return line + "; Ctrl+C stops it";
}

}  // namespace citydrive
