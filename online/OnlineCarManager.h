#pragma once
// The cars of the online room and the relay of the local car's inputs into its stream record.
// It exists in the city scene offline too: the touch controls call it without testing for it.
#include <vector>

#include "core/Prelude.h"
#include "online/Cars.h"
#include "online/PlayerSerializer.h"
#include "platform/scene/Component.h"

namespace game {

class OnlineCarManager : public Behaviour {
  COMPONENT(OnlineCarManager)

 public:
  static inline Ref<OnlineCarManager> Instance;

  std::vector<Cars> _carList;
  Ref<PlayerSerializer> mySerializer;  // the local human car's record; null offline

  // Registers a car with the table it was built from; named "Car-<index>", "-BOT" added for a
  // second car of the same user. A fifth car is destroyed at once and not registered (false).
  bool AddCar(const std::string& userId, Transform& carTransform,
              const platform::rooms::Table& userProperties);
  // A car of this user is registered already.
  bool AmIBot(const std::string& userID) const;

  // Each stores its values in mySerializer when it exists, and does nothing otherwise.
  void GasInput(float input, bool pressed);
  void SteerInput(float steerInput);
  void BrakeInput(bool pressing);
  void HandBrakeInput(bool pressing);
  void NOSInput(bool pressing, float extraNos);

  // The end of every challenge countdown, offline too: each live car of the list gets a
  // simulated body again and its controller's control switch on.
  void RigidIskinematicFinal();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
