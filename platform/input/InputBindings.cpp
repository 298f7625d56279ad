/*
 * Translates key and pad events into widget presses and axis values, using bindings loaded from
 * JSON. Key, PadButton and PadAxis turn an event into an input name and an amount from 0 to 1;
 * Drive finds the bindings with that name, and Set updates their held state, widget and axis.
 * Bindings and held records are parallel lists sharing one index, so whatever replaces the
 * bindings must first release what is held and then rebuild the records.
 */
#include "platform/input/InputBindings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "platform/input/WidgetPress.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

constexpr float kAnalogPress = 0.5f;  // travel beyond which a stick or trigger holds its widgets
constexpr float kDeadZone = 0.15f;

struct Held {
  float amount = 0;    // 0..1 of the binding's value
  std::string widget;  // the widget this binding holds down; empty when none
};

struct State {
  std::vector<InputBinding> bindings;
  std::vector<Held> held;  // one per binding
};

State& S() {
  static State s;
  return s;
}

// Reset forgets what is held without sending LetGo, and keeps the loaded bindings.
const bool kResetHook =
    (Runtime::AddResetHook("input.bindings", [] { S().held.assign(S().bindings.size(), {}); }),
     true);

// Checks an input name; empty when it is known.
std::string CheckInput(const std::string& input) {
  // Pad names are not checked against a list; any text after "pad " is accepted.
  if (input.starts_with("pad ")) return input.size() > 4 ? "" : "a pad input needs a name";
  return KeyFromName(input) ? "" : "\"" + input + "\" is not a key name";
}

// Recomputes the axis from all its active bindings, so releasing one input leaves the others in
// effect. A key with value 1 at amount 1 and a stick with value -1 at amount 0.4 give 0.6.
void UpdateAxis(const std::string& axis) {
  if (axis.empty()) return;
  float sum = 0;
  bool any = false;
  for (std::size_t i = 0; i < S().bindings.size(); ++i)
    if (S().bindings[i].axis == axis && S().held[i].amount > 0) {
      sum += S().bindings[i].value * S().held[i].amount;
      any = true;
    }
  // Tests for an active binding, not for a nonzero sum: opposing inputs hold the axis at 0, while
  // no input hands it back to its own keys.
  if (any)
    Input::SetAxis(axis, std::clamp(sum, -1.0f, 1.0f));
  else
    Input::ClearAxis(axis);
}

// Widgets react to crossing half travel, the axis to any change. Going 0.3, 0.6, 0.8, 0.4 holds
// the widget at 0.6 and lets go at 0.4, while the axis is updated at all four.
void Set(std::size_t index, float amount) {
  const InputBinding& b = S().bindings[index];
  Held& h = S().held[index];
  const bool wasDown = h.amount >= kAnalogPress, isDown = amount >= kAnalogPress;
  // Stored before UpdateAxis, which reads it for the sum.
  h.amount = amount;
  if (isDown && !wasDown) {
    // Only the first path that is found gets tried, even if its Send fails. The path is remembered
    // on success, so the later release goes to the same widget.
    for (const std::string& path : b.hold)
      if (GameObject::Find(path)) {
        if (WidgetPress::Send(path, WidgetAction::Hold)) h.widget = path;
        break;
      }
  } else if (!isDown && wasDown && !h.widget.empty()) {
    std::string path = std::move(h.widget);
    h.widget.clear();
    // The widget may have gone with its scene; there is nothing left to let go of then.
    if (GameObject::Find(path)) WidgetPress::Send(path, WidgetAction::LetGo);
  }
  UpdateAxis(b.axis);
}

void Drive(std::string_view input, float amount) {
  if (S().held.size() != S().bindings.size()) S().held.assign(S().bindings.size(), {});
  // Unchanged amounts are skipped, so repeated key-down events have no further effect.
  for (std::size_t i = 0; i < S().bindings.size(); ++i)
    if (S().bindings[i].input == input && S().held[i].amount != amount) Set(i, amount);
}

}  // namespace

