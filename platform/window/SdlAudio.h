#pragma once
// The sound device: SDL's audio output pulling from the audio mixer. No device logs one line and
// the game goes on in silence.
#include <string>

namespace platform::sdl_audio {

// True when sound will play.
bool Open();
void Close();
bool IsOpen();
// The driver in use ("pulseaudio", "alsa", "dummy"); empty when closed.
std::string Driver();

}  // namespace platform::sdl_audio
