/*
 * Stateless tests on the caller's values; the garage's gate adds its first-entry condition to the
 * common one.
 */
#include "core/InterstitialGate.h"

namespace game {

bool InterstitialGateOpen(int removeAds, float noAdTime, float thresholdSeconds) {
  // Strictly greater: at exactly the threshold the gate is still closed.
  return removeAds != 1 && noAdTime > thresholdSeconds;
}

bool GarageEntryInterstitialWanted(int openedThisProcess, int removeAds, float noAdTime) {
  return openedThisProcess != 1 &&
         InterstitialGateOpen(removeAds, noAdTime, advert_clock::kGarageEntrySeconds);
}

}  // namespace game
