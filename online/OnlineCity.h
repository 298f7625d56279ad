#pragma once
// What the online layer needs of the city it plays in: the cars that drive there, the finish
// order, the start grid and free-roam seats, the nickname labels, the room's event and the
// waiting room. The city's set-up component (GamePlayManager) is one and fills `live` as it
// wakes; the courses the computer drivers follow belong to the city's panels, whose controller
// fills `course` as it wakes. Unset, there is no city: callers do what they do without one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

namespace platform {
class Behaviour;
class GameObject;
class Transform;
class VehicleController;
}  // namespace platform

namespace game {

enum class OnlineCourse { Race, Drift, Drag };

class OnlineCity {
 public:
  // The live city's controller, or null.
  static inline std::function<Ref<Behaviour>()> live;
  // The course of an event while the city's panels are live; nothing without them.
  static inline std::function<std::optional<Ref<GameObject>>(OnlineCourse)> course;

  static OnlineCity* Of(Behaviour* controller);
  static OnlineCity* Live();
  static std::optional<Ref<GameObject>> Course(OnlineCourse kind);

  virtual std::vector<Ref<VehicleController>>& Cars() = 0;  // the cars that drive in the city
  virtual std::vector<std::string>& FinishList() = 0;       // nicknames, in finishing order
  virtual Ref<Transform> StartGrid() const = 0;             // its children are the seats
  virtual const std::vector<Ref<Transform>>& FreeRoamSeats() const = 0;
  virtual Ref<GameObject> NameLabel() const = 0;              // the template of a car's nickname
  virtual const std::vector<Color>& NameColours() const = 0;  // a nickname's colour by seat
  // The room chose its event; the waiting room: how many seats are taken, who sits where, and
  // the seconds left of the wait.
  virtual void OnlineEventSelect() = 0;
  virtual void AddCarForUIOnline(int TotalPlayerCount) = 0;
  virtual void NameSeatForUIOnline(int seat, const std::string& name) = 0;
  virtual void WaitCounterForOnline(int Time) = 0;

 protected:
  ~OnlineCity() = default;
};

}  // namespace game
