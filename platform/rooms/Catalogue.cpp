/*
 * Holds the one registered table of remote calls for the process, looks calls up by exact name,
 * and maps each stream role to its value type.
 */
#include "platform/rooms/Catalogue.h"

#include <utility>

namespace platform::rooms {

// The result points into calls, so it must not be kept once the table is replaced or changed.
const RpcSpec* Catalogue::Find(std::string_view name) const {
  for (const RpcSpec& spec : calls)
    if (spec.name == name) return &spec;
  return nullptr;
}

namespace {
Catalogue& Registered() {
  static Catalogue catalogue;
  return catalogue;
}
}  // namespace

void RegisterCatalogue(Catalogue catalogue) { Registered() = std::move(catalogue); }

const Catalogue& RegisteredCatalogue() { return Registered(); }

ValueType StreamFieldType(StreamRole role) {
  switch (role) {
    case StreamRole::Flag:
      return ValueType::Bool;
    case StreamRole::Unit:
    case StreamRole::Signed:
      return ValueType::Float;
    case StreamRole::Position:
    case StreamRole::Velocity:
      return ValueType::Vector;
    case StreamRole::Rotation:
      return ValueType::Quaternion;
  }
  return ValueType::None;
}

}  // namespace platform::rooms
