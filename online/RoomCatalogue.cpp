#include "online/RoomCatalogue.h"

namespace game {

using namespace platform::rooms;

const Catalogue& RoomCatalogue() {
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

void RegisterRoomCatalogue() { RegisterCatalogue(RoomCatalogue()); }

}  // namespace game
