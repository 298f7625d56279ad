#pragma once
// A timed list of input steps, read from JSON, for scenario tests and `citydrive --script FILE`:
//
//   [ {"at": 0, "hold": "w"},                        seconds from the start of the script
//     {"after": 1.5, "release": "w"},                seconds after the previous step
//     {"axis": "Horizontal", "value": 0.5, "wait": 2},  then two seconds before the next step
//     {"tilt": [0.3, 0, -1]},                        the accelerometer
//     {"pointer": [200, 120]},                       the pointer, in screen pixels
//     {"press": "Canvas/Gas"}, {"after": 3, "lift": "Canvas/Gas"},  a widget held and let go
//     {"click": "Canvas/Pause"} ]                    a whole click
//
// A step without "at" or "after" follows the previous one at once. A step may hold several
// actions; they run in the order release, lift, hold, axis, tilt, pointer, press, click. Times
// are real (unscaled) seconds, so a script can press through a paused game. Members no step
// takes, unknown keys and axes, and times that go back are errors.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

struct InputStep {
  double time = 0;  // seconds from the start
  std::optional<KeyCode> release, hold;
  std::optional<std::string> lift, press, click;  // widget paths
  std::optional<std::string> axis;
  float value = 0;
  std::optional<Vector3> tilt;
  std::optional<Vector2> pointer;
};

struct InputScript {
  std::vector<InputStep> steps;  // in time order
};

struct InputScriptLoad {
  std::optional<InputScript> script;
  std::string error;  // "step 3: unknown key \"shift\""
};

InputScriptLoad ParseInputScript(const nlohmann::json& json);
InputScriptLoad ParseInputScriptText(std::string_view text);
InputScriptLoad LoadInputScript(const std::filesystem::path& file);

}  // namespace platform
