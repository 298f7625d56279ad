#pragma once
// The bounds every decoder enforces. A frame outside them is rejected whole.
#include <cstddef>

namespace platform::rooms::limits {

inline constexpr std::size_t kMaxFrameBytes = 8192;  // one message
inline constexpr std::size_t kMaxStringBytes = 256;  // a string value
inline constexpr std::size_t kMaxKeyBytes = 32;      // a table key
inline constexpr std::size_t kMaxEntries = 64;       // entries of a table, items of an array
inline constexpr int kMaxDepth = 4;                  // tables and arrays inside each other
inline constexpr std::size_t kMaxNameChars = 24;     // player and room names, after cleaning

}  // namespace platform::rooms::limits
