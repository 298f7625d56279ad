/*
 * Supplies the platform with the game's default settings and its list of store products.
 * RegisterGameSettings passes on the fixed defaults table, then the catalogue that
 * GameStoreCatalogue builds from the price and car id tables. It must run before the settings file
 * is read, so that the file's values can replace the placeholders.
 */
#include "core/GameSettings.h"

#include "platform/app/Settings.h"

namespace game {
namespace {

using platform::ProductKind;
using platform::SettingDefault;
using platform::StoreProduct;

// Placeholders only: a build gets its real identifiers from its settings file.
constexpr SettingDefault kDefaults[] = {
    {SettingKey::InterstitialAdUnit, "placeholder-interstitial-unit"},
    {SettingKey::RewardedAdUnit, "placeholder-rewarded-unit"},
    {SettingKey::BannerAdUnit, "placeholder-banner-unit"},
    {SettingKey::RewardedKeywords, "placeholder,keyword,text"},
    {SettingKey::ConsentAssetKey1, "placeholder-consent-asset-key-1"},
    {SettingKey::ConsentAssetKey2, "placeholder-consent-asset-key-2"},
    {SettingKey::AttributionDeveloperKey, "placeholder-attribution-developer-key"},
    {SettingKey::AttributionAppId, "placeholder-attribution-app-id"},
    {SettingKey::RemoteConfigUrl, "https://remote-config.placeholder.invalid/config.json"},
    {SettingKey::WebTimeHost, "https://web-time.placeholder.invalid"},
    {SettingKey::FacebookLink, "https://social.placeholder.invalid/facebook"},
    {SettingKey::TwitterLink, "https://social.placeholder.invalid/twitter"},
    {SettingKey::InstagramLink, "https://social.placeholder.invalid/instagram"},
    {SettingKey::WebsiteLink, "https://website.placeholder.invalid/"},
    {SettingKey::PrivacyPolicyLink, "https://website.placeholder.invalid/privacy"},
    {SettingKey::MotorcycleGameStoreLink, "https://store.placeholder.invalid/motorcycle-game"},
    {SettingKey::ClassicsGameStoreLink, "https://store.placeholder.invalid/classics-game"},
    {SettingKey::CrossPromoLink, "https://store.placeholder.invalid/cross-promotion"},
    {SettingKey::AdOutcomesFile, ""},
    {SettingKey::GameVersion, ""},
};

// The local store's price texts; a release's store reports its own.
constexpr const char* kPackPrices[] = {"$0.99", "$1.99", "$4.99", "$9.99"};

// The pre-tuned car versions, one product per car id.
constexpr std::string_view kCarVersionIds[] = {
    "010", "040", "050", "080", "090", "095", "100", "110", "120", "125", "130", "140",
    "150", "155", "160", "170", "190", "195", "200", "210", "220", "230", "240"};

}  // namespace

// The total is 35: four diamond packs, four cash packs, four single products and 23 car versions.
// Adding an entry changes that count, which the header states.
std::vector<StoreProduct> GameStoreCatalogue() {
  std::vector<StoreProduct> products;
  // Pack numbers start at 1 and the price table at 0: n = 1 takes $0.99 and n = 4 takes $9.99. The
  // bound must not exceed the table's four prices.
  for (int n = 1; n <= 4; ++n)
    products.push_back({"torvane_car_diamond_" + std::to_string(n), ProductKind::Consumable,
                        kPackPrices[n - 1]});
  for (int n = 1; n <= 4; ++n)
    products.push_back(
        {"torvane_car_cash_" + std::to_string(n), ProductKind::Consumable, kPackPrices[n - 1]});
  // Non-consumable products are bought once and kept, unlike the packs above, which can be bought
  // again.
  products.push_back({"torvane_car_remove_ads", ProductKind::NonConsumable, "$2.99"});
  products.push_back({"torvane_car_car1", ProductKind::NonConsumable, "$4.99"});
  products.push_back({"torvane_car_car2", ProductKind::NonConsumable, "$4.99"});
  products.push_back({"torvane_car_premium", ProductKind::NonConsumable, "$9.99"});
  // The id is appended as text, so its leading zero stays: "010" ends in car010 and cannot clash
  // with car1 or car2 above.
  for (std::string_view car : kCarVersionIds)
    products.push_back(
        {"torvane_car_car" + std::string(car), ProductKind::NonConsumable, "$0.99"});
  return products;
}

void RegisterGameSettings() {
  platform::Settings::Register(kDefaults);
  platform::Settings::RegisterStoreCatalogue(GameStoreCatalogue());
}

}  // namespace game
