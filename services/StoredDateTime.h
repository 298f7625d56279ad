#pragma once
// Date-times the services keep as text ("DateInitialized", "lastTime") and the time they read from
// the web. The stored form is "YYYY-MM-DD hh:mm:ss", written and read without the device's locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Seconds since the epoch as the stored text; the reading back, nothing for text that is not one.
std::string DateText(std::int64_t seconds);
std::optional<std::int64_t> ParseDateText(std::string_view text);

// An ISO 8601 date and time as the web time service writes it ("2026-12-29T10:45Z",
// "2026-12-29T10:45:12.345+01:00"): seconds since the epoch, UTC; no zone means UTC.
std::optional<std::int64_t> ParseIsoUtc(std::string_view text);

// The device's local wall clock: UTC seconds plus its zone offset.
std::int64_t LocalNow();

}  // namespace game
