#pragma once
// The game's settings keys (identifiers of outside services) and its store catalogue, registered
// with the platform's settings at start, before the settings file is read (docs/settings.md).
#include <string_view>
#include <vector>

#include "platform/app/Settings.h"

namespace game {

namespace SettingKey {
inline constexpr std::string_view InterstitialAdUnit = "ads.interstitialUnit";
inline constexpr std::string_view RewardedAdUnit = "ads.rewardedUnit";
inline constexpr std::string_view BannerAdUnit = "ads.bannerUnit";
inline constexpr std::string_view RewardedKeywords = "ads.rewardedKeywords";
inline constexpr std::string_view ConsentAssetKey1 = "consent.assetKey1";
inline constexpr std::string_view ConsentAssetKey2 = "consent.assetKey2";
inline constexpr std::string_view AttributionDeveloperKey = "attribution.developerKey";
inline constexpr std::string_view AttributionAppId = "attribution.appId";
inline constexpr std::string_view RemoteConfigUrl = "remoteConfig.url";
inline constexpr std::string_view WebTimeHost = "webTime.host";
inline constexpr std::string_view FacebookLink = "links.facebook";
inline constexpr std::string_view TwitterLink = "links.twitter";
inline constexpr std::string_view InstagramLink = "links.instagram";
inline constexpr std::string_view WebsiteLink = "links.website";
inline constexpr std::string_view PrivacyPolicyLink = "links.privacyPolicy";
inline constexpr std::string_view MotorcycleGameStoreLink = "links.motorcycleGameStore";
inline constexpr std::string_view ClassicsGameStoreLink = "links.classicsGameStore";
inline constexpr std::string_view CrossPromoLink = "links.crossPromo";
// The version the room service matches players by; empty means the application's version.
inline constexpr std::string_view GameVersion = "game.version";
// The local advert service's scripted outcomes; empty means none (not an outside identifier).
inline constexpr std::string_view AdOutcomesFile = "ads.outcomesFile";
// The platform's keys, reachable under the same name from game code.
inline constexpr std::string_view StoreCatalogue = platform::SettingKey::StoreCatalogue;
inline constexpr std::string_view StoreOutcomesFile = platform::SettingKey::StoreOutcomesFile;
}  // namespace SettingKey

// The game's 35 products with placeholder price texts.
std::vector<platform::StoreProduct> GameStoreCatalogue();

// Registers the keys above with their placeholder defaults and the catalogue; idempotent.
void RegisterGameSettings();

}  // namespace game
