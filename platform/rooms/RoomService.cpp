/*
 * Keeps the process's room client and in-process server in one static State, each built when first
 * asked for. Building the client also binds the networked objects and installs the hooks that
 * service it every frame and clear it on an engine reset. After Reset, the next call to Client
 * starts afresh.
 */
#include "platform/rooms/RoomService.h"

#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/rooms/DirectoryLink.h"
#include "platform/rooms/EnetLink.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"

namespace platform::rooms::RoomService {

namespace {

// Members are destroyed in reverse order, so the client goes before the hub, as in Reset.
struct State {
  std::unique_ptr<LocalHub> hub;
  std::unique_ptr<RoomClient> client;
};

State& S() {
  static State s;
  return s;
}

std::unique_ptr<ClientLink> ConnectBySetting() {
  std::string address = Settings::Get(SettingKey::RoomServer);
  std::string directory = Settings::Get(SettingKey::RoomDirectory);
  if (!directory.empty()) return ConnectThroughDirectory(directory, address);
  if (address.empty()) return Local().Connect();
  return ConnectEnet(address);
}

void InstallFramePump() {
  // Each frame's end queues the service for the next frame's main-thread step.
  Runtime::AddEndOfFrameHook("rooms", [] {
    // Tested when the posted step runs, since Reset may have come in between.
    MainThread::Post([] {
      if (S().client) S().client->Service();
    });
  });
  Runtime::AddResetHook("rooms", [] { Reset(); });
}

}  // namespace

LocalHub& Local() {
  if (!S().hub) S().hub = std::make_unique<LocalHub>();
  return *S().hub;
}

RoomClient& Client() {
  if (!S().client) {
    S().client = std::make_unique<RoomClient>(ConnectBySetting);
    NetworkObjects::Bind(*S().client);
    InstallFramePump();
  }
  return *S().client;
}

void Reset() {
  // Unbind takes the client by reference, so it must come before the client is destroyed.
  if (S().client) NetworkObjects::Unbind(*S().client);
  S().client.reset();
  S().hub.reset();
}

}  // namespace platform::rooms::RoomService
