#pragma once
// The one line a run starts with: where it runs (headless or in the window), why, for how long,
// and how to stop it.
#include <string>

#include "apps/citydrive/Display.h"
#include "apps/citydrive/Options.h"

namespace citydrive {

std::string ModeLine(const Options& options, const DisplayChoice& display);

}  // namespace citydrive
