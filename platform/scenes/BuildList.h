#pragma once
// Inside the scenes library: reading assets/scenes/build.json, {"scenes": ["MainGarage", ...]}.
#include <filesystem>
#include <string>
#include <vector>

namespace platform::scene_files {

// <assets>/scenes.
std::filesystem::path Folder();
// The names in build.json; a bad file or entry gives one log line (a bad entry is left out).
std::vector<std::string> ReadBuildList();

}  // namespace platform::scene_files
