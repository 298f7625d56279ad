/*
 * Works out the numbers and texts that dashboards and results show, and decides whether leaving a
 * challenge shows an advert. The calculations keep no state; the gate reads the saved advert
 * removal and shares TheManager::noAdTime with the rest of the game.
 */
#include "challenges/ChallengeRules.h"

#include <cmath>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/math/Mathf.h"
#include "platform/text/NumberFormat.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"

namespace game {

float ProgressShare(float points, float required) {
  // Written as a negation so that a NaN target also gives 0; `required <= 0` would let it through.
  if (!(required > 0)) return 0;
  return Mathf::Clamp01(points / required);
}

std::string TimerText(float seconds) {
  if (!(seconds > 0)) return "00:00:00";
  // Each part is cut down, not rounded: 75.5 gives "01:15:50". Minutes do not wrap into hours, so
  // 3600 gives 60 minutes.
  const double t = seconds;
  const double minutes = std::floor(t / 60);
  const double secs = std::floor(std::fmod(t, 60));
  const double hundredths = std::floor(std::fmod(t * 100, 100));
  return Format(minutes, "00") + ":" + Format(secs, "00") + ":" + Format(hundredths, "00");
}

// Third place of 1000 gets 333; a place of 0 or less gets the whole reward and avoids dividing by
// zero.
int OnlineShare(int reward, int place) { return place > 0 ? reward / place : reward; }

int NextOnlineLevel(int level) {
  switch (level) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 3:
      return 0;
    default:
      return level;
  }
}

std::string SpeedLabel(float requiredSpeed, float mileMultiplier, const std::string& unit) {
  const double shown = std::ceil(static_cast<double>(requiredSpeed) * mileMultiplier);
  return std::to_string(static_cast<long long>(shown)) + " " + unit;
}

bool RunExitGate(const ExitGate& gate) {
  if (Saved::Get(keys::RemoveAds) == 1 || !(TheManager::noAdTime > gate.threshold)) return false;
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->InterstitialRequest(gate.where);
  const auto& ads = Advertisements::Instance;
  if (ads && ads->IsInterstitialRedy()) {
    ads->ShowInterstitial(false);
    TheManager::noAdTime = 0;
    return true;
  }
  if (gate.resetWhenNoneReady) TheManager::noAdTime = 0;
  return false;
}

}  // namespace game
