#include "platform/window/SdlAudio.h"

#include <SDL.h>

#include "platform/app/Log.h"
#include "platform/audio/AudioMixer.h"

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
  const int frames = bytes / int(sizeof(float)) / Channels();
  AudioMixer::Mix(reinterpret_cast<float*>(stream), frames, Channels(), Rate());
}

}  // namespace

bool Open() {
  if (Device()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound device (") + SDL_GetError() +
                 "); the game runs silent");
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Pull;
  Device() = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!Device()) {
    Log::Warning(std::string("audio: no sound device (") + SDL_GetError() +
                 "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
