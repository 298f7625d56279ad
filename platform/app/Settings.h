#pragma once
// Settings of the build: identifiers of outside services (advert units, consent and attribution
// keys, endpoints, links, the store catalogue). Read from a JSON file (docs/settings.md). The game
// registers its keys with their placeholder defaults at start, before the file is read, so no real
// identifier is compiled in and the platform holds no game key. Values are never logged.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/StoreCatalogue.h"

namespace platform {

// The platform's own keys; the game registers its keys with Settings::Register.
namespace SettingKey {
// A JSON array of products; Get returns it as JSON text, StoreCatalogue() as records.
inline constexpr std::string_view StoreCatalogue = "store.catalogue";
inline constexpr std::string_view StoreOutcomesFile = "store.outcomesFile";
// "host:port" of a room server; empty: the in-process server.
inline constexpr std::string_view RoomServer = "rooms.server";
// "host:port" of the Redis room directory that spreads rooms over several room servers; empty:
// none (rooms.server alone).
inline constexpr std::string_view RoomDirectory = "rooms.directory";
// The largest content file (scene, template, resource) the game reads, in bytes; a larger one is
// refused before it is read.
inline constexpr std::string_view ContentMaxFileBytes = "content.maxFileBytes";
inline constexpr std::string_view kContentMaxFileBytesDefault = "8388608";  // 8 MiB
}  // namespace SettingKey

struct SettingDefault {
  std::string_view key;
  std::string_view value;
};

class Settings {
 public:
  // Adds keys with their defaults (a key registered again takes the new default). Registrations
  // outlive Reset and Load; the store catalogue's key is the platform's and cannot be registered.
  static void Register(std::span<const SettingDefault> keys);
  // The catalogue the store offers when the file names none (empty until the game registers one).
  static void RegisterStoreCatalogue(std::vector<StoreProduct> catalogue);

  // Starts from the defaults and applies the file. Returns false when the file is missing (warning)
  // or malformed (error line); what could not be read keeps its default.
  static bool Load(const std::filesystem::path& file);

  // The value of a known key; an unknown key gives "" and a warning.
  static std::string Get(std::string_view key);
  static const std::vector<StoreProduct>& StoreCatalogue();

  // Overrides for tests and tools; false (and a warning) for an unknown key or the catalogue key.
  static bool Set(std::string_view key, std::string value);
  static void SetStoreCatalogue(std::vector<StoreProduct> catalogue);

  // Every registered key (the catalogue last) and its placeholder default; the catalogue's default
  // is the registered catalogue, so DefaultValue gives "" for it.
  static std::vector<std::string_view> Keys();
  static std::string_view DefaultValue(std::string_view key);
  static const std::vector<StoreProduct>& DefaultStoreCatalogue();

  // Every value back to its registered default.
  static void Reset();
};

}  // namespace platform
