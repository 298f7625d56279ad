#pragma once
// Registers the audio component types and the AudioClip asset kind with the content loader.
namespace platform {

void RegisterAudioComponents();

}  // namespace platform
