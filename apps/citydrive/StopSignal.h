#pragma once
// Ctrl+C (SIGINT) and SIGTERM end the run at the next frame, so the game quits and saves as it
// does when its window is closed. A second one ends the process at once.
namespace citydrive {

void InstallStopSignals();
bool StopRequested();

}  // namespace citydrive
