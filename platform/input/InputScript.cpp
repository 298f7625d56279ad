/*
 * Turns JSON into a time-ordered list of input steps. Loading from a file reads its text, hands it
 * to the text parser, and that hands the parsed document to ParseInputScript, so the three entry
 * points end in the same step loop. The loop gives each step its own StepReader and passes one
 * running clock, `cursor`, from step to step. The first error stops the parse: the caller gets a
 * message and no script, not the steps read so far.
 */
#include "platform/input/InputScript.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/JsonTree.h"
#include "platform/app/ShortQuote.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

using nlohmann::json;

// A number that fits a float: finite as a double and within the float's range before narrowing.
std::optional<float> AsFloat(const json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // The range test comes before the cast because narrowing a double beyond the float range is
  // undefined; 1e39 is refused here.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
  return static_cast<float>(d);
}

// Typed access to one step's members. It refers to the step without copying it, so the document
// must outlive the reader. The readers return false once an error is recorded.
struct StepReader {
  const json& step;
  std::string error;

  // Keeps the first message and returns false, so callers can write `return Fail(...)`.
  bool Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  // The member must exist: `step` is const, and operator[] on a const json object does not add a
  // missing key. Callers test contains() first.
  bool Seconds(const char* key, double& out) {
    const json& v = step[key];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
      return Fail(std::string("\"") + key + "\" must be a number of seconds, 0 or more");
    out = v.get<double>();
    return true;
  }
  // A missing member is fine and leaves `out` empty; an empty path is an error.
  bool Text(const char* key, std::optional<std::string>& out) {
    if (!step.contains(key)) return true;
    if (!step[key].is_string() || step[key].get<std::string>().empty())
      return Fail(std::string("\"") + key + "\" must be a widget path");
    out = step[key].get<std::string>();
    return true;
  }
  bool Key(const char* key, std::optional<KeyCode>& out) {
    if (!step.contains(key)) return true;
    if (!step[key].is_string()) return Fail(std::string("\"") + key + "\" must be a key name");
    // KeyFromName has no match for "none", so a script cannot hold or release it.
    out = KeyFromName(step[key].get<std::string>());
    return out ? true : Fail("unknown key " + ShortQuote(step[key].get_ref<const std::string&>()));
  }
  // N comes from the caller's array, so "tilt" needs exactly 3 entries and "pointer" 2. A bad
  // entry can leave `out` partly filled; callers must not use it after false.
  template <std::size_t N>
  bool Numbers(const char* key, float (&out)[N]) {
    const json& v = step[key];
    if (!v.is_array() || v.size() != N)
      return Fail(std::string("\"") + key + "\" must be " + std::to_string(N) + " numbers");
    for (std::size_t i = 0; i < N; ++i) {
      const std::optional<float> number = AsFloat(v[i]);
      if (!number)
        return Fail(std::string("\"") + key + "\" must be " + std::to_string(N) +
                    " numbers within a float's range");
      out[i] = *number;
    }
    return true;
  }
};

// Must list each member ReadStep handles: one missing here is rejected as unknown before it is
// read.
constexpr std::string_view kMembers[] = {"at",   "after", "wait", "release", "lift",  "hold",
                                         "axis", "value", "tilt", "pointer", "press", "click"};

bool Known(std::string_view member) {
  for (std::string_view m : kMembers)
    if (m == member) return true;
  return false;
}

// Reads one step; `cursor` is when the previous step ended (its time plus its wait).
bool ReadStep(StepReader& r, double& cursor, InputStep& out) {
  const json& s = r.step;
  if (!s.is_object()) return r.Fail("a step must be an object");
  // Checked first, so that a misspelt member is reported instead of silently ignored.
  for (const auto& [member, value] : s.items())
    if (!Known(member)) return r.Fail("unknown member " + ShortQuote(member));
  if (s.contains("at") && s.contains("after")) return r.Fail("\"at\" and \"after\" together");

  out.time = cursor;
  double t = 0;
  if (s.contains("at")) {
    if (!r.Seconds("at", t)) return false;
    // The small tolerance absorbs rounding in summed times. Three steps of "after": 0.1 put the
    // cursor at 0.30000000000000004, and a following "at": 0.3 must still pass.
    if (t + 1e-9 < cursor) return r.Fail("\"at\" goes back before the previous step");
    out.time = t;
  } else if (s.contains("after")) {
    if (!r.Seconds("after", t)) return false;
    out.time = cursor + t;
  }
  double wait = 0;
  if (s.contains("wait") && !r.Seconds("wait", wait)) return false;
  // "after" counts from the end of the previous wait: a step at 2 with "wait": 1.5 moves the
  // cursor to 3.5, so "after": 0.5 next gives 4.
  cursor = out.time + wait;

  if (!r.Key("release", out.release) || !r.Key("hold", out.hold)) return false;
  if (!r.Text("lift", out.lift) || !r.Text("press", out.press) || !r.Text("click", out.click))
    return false;
  if (s.contains("axis") != s.contains("value"))
    return r.Fail("\"axis\" and \"value\" go together");
  if (s.contains("axis")) {
    // Axis names are checked while parsing, so Input must already know the axis when the script is
    // read.
    if (!s["axis"].is_string() || !Input::HasAxis(s["axis"].get<std::string>()))
      return r.Fail("unknown axis " + ShortJson(s["axis"]));
    const std::optional<float> value = AsFloat(s["value"]);
    if (!value) return r.Fail("\"value\" must be a number within a float's range");
    out.axis = s["axis"].get<std::string>();
    out.value = *value;
  }
  if (s.contains("tilt")) {
    float v[3];
    if (!r.Numbers("tilt", v)) return false;
    out.tilt = Vector3{v[0], v[1], v[2]};
  }
  if (s.contains("pointer")) {
    float v[2];
    if (!r.Numbers("pointer", v)) return false;
    out.pointer = Vector2{v[0], v[1]};
  }
  return true;
}

}  // namespace

InputScriptLoad ParseInputScript(const json& document) {
  const json* steps = &document;
  // Points into the document to avoid a copy. An object without "steps" stays selected and fails
  // the array test below; an empty array is valid and gives a script with no steps.
  if (document.is_object() && document.contains("steps")) steps = &document["steps"];
  if (!steps->is_array())
    return {std::nullopt, "an input script is an array of steps (or {\"steps\": [...]})"};
  InputScript script;
  double cursor = 0;
  for (std::size_t i = 0; i < steps->size(); ++i) {
    StepReader reader{(*steps)[i], {}};
    InputStep step;
    // Step numbers in errors count from 0, so the third step is "step 2".
    if (!ReadStep(reader, cursor, step))
      return {std::nullopt, "step " + std::to_string(i) + ": " + reader.error};
    script.steps.push_back(std::move(step));
  }
  return {std::move(script), ""};
}

InputScriptLoad ParseInputScriptText(std::string_view text) {
  json document;
  if (const std::optional<JsonTreeError> error = ParseJsonTree(text, document))
    return {std::nullopt, "the input script is not valid JSON: " + error->message};
  return ParseInputScript(document);
}

// Adds the file name to parse errors; the failure to open already carries it.
InputScriptLoad LoadInputScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "cannot read input script " + file.string()};
  std::ostringstream text;
  text << in.rdbuf();
  InputScriptLoad load = ParseInputScriptText(text.str());
  if (!load.script) load.error = file.string() + ": " + load.error;
  return load;
}

}  // namespace platform