// Builds the new list aside and touches the shared state only after the last entry has passed,
// which is how an error keeps the old bindings.
std::string InputBindings::Load(std::string_view text) {
  // With exceptions turned off, a syntax error comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return "not valid JSON";
  if (!doc.is_object() || !doc.contains("bindings") || !doc["bindings"].is_array())
    return "expected {\"bindings\": [...]}";
  std::vector<InputBinding> loaded;
  int index = 0;
  for (const nlohmann::json& entry : doc["bindings"]) {
    std::string where = "binding " + std::to_string(index++) + ": ";
    if (!entry.is_object()) return where + "expected an object";
    InputBinding b;
    if (!entry.contains("input") || !entry["input"].is_string())
      return where + "\"input\" must name a key or pad input";
    b.input = entry["input"].get<std::string>();
    // Drive compares names exactly and Key sends them in lower case, so they are stored that way.
    std::transform(b.input.begin(), b.input.end(), b.input.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (std::string why = CheckInput(b.input); !why.empty()) return where + why;
    if (entry.contains("hold")) {
      const nlohmann::json& hold = entry["hold"];
      if (!hold.is_array()) return where + "\"hold\" must be a list of widget paths";
      for (const nlohmann::json& path : hold) {
        if (!path.is_string() || path.get<std::string>().empty())
          return where + "\"hold\" must be a list of widget paths";
        b.hold.push_back(path.get<std::string>());
      }
    }
    if (entry.contains("axis")) {
      if (!entry["axis"].is_string()) return where + "\"axis\" must be an axis name";
      b.axis = entry["axis"].get<std::string>();
      if (!Input::HasAxis(b.axis)) return where + "no axis is named \"" + b.axis + "\"";
    }
    if (entry.contains("value")) {
      if (!entry["value"].is_number() || !std::isfinite(entry["value"].get<double>()))
        return where + "\"value\" must be a number";
      // A value of 2 becomes 1, and a missing one keeps the default of 1.
      b.value = std::clamp(entry["value"].get<float>(), -1.0f, 1.0f);
    }
    if (b.hold.empty() && b.axis.empty()) return where + "binds nothing (no \"hold\", no \"axis\")";
    loaded.push_back(std::move(b));
  }
  // Must run before the swap: the held records still refer to the old bindings, whose widgets and
  // axes need letting go.
  ReleaseAll();
  S().bindings = std::move(loaded);
  S().held.assign(S().bindings.size(), {});
  return {};
}

std::string InputBindings::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read " + path;
  std::stringstream text;
  text << in.rdbuf();
  std::string error = Load(text.str());
  return error.empty() ? error : path + ": " + error;
}

const std::vector<InputBinding>& InputBindings::All() { return S().bindings; }

void InputBindings::Clear() {
  ReleaseAll();
  S() = State{};
}

void InputBindings::Key(KeyCode key, bool down) {
  std::string name(KeyName(key));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  Drive(name, down ? 1.0f : 0.0f);
}

void InputBindings::PadButton(std::string_view button, bool down) {
  Drive("pad " + std::string(button), down ? 1.0f : 0.0f);
}

// A stick axis drives two inputs, one for each direction. For "leftx" at -0.6, "pad leftx+" gets 0
// and "pad leftx-" gets 0.6, so swinging across the centre releases the opposite side too. Travel
// below the dead zone counts as 0; beyond it the value is not rescaled, so 0.2 stays 0.2.
void InputBindings::PadAxis(std::string_view axis, float value) {
  std::string base = "pad " + std::string(axis);
  if (axis.ends_with("trigger")) {
    Drive(base, value < kDeadZone ? 0.0f : std::min(1.0f, value));
    return;
  }
  float magnitude = std::abs(value) < kDeadZone ? 0.0f : std::min(1.0f, std::abs(value));
  Drive(base + "+", value > 0 ? magnitude : 0.0f);
  Drive(base + "-", value < 0 ? magnitude : 0.0f);
}

void InputBindings::ReleaseAll() {
  // Goes through Set so that widgets receive LetGo and axes are recomputed.
  for (std::size_t i = 0; i < S().bindings.size() && i < S().held.size(); ++i)
    if (S().held[i].amount > 0) Set(i, 0);
}

}  // namespace platform
