/*
 * Prepares what the run keeps on disk, in an order that matters: find the data folder, lock it,
 * point the services at it, open the save, then load the settings. An unusable folder, a folder
 * held by another instance or an unreadable named settings file stops the game; other failures are
 * logged or passed over.
 */
#include "apps/citydrive/Startup.h"

#include "core/GameSettings.h"
#include "platform/app/DataDirectoryLock.h"
#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/app/Settings.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ScreenCapture.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"
#include "services/IAPManager.h"

namespace citydrive {

using namespace platform;

StartupResult OpenPlayerData(const Options& options) {
  Paths::DirectoryResult dir = Paths::ResolveDataDirectory(options.dataDir);
  if (!dir.ok()) return {"cannot use the data directory: " + dir.error};
  // Taken before anything in the folder is opened, so two instances never work on one save. Only a
  // lock held elsewhere is fatal; a lock that simply fails gives a warning.
  const DataDirectoryLock::Result lock = DataDirectoryLock::Acquire(dir.path);
  if (lock.outcome == DataDirectoryLock::Outcome::HeldElsewhere)
    return {"another instance of the game is using the data folder " + dir.path.string(), 2};
  if (lock.outcome == DataDirectoryLock::Outcome::Failed)
    Log::Warning("the data folder could not be locked against a second instance: " + lock.error);
  ScreenCapture::SetDirectory(dir.path);
  // The analytics journal and the store's owned products live beside the save.
  game::AnalyticsManager::journalDirectory = dir.path;
  game::IAPManager::storeDataDirectory = dir.path;
  game::Advertisements::dataDirectory = dir.path;
  PrefsStatus opened = Prefs::Open(dir.path);
  // A store that cannot open runs in memory and says so; the game still starts.
  if (!opened.ok())
    Log::Error("the save could not be opened, progress will not be kept: " + opened.error);
  game::RegisterGameSettings();
  const std::string settings =
      options.settingsPath.empty() ? Paths::SettingsFile().string() : options.settingsPath;
  // The default settings file may be absent; only a file named with --settings must load.
  if (!Settings::Load(settings) && !options.settingsPath.empty())
    return {"cannot read the settings file " + options.settingsPath};
  return {};
}

}  // namespace citydrive
