#pragma once
// Plays one input script against Input and the widget presser. Steps due at the start run when
// Play is called; later steps run at the end of the first frame whose real clock (since Play)
// has reached their time, so frame N+1's updates see them. Survives scene loads; the runtime's
// reset stops it.
#include "platform/input/InputScript.h"

namespace platform {

class InputScriptPlayer {
 public:
  static void Play(InputScript script);
  static void Stop();
  static bool playing();
  // Every step has run.
  static bool finished();
  static int stepsDone();
  // Widget steps that found no widget (each also logged).
  static int failures();
  // Runs the steps that are due (the input frame hook calls this).
  static void Advance();
};

}  // namespace platform
