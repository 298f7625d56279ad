/*
 * Plays the game's mixed sound through one SDL output device, whose state sits in function-local
 * statics shared with the audio callback. Open gets the device paused, stores the channel count
 * and rate it really has, and then unpauses it, so Pull finds them set on its first call. Close
 * undoes this and does nothing when no device is open.
 */
#include "platform/window/SdlAudio.h"

#include <SDL.h>
#include <string>

#include "platform/app/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/window/QuietStderr.h"

namespace platform::sdl_audio {
namespace {

SDL_AudioDeviceID& Device() {
  static SDL_AudioDeviceID device = 0;
  return device;
}

int& Channels() {
  static int channels = 2;
  return channels;
}

int& Rate() {
  static int rate = 44100;
  return rate;
}

void Pull(void*, Uint8* stream, int bytes) {
  // SDL calls this on its audio thread with a size in bytes: 8192 bytes of stereo floats make 8192
  // / 4 / 2 = 1024 frames.
  const int frames = bytes / int(sizeof(float)) / Channels();
  AudioMixer::Mix(reinterpret_cast<float*>(stream), frames, Channels(), Rate());
}

// Opens the device with the sound library's own complaints held back: without a sound card it
// prints a page of them, and the one line below says the same.
SDL_AudioDeviceID OpenQuietly(SDL_AudioSpec& want, SDL_AudioSpec& have, std::string& error) {
  // Ends on return, so Open logs its warning with stderr restored.
  QuietStderr quiet({"ALSA lib "});
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return 0;
  }
  // The format may not change here, so Pull can count on writing floats.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!device) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return device;
}

}  // namespace

bool Open() {
  if (Device()) return true;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Pull;
  std::string error;
  Device() = OpenQuietly(want, have, error);
  if (!Device()) {
    Log::Warning("audio: no sound device (" + error + "); the game runs silent");
    return false;
  }
  Channels() = have.channels;
  Rate() = have.freq;
  AudioMixer::SetOutputActive(true);
  SDL_PauseAudioDevice(Device(), 0);
  return true;
}

void Close() {
  if (!Device()) return;
  AudioMixer::SetOutputActive(false);
  SDL_CloseAudioDevice(Device());
  Device() = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool IsOpen() { return Device() != 0; }

std::string Driver() {
  const char* name = Device() ? SDL_GetCurrentAudioDriver() : nullptr;
  return name ? name : "";
}

}  // namespace platform::sdl_audio
