#pragma once
// Plays one input script against Input and the widget presser. Steps due at the start run when
// Play is called; later steps run at the end of the first frame whose real clock (since Play)
// has reached their time, so frame N+1's updates see them. Survives scene loads; the runtime's
// reset stops it.
#include <string>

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
  // Widget steps a player could not have made (each logged with its reason). The first one stops
  // the script: the steps after it would press a screen that is not there.
  static int failures();
  // The line of the first failure, "" while there is none.
  static const std::string& failure();
  // Runs the steps that are due (the input frame hook calls this).
  static void Advance();
};

}  // namespace platform
