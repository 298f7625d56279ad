#pragma once
// The fixed table of remote calls (name, argument signature, rules) and the layout of the
// per-object stream. Server and client both check every call and stream against it: a name that
// is not listed is dropped, so no free-form lookup ever runs on a peer's text. The table is the
// game's (online/RoomCatalogue.cpp); it registers it at start, before any room call. Until then
// the registered table is empty and every call and stream is dropped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/Value.h"

namespace platform::rooms {

struct RpcSpec {
  std::string name;
  std::vector<ValueType> arguments;
  bool oncePerView = false;  // a registration: accepted once for each view
  // Keys of table arguments whose texts are player names, cleaned like nicknames.
  std::vector<std::string> nameKeys;
};

// What a stream field means, and so how it is checked.
enum class StreamRole : std::uint8_t {
  Flag,      // bool
  Unit,      // float in 0..1
  Signed,    // float in -1..1
  Position,  // vector inside the world bounds
  Rotation,  // quaternion that can be normalised
  Velocity,  // vector no faster than the speed limit
};

struct StreamSchema {
  std::vector<StreamRole> fields;
  float worldBound = 20000.0f;  // |x|, |y|, |z| of a position
  float maxSpeed = 250.0f;      // units per second
};

struct Catalogue {
  std::vector<RpcSpec> calls;
  StreamSchema stream;

  const RpcSpec* Find(std::string_view name) const;
};

// Replaces the table that servers and clients built without one of their own check against.
void RegisterCatalogue(Catalogue catalogue);
const Catalogue& RegisteredCatalogue();

ValueType StreamFieldType(StreamRole role);

}  // namespace platform::rooms
