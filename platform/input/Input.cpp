/*
 * Stores the current input in one static State that the setters feed and the getters read.
 * Presses, touches and axis overrides take effect as soon as they are set, while key axes move
 * towards their keys only in EndFrame. EndFrame also clears the key edges, ages the touches and
 * then runs the frame hooks, so input fed between two calls belongs to one frame. Both EndFrame
 * and Reset are registered with the runtime during static initialisation.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <set>

#include "platform/app/Log.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/NamedHooks.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"

namespace platform {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr float kSensitivity = 3;  // units per second towards the keys
constexpr float kGravity = 3;      // units per second back to rest

struct Axis {
  std::string name;
  std::vector<KeyCode> positive, negative;
  float value = 0;  // eased value of a key axis
  bool held = false;
  float heldValue = 0;  // set by SetAxis
};

std::vector<Axis> DefaultAxes() {
  return {{"Horizontal", {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}},
          {"Vertical", {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}},
          {"Jump", {KeyCode::Space}, {}},
          {"Mouse X", {}, {}},
          {"Mouse Y", {}, {}},
          {"Mouse ScrollWheel", {}, {}}};
}

struct State {
  // Indexed by key code. `held` follows the key, while `down` and `up` keep their bits until
  // EndFrame.
  std::bitset<kKeys> held, down, up;
  std::vector<Axis> axes = DefaultAxes();
  Vector3 pointer;
  std::vector<Touch> touches;
  Vector3 acceleration;
  std::set<std::string, std::less<>> reported;  // unknown names already logged
};

State& S() {
  static State s;
  return s;
}

// Built on first use, so a hook can be added during static initialisation whatever order the
// source files initialise in. It sits outside State, so Reset leaves the hooks in place.
std::vector<NamedHook>& FrameHooks() {
  static std::vector<NamedHook> hooks;
  return hooks;
}

const bool kHooks = [] {
  Runtime::AddResetHook("input", [] { Input::Reset(); });
  Runtime::AddEndOfFrameHook("input", [] { Input::EndFrame(); });
  return true;
}();

void ReportOnce(std::string_view what, std::string_view name) {
  if (S().reported.contains(name)) return;
  S().reported.emplace(name);
  Log::Error(std::string(what) + " \"" + std::string(name) + "\" is not set up");
}

Axis* FindAxis(std::string_view name) {
  for (Axis& a : S().axes)
    if (a.name == name) return &a;
  return nullptr;
}

// Gives -1, 0 or 1. Opposite keys cancel, so holding D and A together reads 0, as does an axis
// without keys.
float KeyRaw(const Axis& a) {
  auto any = [](const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return Input::GetKey(k); });
  };
  return (any(a.positive) ? 1.0f : 0.0f) - (any(a.negative) ? 1.0f : 0.0f);
}

// One frame's step towards the keys. With dt 0.1, a held D takes 0 to 0.3, and full travel needs
// about a third of a second. If the value is 0.6 when A replaces D, it drops to 0 and ends this
// step at -0.3.
void Ease(Axis& a, float dt) {
  float raw = KeyRaw(a);
  if (raw == 0) {
    a.value = Mathf::MoveTowards(a.value, 0, kGravity * dt);
    return;
  }
  if (raw * a.value < 0) a.value = 0;  // reversing snaps through rest
  a.value = Mathf::MoveTowards(a.value, raw, kSensitivity * dt);
}

int Index(KeyCode key) { return static_cast<int>(key); }
// Code 0 and anything from Count up are refused. The bitset's operator[] does no range check, so
// this must come before the indexing.
bool Valid(KeyCode key) { return Index(key) > 0 && Index(key) < kKeys; }

std::optional<KeyCode> Named(std::string_view name) {
  std::optional<KeyCode> key = KeyFromName(name);
  if (!key) ReportOnce("key", name);
  return key;
}

std::optional<KeyCode> MouseKey(int button) {
  if (button < 0 || button > 2) return std::nullopt;
  // Relies on the three mouse buttons having consecutive key codes.
  return KeyCode(Index(KeyCode::Mouse0) + button);
}

// Finished touches are skipped although they stay listed until EndFrame, so a finger that lifts
// and lands again within a frame gets a new entry.
Touch* FindTouch(int fingerId) {
  for (Touch& t : S().touches)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return &t;
  return nullptr;
}

}  // namespace

float Input::GetAxis(std::string_view name) {
  Axis* a = FindAxis(name);
  if (!a) return ReportOnce("input axis", name), 0.0f;
  // An override hides the key value but does not stop it: EndFrame goes on easing `value`, and
  // that is what GetAxis returns after ClearAxis.
  return a->held ? a->heldValue : a->value;
}

float Input::GetAxisRaw(std::string_view name) {
  Axis* a = FindAxis(name);
  if (!a) return ReportOnce("input axis", name), 0.0f;
  return a->held ? a->heldValue : KeyRaw(*a);
}

bool Input::SetAxis(std::string_view name, float value) {
  Axis* a = FindAxis(name);
  // Infinities and NaN are refused, but finite values are stored without clamping to -1..1.
  if (!a || !std::isfinite(value)) {
    Log::Error("cannot set input axis \"" + std::string(name) + "\"");
    return false;
  }
  a->held = true;
  a->heldValue = value;
  return true;
}

void Input::ClearAxis(std::string_view name) {
  if (Axis* a = FindAxis(name)) a->held = false;
}

bool Input::HasAxis(std::string_view name) { return FindAxis(name) != nullptr; }

bool Input::GetKey(KeyCode key) { return Valid(key) && S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Valid(key) && S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && S().up[Index(key)]; }

bool Input::GetKey(std::string_view name) {
  auto key = Named(name);
  return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view name) {
  auto key = Named(name);
  return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view name) {
  auto key = Named(name);
  return key && GetKeyUp(*key);
}

// Pressing a key that is already held does nothing, so a repeated key event makes no second down
// edge.
void Input::PressKey(KeyCode key) {
  if (!Valid(key) || S().held[Index(key)]) return;
  S().held[Index(key)] = true;
  S().down[Index(key)] = true;
}

// Leaves the down edge alone: a key pressed and released within one frame reads as down and up in
// that frame, though not as held.
void Input::ReleaseKey(KeyCode key) {
  if (!Valid(key) || !S().held[Index(key)]) return;
  S().held[Index(key)] = false;
  S().up[Index(key)] = true;
}

bool Input::anyKey() { return S().held.any(); }
bool Input::anyKeyDown() { return S().down.any(); }

bool Input::GetMouseButton(int button) {
  auto key = MouseKey(button);
  return key && GetKey(*key);
}
bool Input::GetMouseButtonDown(int button) {
  auto key = MouseKey(button);
  return key && GetKeyDown(*key);
}
bool Input::GetMouseButtonUp(int button) {
  auto key = MouseKey(button);
  return key && GetKeyUp(*key);
}
void Input::PressMouseButton(int button) {
  if (auto key = MouseKey(button)) PressKey(*key);
}
void Input::ReleaseMouseButton(int button) {
  if (auto key = MouseKey(button)) ReleaseKey(*key);
}

Vector3 Input::mousePosition() { return S().pointer; }
void Input::SetPointer(Vector2 position) { S().pointer = {position.x, position.y, 0}; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Error("GetTouch(" + std::to_string(index) + "): there are " +
               std::to_string(touchCount()) + " touches");
    return {};
  }
  return S().touches[index];
}

const std::vector<Touch>& Input::touches() { return S().touches; }

void Input::BeginTouch(int fingerId, Vector2 position) {
  // A finger that is already down is treated as moved, so one finger never has two live touches.
  if (FindTouch(fingerId)) {
    MoveTouch(fingerId, position);
    return;
  }
  S().touches.push_back({fingerId, position, {}, TouchPhase::Began, 1});
}

void Input::MoveTouch(int fingerId, Vector2 position) {
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  // Movement adds up over the frame: moves of 10 and then 5 pixels give a delta of 15.
  t->deltaPosition += position - t->position;
  t->position = position;
  // A touch that moves in its first frame stays Began, otherwise readers would miss its start.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::EndTouch(int fingerId) {
  if (Touch* t = FindTouch(fingerId)) t->phase = TouchPhase::Ended;
}

void Input::CancelTouch(int fingerId) {
  if (Touch* t = FindTouch(fingerId)) t->phase = TouchPhase::Canceled;
}

Vector3 Input::acceleration() { return S().acceleration; }
void Input::SetAcceleration(Vector3 acceleration) { S().acceleration = acceleration; }

void Input::AddFrameHook(std::string name, std::function<void()> hook) {
  AddNamedHook(FrameHooks(), std::move(name), std::move(hook));
}

// The order matters: old edges go first and hooks run last, so a key pressed by a hook keeps its
// down edge through the next frame.
void Input::EndFrame() {
  State& s = S();
  s.down.reset();
  s.up.reset();
  // Finished touches are removed before the survivors are marked Stationary, which would otherwise
  // overwrite the phase that identifies them.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Unscaled time keeps the axes easing at the same rate when game time is slowed or stopped.
  for (Axis& a : s.axes) Ease(a, Time::unscaledDeltaTime());
  for (std::size_t i = 0; i < FrameHooks().size(); ++i) FrameHooks()[i].hook();
}

// Also drops axis overrides and the record of names already reported, so an unknown name is logged
// again afterwards.
void Input::Reset() { S() = State(); }

}  // namespace platform
