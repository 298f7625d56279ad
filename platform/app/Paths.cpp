/*
 * Works out the data and assets directories from arguments, environment variables and fallbacks.
 * DataDirArgument pulls the --data-dir value from the command line; ResolveDataDirectory takes
 * such a value, picks one candidate and passes it to Ensure, which creates it. Failures come back
 * as text in DirectoryResult, and no further candidate is tried after one.
 */
#include "platform/app/Paths.h"

#include <cstdlib>
#include <system_error>

namespace platform::Paths {
namespace {

constexpr std::string_view kGameFolder = "citydrive";
constexpr std::string_view kDataDirFlag = "--data-dir";

std::string Env(const char* name) {
  // Unset and empty variables both come back as "", so callers test only for empty.
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

DirectoryResult Ensure(std::filesystem::path dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return {dir, "cannot create data directory " + dir.string() + ": " + ec.message()};
  if (!std::filesystem::is_directory(dir, ec))
    return {dir, "data directory " + dir.string() + " is not a directory"};
  return {dir, ""};
}

}  // namespace

DirectoryResult ResolveDataDirectory(std::string_view explicitDir) {
  if (!explicitDir.empty()) return Ensure(std::filesystem::path(explicitDir));
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory convention says.
  const std::filesystem::path xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.is_absolute()) return Ensure(xdg / kGameFolder);
  const std::string home = Env("HOME");
  if (home.empty()) return {{}, "no data directory: HOME is not set; pass --data-dir"};
  return Ensure(std::filesystem::path(home) / ".local" / "share" / kGameFolder);
}

std::optional<std::string> DataDirArgument(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // As the last argument the flag has no value and is passed over.
    if (arg == kDataDirFlag && i + 1 < argc) return std::string(argv[i + 1]);
    // The '=' check keeps out longer names such as --data-directory=x. "--data-dir=" yields an
    // empty string, which ResolveDataDirectory treats as not given.
    if (arg.size() > kDataDirFlag.size() && arg.starts_with(kDataDirFlag) &&
        arg[kDataDirFlag.size()] == '=')
      return std::string(arg.substr(kDataDirFlag.size() + 1));
  }
  return std::nullopt;
}

std::filesystem::path AssetsDirectory() {
  const std::string fromEnv = Env("CITYDRIVE_ASSETS");
  if (!fromEnv.empty()) return fromEnv;
#ifdef CITYDRIVE_SOURCE_ASSETS
  // The build's own tree, while it is still there (an installed copy falls through to ./assets).
  std::error_code ec;
  // The error_code overload gives false instead of throwing when the path cannot be examined.
  if (std::filesystem::is_directory(CITYDRIVE_SOURCE_ASSETS, ec)) return CITYDRIVE_SOURCE_ASSETS;
#endif
  return "assets";
}

std::filesystem::path SettingsFile() { return AssetsDirectory() / "settings.json"; }

}  // namespace platform::Paths
