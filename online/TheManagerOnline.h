#pragma once
// The per-car online component of every car template. Only the finish announcement's local half
// so far; the online subsystem completes the property table and the remote calls.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class TheManagerOnline : public Behaviour {
  COMPONENT(TheManagerOnline)

 public:
  std::string userName;
  bool completeSent = false;  // "RPCComplate" was sent for this car

  // Announces to the other clients that this car finished ("RPCComplate", buffered).
  void SendComplete();
};

}  // namespace game
