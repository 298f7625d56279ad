#pragma once
// SDL events into the game's input: keys (and their bindings), the mouse, touches, gamepads,
// F12 screenshots and the close button.
#include <string>

union SDL_Event;

namespace platform {
struct WindowOptions;
}

namespace platform::window_events {

void Start(const WindowOptions& options);
void Handle(const SDL_Event& event);
// A press or release of the mouse or a finger: later events wait for the next frame.
bool EndsTheFrame(const SDL_Event& event);
void Stop();
const std::string& LastScreenshot();

}  // namespace platform::window_events
