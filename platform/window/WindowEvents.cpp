/*
 * Turns SDL events into calls on Input, InputBindings and Application. Start loads the bindings
 * and opens the pads already plugged in, Handle takes one event at a time, and Stop closes the
 * pads. Keys go both to Input and to the bindings, pad buttons and axes to the bindings alone,
 * mouse and fingers to Input alone. The open pads and the last screenshot's path live in one
 * static State.
 */
#include "platform/window/WindowEvents.h"

#include <SDL.h>

#include <ctime>
#include <map>
#include <optional>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/render/ScreenCapture.h"
#include "platform/window/Window.h"

namespace platform::window_events {
namespace {

// The pads are keyed by SDL's instance id, which stays with a pad while it is connected, unlike
// its device index. Their handles are owned here and closed by ClosePad or Stop.
struct State {
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  std::string lastScreenshot;
  bool padsStarted = false;
};

State& S() {
  static State s;
  return s;
}

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
  // These offsets rely on the letters, the digits and F1 to F12 being consecutive in KeyCode:
  // SDLK_c is SDLK_a + 2 and so gives A + 2. A key not covered gives nullopt, and OnKey drops it.
  if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return std::nullopt;
  }
}

// Window points (y down) to screen pixels (y up), allowing for high-density displays.
Vector2 ScreenPoint(float x, float y) {
  // With a window 1280 points wide and a screen of 2560 x 1440 pixels the scale is 2, so the point
  // (100, 50) becomes (200, 1440 - 1 - 100 = 1339). The - 1 maps the top row to the highest pixel,
  // 1439. Without a focused window the scale stays 1.
  SDL_Window* window = SDL_GetMouseFocus();
  float scale = 1;
  if (window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0) scale = float(Screen::Width()) / float(w);
  }
  return {x * scale, float(Screen::Height()) - 1 - y * scale};
}

void SaveScreenshot() {
  std::time_t now = std::time(nullptr);
  char name[64];
  std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&now));
  CaptureResult shot = ScreenCapture::CaptureScreenshot(name);
  if (shot.ok()) S().lastScreenshot = shot.file.string();
}

void OnKey(const SDL_KeyboardEvent& e) {
  // Auto-repeat is dropped, so a held key counts as one press.
  if (e.repeat) return;
  std::optional<KeyCode> key = KeyOf(e.keysym.sym);
  if (!key) return;
  const bool down = e.type == SDL_KEYDOWN;
  if (*key == KeyCode::F12 && down) SaveScreenshot();
  down ? Input::PressKey(*key) : Input::ReleaseKey(*key);
  InputBindings::Key(*key, down);
}

int MouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

void OnFinger(const SDL_TouchFingerEvent& e) {
  // SDL gives finger positions from 0 to 1 with y down: on a 1000 x 500 screen (0.25, 0.2) becomes
  // (250, 400).
  Vector2 p{e.x * Screen::Width(), (1 - e.y) * Screen::Height()};
  int id = int(e.fingerId & 0x7fffffff);
  if (e.type == SDL_FINGERDOWN) Input::BeginTouch(id, p);
  if (e.type == SDL_FINGERMOTION) Input::MoveTouch(id, p);
  if (e.type == SDL_FINGERUP) Input::EndTouch(id);
}

void OpenPad(int index) {
  if (!SDL_IsGameController(index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(index);
  if (!pad) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // Start opens the pads it finds and SDL also sends an added event for them, so a pad can come
  // twice. SDL counts the opens, so the second one needs its own close.
  if (S().pads.contains(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  S().pads[id] = pad;
  Log::Info(std::string("gamepad connected: ") + SDL_GameControllerName(pad));
}

void ClosePad(SDL_JoystickID id) {
  auto it = S().pads.find(id);
  if (it == S().pads.end()) return;
  SDL_GameControllerClose(it->second);
  S().pads.erase(it);
  // Lets go of what the pad still held, so no binding stays pressed after it is gone.
  InputBindings::ReleaseAll();
}

}  // namespace

void Start(const WindowOptions& options) {
  if (!options.bindingsPath.empty()) {
    std::string error = InputBindings::LoadFile(options.bindingsPath);
    if (!error.empty()) Log::Error("input bindings not loaded: " + error);
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    S().padsStarted = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
  } else {
    Log::Warning(std::string("gamepads are not available: ") + SDL_GetError());
  }
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // The same road out as any quit: quit listeners save the store, the frame loop ends.
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputBindings::ReleaseAll();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(event.key);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Input::SetPointer(ScreenPoint(float(event.motion.x), float(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      int button = MouseButton(event.button.button);
      if (button < 0) break;
      // The pointer moves first, so the press lands where the event says even without a motion
      // event before it.
      Input::SetPointer(ScreenPoint(float(event.button.x), float(event.button.y)));
      event.type == SDL_MOUSEBUTTONDOWN ? Input::PressMouseButton(button)
                                        : Input::ReleaseMouseButton(button);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      OnFinger(event.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here "which" is a device index, while the removed event below carries an instance id.
      OpenPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name =
              SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button)))
        InputBindings::PadButton(name, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const char* name =
              SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(event.caxis.axis)))
        InputBindings::PadAxis(name, event.caxis.value / 32767.0f);
      break;
    default:
      break;
  }
}

// A click whose press and release are both queued takes two frames: the loop stops after the press
// and reads the release on the next pump. Motion does not stop it, so many moves fit in one frame.
bool EndsTheFrame(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.which != SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return true;
    default:
      return false;
  }
}

// Window::Close calls this even when Start never ran, so it has to work with no pads and quit the
// subsystem only if Start got it. The pads are closed while the subsystem is still up.
void Stop() {
  for (auto& [id, pad] : S().pads) SDL_GameControllerClose(pad);
  S().pads.clear();
  if (S().padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  S().padsStarted = false;
}

const std::string& LastScreenshot() { return S().lastScreenshot; }

}  // namespace platform::window_events
