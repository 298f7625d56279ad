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

// Encoded bytes of what a room keeps for its players, bounded when it is set so that the largest
// RoomJoined (the room and four players) still fits one frame.
inline constexpr std::size_t kMaxRoomPropertiesBytes = 2048;    // properties and lobby keys
inline constexpr std::size_t kMaxPlayerPropertiesBytes = 1024;  // one player's properties
inline constexpr std::size_t kMaxPlayersPerRoom = 4;

// The largest RoomJoined: type byte, a name of four-byte characters, three flags, the room, two
// actors, the player count and each player's actor, user id (16 characters), nickname and
// properties.
static_assert(1 + (2 + 4 * kMaxNameChars) + 3 + kMaxRoomPropertiesBytes + 8 + 1 +
                  kMaxPlayersPerRoom *
                      (4 + (2 + 16) + (2 + 4 * kMaxNameChars) + kMaxPlayerPropertiesBytes) <=
              kMaxFrameBytes);

}  // namespace platform::rooms::limits
