#pragma once
// Seams the scenes above the services fill: through them a service refreshes what the garage's or
// the city's controller shows, tells the player something on its message panel, or asks what the
// garage has on show. The garage's and the city's controllers fill their entries as they wake
// (garage/GarageSceneHooks.cpp, driving/CitySceneHooks.cpp), so any controller that can be live
// answers. Unset, a call does nothing and a question answers "none".
#include <functional>
#include <string>
#include <utility>

#include "core/Prelude.h"

namespace platform {
class Behaviour;
class GameObject;
}  // namespace platform

namespace game::SceneHooks {

// The live controllers, for the named methods of the widgets they own; null when none is live.
inline std::function<Behaviour*()> garage;
inline std::function<Behaviour*()> city;

// The garage's answers.
inline std::function<void()> garageLabelsChanged;  // the wallet and the car's labels
inline std::function<void()> openDailyRewards;
inline std::function<void()> closeGarageMarket;
inline std::function<void(const std::string& text)> garageMessage;
inline std::function<void()> garagePremiumGranted;  // its premium widgets, its refresh
inline std::function<bool()> garageBuyingRealCar;   // its buy button asked the store for a car
inline std::function<std::string()> garageShownCarId;
inline std::function<void(bool shown)> showGarageCar;  // the car on show, behind an offer window
// The car on show when it is car `id`, or null.
inline std::function<GameObject*(const std::string& id)> garageCarOnShow;
// The car on show took a new look: the garage makes it its own.
inline std::function<void()> garageAdoptCarOnShow;

// Whether `scene` is a map's own scene (a free-roam drive of the city from that map's start).
inline std::function<bool(const std::string& scene)> isMapScene;

// The city's answers.
inline std::function<void(const std::string& text)> cityMessage;
// A car put on show only loses the driving layer's trigger (RegisterDrivingComponents).
inline std::function<void(GameObject& car)> dropDrivingTrigger;

inline Behaviour* LiveGarage() { return garage ? garage() : nullptr; }
inline Behaviour* LiveCity() { return city ? city() : nullptr; }
inline bool IsMapScene(const std::string& scene) { return isMapScene && isMapScene(scene); }

// Calls `hook` when it is set.
template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace game::SceneHooks
