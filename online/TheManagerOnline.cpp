#include "online/TheManagerOnline.h"

#include "platform/rooms/NetworkView.h"

namespace game {

void TheManagerOnline::Awake() { CacheCar(); }

void TheManagerOnline::SendComplete() {
  completeSent = true;
  if (_networkView) _networkView->Call("RPCComplate", rooms::CallTarget::BufferedOthers);
}

void TheManagerOnline::StopAI() {
  if (_networkView) _networkView->Call("RPCStopAI", rooms::CallTarget::BufferedOthers);
}

}  // namespace game
