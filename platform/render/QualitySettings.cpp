/*
 * Holds the quality values in one shared state, limits what setters store, and restores the
 * defaults through a runtime reset hook.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct State {
  float lodBias = 1;
  float shadowDistance = 150;
  int level = 2;
};

State& S() {
  // Built on first use, so static initialisation order does not matter.
  static State s;
  return s;
}

// The comma expression registers the hook during static initialisation.
const bool kResetHook = (Runtime::AddResetHook("render.quality", [] { S() = State(); }), true);

}  // namespace

float QualitySettings::lodBias() { return S().lodBias; }
void QualitySettings::set_lodBias(float bias) {
  // NaN and infinity leave the old value; negatives become 0.
  if (std::isfinite(bias)) S().lodBias = std::max(0.0f, bias);
}
float QualitySettings::shadowDistance() { return S().shadowDistance; }
void QualitySettings::set_shadowDistance(float distance) {
  if (std::isfinite(distance)) S().shadowDistance = std::max(0.0f, distance);
}

int QualitySettings::GetQualityLevel() { return S().level; }
void QualitySettings::SetQualityLevel(int level) {
  // With three names, 7 becomes 2 and -1 becomes 0.
  S().level = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
}

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> n = {"Low", "Medium", "High"};
  return n;
}

}  // namespace platform
