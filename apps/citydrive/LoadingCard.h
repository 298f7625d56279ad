#pragma once
// The window's first frame: a loading card drawn before the first scene is built, so the window
// never sits black while the scene, its models and pictures load.
namespace citydrive {

// Draws and shows one frame with the card; the first scene's load then clears it away.
void ShowLoadingCard();

}  // namespace citydrive
