#pragma once
// Scripted outcomes for the local advert service, read from the file the settings name
// (docs/settings.md), so each advert path can be tried by hand.
#include <filesystem>
#include <string_view>

#include "core/Prelude.h"
#include "platform/ads/AdService.h"

namespace game {

// Queues the file's outcomes on `service`; false (with a log line) when the file cannot be read.
// Entries that are not an outcome are logged and skipped.
bool LoadAdScript(const std::filesystem::path& file, AdService& service);
bool LoadAdScriptText(std::string_view text, AdService& service);

}  // namespace game
