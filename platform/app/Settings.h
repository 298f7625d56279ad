#pragma once
// Settings of the build: identifiers of outside services (advert units, consent and attribution
// keys, endpoints, links, the store catalogue). Read from a JSON file (docs/settings.md); every key
// has a placeholder default, so no real identifier is compiled in. Values are never logged.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/StoreCatalogue.h"

namespace platform {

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
// A JSON array of products; Get returns it as JSON text, StoreCatalogue() as records.
inline constexpr std::string_view StoreCatalogue = "store.catalogue";
inline constexpr std::string_view StoreOutcomesFile = "store.outcomesFile";
}  // namespace SettingKey

class Settings {
 public:
  // Starts from the defaults and applies the file. Returns false when the file is missing (warning)
  // or malformed (error line); what could not be read keeps its default.
  static bool Load(const std::filesystem::path& file);

  // The value of a known key; an unknown key gives "" and a warning.
  static std::string Get(std::string_view key);
  static const std::vector<StoreProduct>& StoreCatalogue();

  // Overrides for tests and tools; false (and a warning) for an unknown key or the catalogue key.
  static bool Set(std::string_view key, std::string value);
  static void SetStoreCatalogue(std::vector<StoreProduct> catalogue);

  // Every key (the catalogue last) and its compiled-in placeholder default; the catalogue's
  // default is DefaultStoreCatalogue(), so DefaultValue gives "" for it.
  static std::vector<std::string_view> Keys();
  static std::string_view DefaultValue(std::string_view key);

  static void Reset();
};

}  // namespace platform
