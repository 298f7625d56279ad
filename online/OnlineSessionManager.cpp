#include "online/OnlineSessionManager.h"

#include "core/PersistentInstance.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "online/OnlineCarManager.h"
#include "platform/app/Log.h"
#include "platform/scene/World.h"

namespace game {

DEFINE_METHODS(OnlineSessionManager, Behaviour,
               {"RPCEventSelect", Method(&OnlineSessionManager::RPCEventSelect)})

void OnlineSessionManager::Awake() {
  if (!ClaimPersistentInstance(Instance, *this)) return;
}

void OnlineSessionManager::OnDestroy() { ReleaseInstance(Instance, *this); }

void OnlineSessionManager::StartGame(EventTypeOnline kind) {
  eventTypeOnline = kind;
  eventLevel = Saved::Get(keys::OnlineLevel(kind));
  eventInherit = Saved::Get(keys::OnlineLevelInherit(kind));
  if (onlyBot) seatWaitSeconds = 5;
  connectServer = true;
}

void OnlineSessionManager::CancelMultiplayer() {
  StopAllCoroutines();
  // Back to the garage only from another scene, and only when a room was wanted.
  if (TheManager::currentScene != "MainGarage" && connectServer)
    SceneLoaderManager::LoadThrough("MainGarage");
  gameStarted = false;
  isTimeEnd = false;
  connectServer = false;
  connectedServer = false;
  if (TheManager::currentScene != "MainGarage") Destroy(gameObject().self());
  TheManager::onlineMode = false;
  if (OnlineCarManager::Instance) OnlineCarManager::Instance->_carList.clear();
}

void OnlineSessionManager::DestroyOnlineObject() { Destroy(gameObject().self()); }

void OnlineSessionManager::FreeroamLoaded() {
  if (!connectServer) CancelMultiplayer();
}

void OnlineSessionManager::RPCEventSelect() {
  gameStarted = true;
  Log::Info("RPCEventSelect");
}

}  // namespace game
