#pragma once
// Renderer-wide quality: level-of-detail bias, shadow distance and the named quality level.
#include <string>
#include <vector>

namespace platform {

class QualitySettings {
 public:
  // Above 1 keeps detailed levels farther away, below 1 drops them sooner.
  static float lodBias();
  static void set_lodBias(float bias);
  static float shadowDistance();
  static void set_shadowDistance(float distance);

  // Index into names(); out-of-range requests are clamped.
  static int GetQualityLevel();
  static void SetQualityLevel(int level);
  static const std::vector<std::string>& names();
};

}  // namespace platform
