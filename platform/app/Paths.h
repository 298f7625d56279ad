#pragma once
// Where the game keeps the player's data and where it finds its shipped content.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::Paths {

struct DirectoryResult {
  std::filesystem::path path;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// The data directory: `explicitDir` (from --data-dir) when given, else $XDG_DATA_HOME/citydrive
// (an absolute XDG_DATA_HOME only), else ~/.local/share/citydrive. Creates it when missing.
DirectoryResult ResolveDataDirectory(std::string_view explicitDir = {});

// The value of "--data-dir DIR" or "--data-dir=DIR" among the program's arguments.
std::optional<std::string> DataDirArgument(int argc, const char* const* argv);

// $CITYDRIVE_ASSETS, else the source tree's assets folder the build points at, else ./assets.
std::filesystem::path AssetsDirectory();

// The shipped settings file: <assets>/settings.json.
std::filesystem::path SettingsFile();

}  // namespace platform::Paths
