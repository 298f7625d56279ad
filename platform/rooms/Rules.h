#pragma once
// Checks that server and client both apply to what a peer sends, so a hostile peer meets the same
// rules at either end.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/Catalogue.h"
#include "platform/rooms/Messages.h"

namespace platform::rooms {

// A display name made safe: control characters, bidirectional and other invisible format
// controls and markup brackets removed, blanks trimmed, at most limits::kMaxNameChars characters.
// Bytes that are not UTF-8 are dropped.
std::string CleanName(std::string_view name);

// Encoded bytes of a room's properties with its lobby keys, and of a player's properties: what a
// RoomJoined carries for them (bounded by limits::kMaxRoomPropertiesBytes and
// limits::kMaxPlayerPropertiesBytes).
std::size_t RoomPropertiesBytes(const Table& properties, const std::vector<std::string>& lobbyKeys);
std::size_t PlayerPropertiesBytes(const Table& properties);

// A resource path a peer may name: relative, printable ASCII, no way up the tree.
bool IsPlausiblePath(std::string_view path);

// The arguments match the call's signature exactly (count and types).
ErrorCode CheckRpcArguments(const RpcSpec& spec, const Array& args);
// Cleans the name entries of the call's table arguments in place.
void CleanNameEntries(const RpcSpec& spec, Array& args);

// The values match the schema: types, finite floats in range, positions inside the world, a
// rotation that can be normalised and a speed within the limit.
ErrorCode CheckStream(const StreamSchema& schema, const Array& values);

}  // namespace platform::rooms
