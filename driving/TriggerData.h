#pragma once
// Data components on the city's trigger objects, read by the car's trigger dispatch.
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

class DestructibleProp : public Behaviour {
  COMPONENT(DestructibleProp)

 public:
  Ref<GameObject> objectToInstantiate;  // the broken prop's template
  int bountyPower = 0;
  void Fields(FieldVisitor& v) override {
    Field(v, "objectToInstantiate", objectToInstantiate);
    Field(v, "bountyPower", bountyPower);
  }
};

class RestartCarPositions : public Behaviour {
  COMPONENT(RestartCarPositions)

 public:
  std::vector<Ref<Transform>> restartPositions;
  void Fields(FieldVisitor& v) override { Field(v, "restartPositions", restartPositions); }
};

class SpeedCameraKeeper : public Behaviour {
  COMPONENT(SpeedCameraKeeper)

 public:
  float requiredSpeed = 0;  // km/h
  void Fields(FieldVisitor& v) override { Field(v, "requiredSpeed", requiredSpeed); }
};

class LockedMapKeeper : public Behaviour {
  COMPONENT(LockedMapKeeper)

 public:
  std::string mapName;
  void Fields(FieldVisitor& v) override { Field(v, "mapName", mapName); }
};

// Calls the named MenuController methods when the player's car enters and leaves.
class InteractiveTrigger : public Behaviour {
  COMPONENT(InteractiveTrigger)

 public:
  std::string voidEnterName, voidExitName;
  void Fields(FieldVisitor& v) override {
    Field(v, "voidEnterName", voidEnterName);
    Field(v, "voidExitName", voidExitName);
  }
};

// The shop trigger's object name is the shop scene's name.
class ShopTriggerProperties : public Behaviour {
  COMPONENT(ShopTriggerProperties)
};

}  // namespace game
