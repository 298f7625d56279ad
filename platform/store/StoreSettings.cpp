/*
 * Builds the local store's settings from the app settings and the running platform.
 */
#include "platform/store/StoreSettings.h"

#include "platform/app/Application.h"
#include "platform/app/Settings.h"

namespace platform {

LocalStoreSettings LocalStoreSettings::FromAppSettings(const std::filesystem::path& dataDirectory) {
  LocalStoreSettings settings;
  settings.catalogue = Settings::StoreCatalogue();
  settings.dataDirectory = dataDirectory;
  const std::filesystem::path outcomes = Settings::Get(SettingKey::StoreOutcomesFile);
  // A relative path is joined to the data directory, so "a.json" under "/data" gives
  // "/data/a.json"; an empty setting leaves scriptFile empty.
  if (!outcomes.empty())
    settings.scriptFile = outcomes.is_absolute() ? outcomes : dataDirectory / outcomes;
  const PlatformKind platform = Application::Platform();
  settings.restoreSupported = platform == PlatformKind::IPhone || platform == PlatformKind::MacOS;
  return settings;
}

}  // namespace platform
