#include "online/OnlineCarComponents.h"

#include "core/CarSpawnHooks.h"
#include "online/AltNetworkComponents.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineCity.h"
#include "online/TheManagerOnline.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/rooms/NetworkObjects.h"

namespace game {

void RegisterOnlineCarComponents() {
  REGISTER_COMPONENT(TheManagerOnline);  // on every car template
  REGISTER_COMPONENT(CarNetwork);
  REGISTER_COMPONENT(CarNetworkController);

  // Outside a room (the city opened online before the room answered) the car is made here only.
  CarSpawnHooks::networkedInstantiate = [](const std::string& path, const Vector3& position,
                                           const Quaternion& rotation) {
    const platform::rooms::RoomClient* client =
        platform::rooms::NetworkObjects::detail::BoundClient();
    if (client && client->InRoom())
      return platform::rooms::NetworkObjects::Create(path, position, rotation);
    return Resources::Instantiate(Resources::Load<GameObject>(path), position, rotation);
  };
  // Seat i of the city's online start grid; none outside the city or past the grid.
  CarSpawnHooks::onlineStartSlot = [](int index) -> Ref<Transform> {
    const OnlineCity* city = OnlineCity::Live();
    const Ref<Transform> grid = city ? city->StartGrid() : Ref<Transform>();
    if (!grid || index < 0) return {};
    return grid->GetChild(index);
  };
  CarSpawnHooks::onlineStartIndex = [] {
    const Ref<OnlineCarManager> cars = OnlineCarManager::Instance;
    return cars ? cars->NextStartSlot() : 0;
  };
}

}  // namespace game
