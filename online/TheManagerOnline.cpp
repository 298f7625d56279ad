#include "online/TheManagerOnline.h"

#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "online/AIController.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineCity.h"
#include "platform/app/Log.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/rooms/NetworkView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace game {

namespace {
constexpr std::size_t kCarLimit = 4;  // a room never shows more
}  // namespace

void TheManagerOnline::Awake() {
  CacheCar();
  if (!TheManager::onlineMode) return;
  DontDestroyOnLoad(gameObject());
  // Registered at creation, so a late joiner's buffered finish finds its handler.
  if (_networkView)
    _networkView->OnCall("RPCComplate",
                         [self = Ref<TheManagerOnline>(this)](const rooms::RpcCall&) {
                           if (self) self->RPCComplate();
                         });
}

void TheManagerOnline::Start() {
  if (!TheManager::onlineMode) return;
  if (OnlineCarManager::Instance && OnlineCarManager::Instance->_carList.size() > kCarLimit) {
    Log::Warning("******* Crashed destroy Immediate");
    Destroy(gameObject().self());
    return;
  }
  // The owner's human car tells the room its look once; a bot's table comes from its dresser.
  const bool inRoom = _networkView && _networkView->viewId != 0;
  if (inRoom && _networkView->ownedHere() && !GetComponent<AIController>()) {
    SendProperties(GetPlayerProperties());
    if (const rooms::RoomClient* client = rooms::NetworkObjects::detail::BoundClient();
        client && OnlineCarManager::Instance)
      OnlineCarManager::Instance->AddCar(client->userId(), transform(), GetPlayerProperties());
  }
  if (scp && scp->newInterior) scp->newInterior->SetActive(false);
}

void TheManagerOnline::SendComplete() {
  completeSent = true;
  if (_networkView) _networkView->Call("RPCComplate", rooms::CallTarget::BufferedOthers);
}

void TheManagerOnline::RPCComplate() {
  // A joiner hears of cars that finished before its city loaded: they are kept for it.
  if (OnlineCarManager::Instance)
    OnlineCarManager::Instance->AddFinished(_userName);
  else if (OnlineCity* city = OnlineCity::Live())
    city->FinishList().push_back(_userName);
}

void TheManagerOnline::StopAI() {
  if (_networkView) _networkView->Call("RPCStopAI", rooms::CallTarget::BufferedOthers);
}

}  // namespace game
