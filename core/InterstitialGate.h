#pragma once
// The test every scene makes before an interstitial: the player has not bought advert removal and
// more than the caller's threshold of seconds passed since the last advert.
#include "core/AdvertClock.h"
#include "core/Prelude.h"

namespace game {

bool InterstitialGateOpen(int removeAds, float noAdTime, float thresholdSeconds);

// The garage's own gate: never on the first garage entry of a process.
bool GarageEntryInterstitialWanted(int openedThisProcess, int removeAds, float noAdTime);

}  // namespace game
