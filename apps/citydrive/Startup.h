#pragma once
// What the game does before its first frame: data directory, save, settings.
#include <string>

#include "apps/citydrive/Options.h"

namespace citydrive {

struct StartupResult {
  std::string error;  // empty when the game can run
  int exitCode = 1;   // with an error: 2 when another instance holds the data folder
  bool ok() const { return error.empty(); }
};

StartupResult OpenPlayerData(const Options& options);

}  // namespace citydrive
