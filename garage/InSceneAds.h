#pragma once
// The two in-scene advert services, one of each for the process: the garage hands the first its
// game-view camera and the second the consent string. (They belong with the advert services once
// those own them; the garage is their only user so far.)
#include "core/Prelude.h"
#include "platform/ads/InSceneAdServices.h"

namespace game::InSceneAds {

InSceneAdService& Service();
InSceneBannerAdService& Banners();

}  // namespace game::InSceneAds
