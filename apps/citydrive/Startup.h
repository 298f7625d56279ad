#pragma once
// What the game does before its first frame: data directory, save, settings.
#include <string>

#include "apps/citydrive/Options.h"

namespace citydrive {

struct StartupResult {
  std::string error;  // empty when the game can run
  bool ok() const { return error.empty(); }
};

StartupResult OpenPlayerData(const Options& options);

}  // namespace citydrive
