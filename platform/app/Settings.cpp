#include "platform/app/Settings.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/app/Log.h"

namespace platform {
namespace {

struct Default {
  std::string_view key;
  std::string_view value;
};

// Placeholders only: a build gets its real identifiers from its settings file.
constexpr Default kDefaults[] = {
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
    {SettingKey::StoreOutcomesFile, ""},
};

struct SettingsState {
  std::map<std::string, std::string, std::less<>> values;
  std::vector<StoreProduct> catalogue;

  SettingsState() : catalogue(DefaultStoreCatalogue()) {
    for (const Default& d : kDefaults) values.emplace(d.key, d.value);
  }
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

std::string Quoted(std::string_view key) {
  std::string quoted(1, '"');
  quoted.append(key).push_back('"');
  return quoted;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parse errors report the byte offset only: their own text may quote the file, and with it a key.
std::optional<nlohmann::json> ParseObject(const std::string& text, const std::string& where) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error("Settings: " + where + " is not valid JSON (error at byte " +
               std::to_string(e.byte) + "); using the defaults");
    return std::nullopt;
  }
  if (!json.is_object()) {
    Log::Error("Settings: " + where + " must hold a JSON object; using the defaults");
    return std::nullopt;
  }
  return json;
}

bool ApplyCatalogue(const nlohmann::json& value, const std::string& where) {
  std::vector<StoreProduct> catalogue;
  std::string error;
  if (!StoreCatalogueFromJson(value, catalogue, error)) {
    Log::Error("Settings: " + Quoted(SettingKey::StoreCatalogue) + " in " + where + ": " + error +
               "; keeping the default catalogue");
    return false;
  }
  State().catalogue = std::move(catalogue);
  return true;
}

bool Apply(const nlohmann::json& object, const std::string& where) {
  bool clean = true;
  for (const auto& [key, value] : object.items()) {
    if (key == SettingKey::StoreCatalogue) {
      clean = ApplyCatalogue(value, where) && clean;
      continue;
    }
    const auto slot = State().values.find(key);
    if (slot == State().values.end()) {
      Log::Warning("Settings: unknown key " + Quoted(key) + " in " + where + " ignored");
      continue;
    }
    if (!value.is_string()) {
      Log::Error("Settings: " + Quoted(key) + " in " + where +
                 " must be a text; keeping its default");
      clean = false;
      continue;
    }
    slot->second = value.get<std::string>();
  }
  return clean;
}

}  // namespace

bool Settings::Load(const std::filesystem::path& file) {
  Reset();
  const std::string where = file.string();
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    Log::Warning("Settings: no settings file at " + where + "; using the defaults");
    return false;
  }
  const std::optional<nlohmann::json> object = ParseObject(*text, where);
  if (!object) return false;
  return Apply(*object, where);
}

std::string Settings::Get(std::string_view key) {
  if (key == SettingKey::StoreCatalogue) return StoreCatalogueToJson(State().catalogue).dump();
  const auto it = State().values.find(key);
  if (it != State().values.end()) return it->second;
  Log::Warning("Settings: unknown key " + Quoted(key));
  return {};
}

const std::vector<StoreProduct>& Settings::StoreCatalogue() { return State().catalogue; }

bool Settings::Set(std::string_view key, std::string value) {
  const auto it = State().values.find(key);
  if (it == State().values.end()) {
    Log::Warning("Settings: cannot set unknown key " + Quoted(key));
    return false;
  }
  it->second = std::move(value);
  return true;
}

void Settings::SetStoreCatalogue(std::vector<StoreProduct> catalogue) {
  State().catalogue = std::move(catalogue);
}

std::vector<std::string_view> Settings::Keys() {
  std::vector<std::string_view> keys;
  for (const Default& d : kDefaults) keys.push_back(d.key);
  keys.push_back(SettingKey::StoreCatalogue);
  return keys;
}

std::string_view Settings::DefaultValue(std::string_view key) {
  for (const Default& d : kDefaults)
    if (d.key == key) return d.value;
  return {};
}

void Settings::Reset() { State() = SettingsState{}; }

}  // namespace platform
