/*
 * Notes the clock on the first call that finds the script finished and measures from there, so
 * Over must be polled every frame.
 */
#include "apps/citydrive/AfterScript.h"

#include "platform/input/InputScriptPlayer.h"
#include "platform/runtime/Time.h"

namespace citydrive {

bool AfterScript::Over() {
  using platform::InputScriptPlayer;
  if (!seconds_ || !InputScriptPlayer::finished()) return false;
  const double now = platform::Time::unscaledTime();
  if (!finishedAt_) finishedAt_ = now;
  return now - *finishedAt_ >= *seconds_;
}

}  // namespace citydrive
