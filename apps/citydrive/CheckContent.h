#pragma once
#include <cstdio>
#include <filesystem>

namespace citydrive {

// --check-content: registers every component, checks the content under `assets` (the game's
// assets folder when empty), writes one line per problem and a summary to `out`. Returns the exit
// code: 0 when clean, 2 with problems.
int RunContentCheck(std::FILE* out, const std::filesystem::path& assets = {});

}  // namespace citydrive
