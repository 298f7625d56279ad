#pragma once
// Values from outside input quoted in messages: at most a short prefix, so a huge value never
// makes a huge log line.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kQuotedPrefix = 64;

// "value" when short; "first bytes..." (N bytes) when longer than `limit`.
std::string ShortQuote(std::string_view value, std::size_t limit = kQuotedPrefix);
// The value itself when short, else its prefix and "... (N bytes)"; no quotes added.
std::string ShortPrefix(std::string_view value, std::size_t limit = kQuotedPrefix);

}  // namespace platform
