#include "platform/rooms/Catalogue.h"

namespace platform::rooms {

const RpcSpec* Catalogue::Find(std::string_view name) const {
  for (const RpcSpec& spec : calls)
    if (spec.name == name) return &spec;
  return nullptr;
}

const Catalogue& GameCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    c.calls = {
        {"RPCEventSelect", {}, false, {}},
        {"RPCStartGame", {}, false, {}},
        // A car's property table, sent once for each car.
        {"RPCProperties", {ValueType::Table}, true, {"nickname"}},
        {"RPCComplate", {}, false, {}},
        {"RPCStopAI", {}, false, {}},
    };
    // throttle, gas, brake, handbrake, boost, steering, position, rotation, velocity
    c.stream.fields = {StreamRole::Signed,   StreamRole::Flag,     StreamRole::Flag,
                       StreamRole::Flag,     StreamRole::Flag,     StreamRole::Signed,
                       StreamRole::Position, StreamRole::Rotation, StreamRole::Velocity};
    return c;
  }();
  return catalogue;
}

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
