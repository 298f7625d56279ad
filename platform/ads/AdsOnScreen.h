#pragma once
// The adverts the local service has on screen now. A real service covers the game while an advert
// runs; the window draws a stand-in over the frame from this, so a person sees where and when one
// would run. Headless runs never read it.
#include <optional>

#include "platform/ads/AdTypes.h"

namespace platform::AdsOnScreen {

// The advert on screen (the latest, should two overlap), if any.
std::optional<AdUnitKind> Current();
// `service` names who shows it; ending what is not on screen does nothing.
void Begin(const void* service, AdUnitKind kind);
void End(const void* service, AdUnitKind kind);
// Everything a service had on screen (it is going away).
void EndAll(const void* service);

}  // namespace platform::AdsOnScreen
