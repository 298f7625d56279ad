#pragma once
// The component on every car that dispatches its trigger contacts by tag. Its flags and links so
// far; the dispatch itself is built with the driving controls.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class MenuController;

class CarCollision : public Behaviour {
  COMPONENT(CarCollision)

 public:
  Ref<MenuController> menuController;  // set by the city's StartCall
  bool grounded = false;
  bool firstTimeGrounded = false;
  bool touched = false;
  bool resetingCar = false;
  bool restartingCar = false;
  Ref<GameObject> waterParticleObj;
  Ref<GameObject> boosterObject;
  Ref<GameObject> pointBoxRigidbody, antiBoxRigidbody;

  void Fields(FieldVisitor& v) override { Field(v, "waterParticleObj", waterParticleObj); }
};

}  // namespace game
