/*
 * Turns the argument list into an Options value or one error message, in a single pass from left
 * to right. Flags that take a value pull the next argument through one shared lambda, and numbers
 * go through ParseNumber, which accepts whole strings only. The first bad argument ends the parse.
 * Checks that involve several flags wait until the pass is over, and FrameCount relies on them
 * later.
 */
#include "apps/citydrive/Options.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "platform/app/ShortQuote.h"

namespace citydrive {
namespace {

// Succeeds only if the number uses up the whole text: "12" passes, while "12x", "" and " 12" fail.
// from_chars ignores the locale, so the decimal sign is always a point, and it takes no leading
// plus.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Keeps an overlong argument from flooding the error line.
std::string Quoted(const std::string& value) { return platform::ShortQuote(value, 40); }

}  // namespace

const char* Usage() {
  return "usage: citydrive [--frames N] [--seconds S] [--fps F] [--seed N] [--data-dir DIR]\n"
         "                 [--settings FILE] [--script FILE] [--after-script S] [--print-prefs]\n"
         "                 [--check-content] [--window | --headless] [--screenshot FILE]\n"
         "                 [--scene NAME]"
         " [--verbose | --log-level debug|info|warning|error]\n";
}

const char* Help() {
  // Static because the returned pointer must outlive the call; the text is put together once, on
  // first use.
  static const std::string text = std::string(Usage()) + R"(
Without a display (DISPLAY or WAYLAND_DISPLAY) the game runs headless for 600 frames and exits;
with one it opens a 1280x720 window and runs until the window is closed. Ctrl+C stops either.

  --window, --headless  force the window (it needs a display) or the headless run
  --frames N            stop after N frames
  --seconds S           stop after S seconds: of wall time in the window; of game time headless,
                        that is S x fps frames however long they take to compute
  --fps F               the fixed frame rate of the headless run (default 60)
  --seed N              seed the one random generator, so a run repeats
  --data-dir DIR        where the save and the service journals live
                        (default $XDG_DATA_HOME/citydrive, else ~/.local/share/citydrive)
  --settings FILE       the settings file with the outside services' identifiers
  --script FILE         play an input script. Its times are seconds of the game's unscaled clock,
                        the sum of frame times: headless 1/fps a frame; in the window each frame's
                        real time but at most 0.1 s, so under heavy load a script runs behind the
                        wall clock. A pause does not stop that clock.
  --scene NAME          start in that scene of the build list instead of the garage
  --screenshot FILE     write the last frame as a PNG at exit
  --after-script S      end the run S seconds after the script's last step
  --print-prefs         print every stored key (key, type, value) and exit
  --check-content       check every scene and resource under assets/ and exit (2 on problems)
  --verbose, -v         print the debug lines too (the same as --log-level debug)
  --log-level LEVEL     the lowest level of log line printed: debug, info (default), warning, error
  --help, -h            this text
)";
  return text.c_str();
}

// Adding 0.5 before the cast rounds to the nearest frame, as seconds are never negative: 0.01 s at
// 60 fps is 0.6, plus 0.5 is 1.1, so 1 frame. Anything under half a frame gives 0.
int Options::FrameCount() const {
  if (frames) return *frames;
  if (seconds) return static_cast<int>(*seconds * fps + 0.5);
  return 600;
}

// A repeated flag overwrites its earlier value, so the last one counts, except that --window and
// --headless exclude each other. On failure the options hold what was read up to then, and callers
// must look at `error` first.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Moves `i` onto the value so the loop does not read it again as a flag. The next argument is
    // taken whatever it looks like: "--frames --help" fails on the value "--help" instead of
    // showing the help. When nothing follows, the message is already in `r`, so callers just
    // return it.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--print-prefs") {
      o.printPrefs = true;
    } else if (flag == "--check-content") {
      o.checkContent = true;
    } else if (flag == "--frames") {
      int n = 0;
      if (!value(v)) return r;
      // Zero is allowed and means a run without a single frame.
      if (!ParseNumber(v, n) || n < 0)
        return {o, "--frames takes a whole number of frames, not " + Quoted(v)};
      o.frames = n;
    } else if (flag == "--seconds") {
      double s = 0;
      if (!value(v)) return r;
      // from_chars also reads "nan" and "inf". The negated comparison turns away nan, for which
      // every comparison is false, and isfinite turns away infinity, which no frame count could
      // hold.
      if (!ParseNumber(v, s) || !(s >= 0) || !std::isfinite(s))
        return {o, "--seconds takes a number of seconds, not " + Quoted(v)};
      o.seconds = s;
    } else if (flag == "--fps") {
      float f = 0;
      if (!value(v)) return r;
      // Written as a negated range so that nan fails too. The lower bound also keeps 1/fps finite
      // and the whole-number rate used for headless status lines at 1 or more.
      if (!ParseNumber(v, f) || !(f >= 1 && f <= 1000))
        return {o, "--fps takes a rate from 1 to 1000, not " + Quoted(v)};
      o.fps = f;
    } else if (flag == "--seed") {
      unsigned long long s = 0;
      if (!value(v)) return r;
      // The target is unsigned, so a minus sign is refused instead of wrapping round to a huge
      // seed.
      if (!ParseNumber(v, s)) return {o, "--seed takes a whole number, not " + Quoted(v)};
      o.seed = s;
    } else if (flag == "--data-dir") {
      if (!value(o.dataDir)) return r;
      // An empty name would quietly mean the default save, the one a test run must not touch.
      if (o.dataDir.empty()) return {o, "--data-dir takes a folder, not an empty name"};
    } else if (flag == "--settings") {
      if (!value(o.settingsPath)) return r;
    } else if (flag == "--script") {
      if (!value(o.scriptPath)) return r;
    } else if (flag == "--after-script") {
      double s = 0;
      if (!value(v)) return r;
      if (!ParseNumber(v, s) || !(s >= 0)) return {o, "--after-script takes seconds, not " + Quoted(v)};
      o.afterScript = s;
    } else if (flag == "--scene") {
      if (!value(o.scene)) return r;
      if (o.scene.empty()) return {o, "--scene takes the name of a scene in the build list"};
    } else if (flag == "--window" || flag == "--headless") {
      auto wanted = flag == "--window" ? Options::Display::Window : Options::Display::Headless;
      // Giving the same flag twice is fine; only the opposite one conflicts.
      if (o.display != Options::Display::Auto && o.display != wanted)
        return {o, "--window and --headless cannot both be given"};
      o.display = wanted;
    } else if (flag == "--verbose" || flag == "-v") {
      // Shares its field with --log-level, so whichever comes later on the line decides.
      o.logLevel = platform::LogLevel::Debug;
    } else if (flag == "--log-level") {
      if (!value(v)) return r;
      const std::optional<platform::LogLevel> level = platform::Log::ParseLevel(v);
      if (!level) return {o, "--log-level takes debug, info, warning or error, not " + Quoted(v)};
      o.logLevel = *level;
    } else if (flag == "--screenshot") {
      if (!value(o.screenshotPath)) return r;
    } else {
      return {o, "unknown argument " + Quoted(flag)};
    }
  }
  // Checked once every flag is read: --fps may come after --seconds.
  if (o.seconds && !o.frames && *o.seconds * o.fps + 0.5 > double(INT_MAX))
    return {o, "--seconds at " + std::to_string(int(o.fps)) + " frames a second gives more than " +
                   std::to_string(INT_MAX) + " frames"};
  // Every failure has returned by now, so `error` is empty here.
  return r;
}

}  // namespace citydrive
