/*
 * Keeps string settings by key, plus the store catalogue, in two process-wide objects: Registry
 * holds the defaults and SettingsState the current values. Register adds to both; Load resets the
 * current values from the registry and then overlays the file. Keys must therefore be registered
 * before Load, since keys in the file that are not yet known are ignored with a warning. The
 * catalogue is kept outside the string map and has its own functions, though Get can render it as
 * JSON text.
 */
#include "platform/app/Settings.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/app/JsonTree.h"
#include "platform/app/Log.h"

namespace platform {
namespace {

// Registered keys and their defaults, in registration order, the platform's own keys first
// (a deque, so the views Keys() hands out stay valid as keys are added).
struct Registry {
  std::deque<std::pair<std::string, std::string>> defaults{
      {std::string(SettingKey::StoreOutcomesFile), ""},
      {std::string(SettingKey::RoomServer), ""},
      {std::string(SettingKey::RoomDirectory), ""},
      {std::string(SettingKey::ContentMaxFileBytes),
       std::string(SettingKey::kContentMaxFileBytesDefault)}};
  std::vector<StoreProduct> catalogue;
};

Registry& Registered() {
  static Registry registry;
  return registry;
}

struct SettingsState {
  // Holds an entry for each registered key, so a failed lookup means an unknown key. The
  // transparent std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> values;
  std::vector<StoreProduct> catalogue;

  SettingsState() : catalogue(Registered().catalogue) {
    for (const auto& [key, value] : Registered().defaults) values.emplace(key, value);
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
  // Binary mode keeps the byte offsets in parse errors equal to offsets in the file. An empty file
  // reads as "", which ParseObject rejects as a syntax error rather than as a missing file.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parse errors report the byte offset only: the parser's text may quote the file, and with it a
// key.
std::optional<nlohmann::json> ParseObject(const std::string& text, const std::string& where) {
  nlohmann::json json;
  if (const std::optional<JsonTreeError> error = ParseJsonTree(text, json)) {
    const char* what = error->problem == JsonTreeProblem::TooDeep ? "nested too deep"
                       : error->problem == JsonTreeProblem::NumberOutOfRange
                           ? "a number out of range"
                           : "error";
    // error->byte counts from 0 and the message from 1, so offset 0 is reported as byte 1.
    Log::Error("Settings: " + where + " is not valid JSON (" + what + " at byte " +
               std::to_string(error->byte + 1) + "); using the defaults");
    return std::nullopt;
  }
  if (!json.is_object()) {
    Log::Error("Settings: " + where + " must hold a JSON object; using the defaults");
    return std::nullopt;
  }
  return json;
}

bool ApplyCatalogue(const nlohmann::json& value, const std::string& where) {
  // One bad product rejects the whole list; the current catalogue is touched only after all of it
  // has been read.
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
      // The call stands left of && so that it runs even when an earlier entry has already made
      // clean false.
      clean = ApplyCatalogue(value, where) && clean;
      continue;
    }
    const auto slot = State().values.find(key);
    if (slot == State().values.end()) {
      // An unknown key leaves clean as it is, so Load can still return true.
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

// The reference is to the live list: Load, Reset and SetStoreCatalogue replace its contents.
const std::vector<StoreProduct>& Settings::StoreCatalogue() { return State().catalogue; }

void Settings::Register(std::span<const SettingDefault> keys) {
  for (const SettingDefault& d : keys) {
    if (d.key == SettingKey::StoreCatalogue) {
      Log::Warning("Settings: the catalogue is registered with RegisterStoreCatalogue");
      continue;
    }
    auto& defaults = Registered().defaults;
    auto known = std::find_if(defaults.begin(), defaults.end(),
                              [&](const auto& entry) { return entry.first == d.key; });
    // Inserting into a deque invalidates its iterators, so known has to be taken from the result
    // of insert.
    if (known == defaults.end()) known = defaults.insert(defaults.end(), {std::string(d.key), ""});
    known->second = d.value;
    // emplace does nothing for a key already present, so a changed default reaches Get only after
    // Reset or Load. An untouched key registered with "1" and then with "2" still reads "1" until
    // then.
    State().values.emplace(std::string(d.key), std::string(d.value));  // a value set earlier stays
  }
}

void Settings::RegisterStoreCatalogue(std::vector<StoreProduct> catalogue) {
  // The current catalogue follows unless a file or a test has replaced it.
  if (State().catalogue == Registered().catalogue) State().catalogue = catalogue;
  Registered().catalogue = std::move(catalogue);
}

const std::vector<StoreProduct>& Settings::DefaultStoreCatalogue() {
  return Registered().catalogue;
}

bool Settings::Set(std::string_view key, std::string value) {
  // The catalogue key is never in values, so it is refused here like an unknown one.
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
  for (const auto& entry : Registered().defaults) keys.push_back(entry.first);
  keys.push_back(SettingKey::StoreCatalogue);
  return keys;
}

std::string_view Settings::DefaultValue(std::string_view key) {
  // The returned view points into the registry; registering the same key again rewrites that
  // string.
  for (const auto& [known, value] : Registered().defaults)
    if (known == key) return value;
  return {};
}

void Settings::Reset() { State() = SettingsState{}; }

}  // namespace platform
