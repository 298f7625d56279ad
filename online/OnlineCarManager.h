#pragma once
// The cars of the online room, human or computer, on every client: it tells computer cars from
// human ones, names the car objects, places them on the start grid, holds and releases them around
// an event's start and counts the waiting room's seats. It lives for the whole run (the first one
// wins and survives scene loads; the garage and the city both carry one), so what a joiner's room
// sends reaches it in the garage and the transit scene too. The challenge countdown calls it
// offline too, without testing for it. The local car's stream takes the player's controls from the
// car's own driver.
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
  // Nicknames of cars that finished while no city was there (a joiner's buffered "RPCComplate"),
  // handed to the city's finish list when it loads.
  std::vector<std::string> finishedBeforeCity;

  // Registers a car with the table it was built from; named "Car-<index>", "-BOT" added for a
  // second car of the same user. A fifth car is destroyed at once and not registered (false). A
  // car registered again keeps its place and takes the newer table.
  bool AddCar(const std::string& userId, Transform& carTransform,
              const platform::rooms::Table& userProperties);
  // The player's own car as the builder makes it in a room (nothing outside one).
  void RegisterLocalCar(GameObject& car);
  bool AmIBot(const std::string& userID) const;
  // The start slot of the player's own car: after every car listed, and never before a player who
  // entered the room earlier (it may still be loading its city, its car not yet here).
  int NextStartSlot() const;
  int GetCarCount() const { return int(_carList.size()); }
  // Every car of a player who left, its computer cars with it.
  void RemoveCar(const platform::rooms::RoomPlayer& player);
  // The room's cars and the finishes held for the city are forgotten.
  void ResetAllCars();
  // A car of the room finished: onto the city's finish list, or held until the city loads.
  void AddFinished(const std::string& nickname);
  // The city's first call: the finishes held so far join its finish list.
  void CityLoaded();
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

  // Shows the waiting room's seats as cars take them and the wait's seconds left, in each city
  // reached online.
  Routine UICarCounter();
  // Who the waiting room shows in a seat of the list: "YOU" for the player's own car, else the
  // driver's name (the car's nickname, or "PLAYER n" while it has none).
  std::string SeatName(int seat) const;
  bool IsPlayersOwn(int seat) const;
  std::string DriverName(int seat) const;
  // The car in that seat has a name of its own to show (its nickname, or the player's "YOU").
  bool SeatNamed(int seat) const;

  // Another client's car appeared in the room.
  void OnObjectCreated(const platform::rooms::NetworkObject& object) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  template <class F>
  void ForEachLiveCar(F&& f);
  // Listens to the room client once there is one (the session may make it after this wakes).
  void Listen();
  bool listening_ = false;
  Ref<Behaviour> countedCity_;  // the city whose seats the counter has shown
};

}  // namespace game
