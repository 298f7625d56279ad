#pragma once
// The cars of the online room, human or computer, on every client: it tells computer cars from
// human ones, names the car objects, places them on the start grid, holds and releases them around
// an event's start, relays the local player's inputs into the local car's stream record and counts
// the waiting room's seats. The city scene carries it, offline too: the touch controls and the
// challenge countdown call it without testing for it.
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "online/Cars.h"
#include "online/PlayerSerializer.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"

namespace game {

class OnlineCarManager : public Behaviour, public platform::rooms::RoomCallbacks {
  COMPONENT(OnlineCarManager)
  DECLARE_METHODS()

 public:
  static inline Ref<OnlineCarManager> Instance;
  static constexpr int kMaxCars = 4;

  std::vector<Cars> _carList;          // registration order, at most four
  Ref<PlayerSerializer> mySerializer;  // the local human car's record; null until it registers
  int UICarVal = 0;                    // seats the waiting room shows as taken
  std::vector<Cars> tempListCar;       // the cars in start-grid order (SpawnPlace)

  // Registers a car with the table it was built from; named "Car-<index>", "-BOT" added for a
  // second car of the same user. A fifth car is destroyed at once and not registered (false). A
  // car registered again keeps its place and takes the newer table.
  bool AddCar(const std::string& userId, Transform& carTransform,
              const platform::rooms::Table& userProperties);
  // The player's own car as the builder makes it in a room (nothing outside one).
  void RegisterLocalCar(GameObject& car);
  bool AmIBot(const std::string& userID) const;
  int GetCarCount() const { return int(_carList.size()); }
  // Every car of a player who left, its computer cars with it.
  void RemoveCar(const platform::rooms::RoomPlayer& player);
  void ResetAllCars();
  // "RPCStartGame": the cars get their names, then fall onto the grid (events) or go (free roam).
  void StartGame();
  void RigidIskinematicoff();
  void RigidIskinematicon();
  // The end of every challenge countdown, offline too: each live car of the list gets a
  // simulated body again and its controller's control switch on.
  void RigidIskinematicFinal();
  // Every car of the room on its start slot, player by player in actor order.
  void SpawnPlace();
  std::string GetUserName(int j) const;

  // Each stores its values in mySerializer while the local car lives, and does nothing otherwise.
  void GasInput(float input, bool pressed);
  void SteerInput(float steerInput);
  void BrakeInput(bool pressing);
  void HandBrakeInput(bool pressing);
  void NOSInput(bool pressing, float extraNos);

  Routine UICarCounter();

  // Another client's car appeared in the room.
  void OnObjectCreated(const platform::rooms::NetworkObject& object) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  template <class F>
  void ForEachLiveCar(F&& f);
  bool listening_ = false;
};

}  // namespace game
