/*
 * Assembles a car from its spec as a small object tree: the body and optional controller on the
 * root, the chassis box and wheels on children. One wheel index order, front left, front right,
 * rear left, rear right, runs through the names, positions, returned parts and controller corners,
 * so it must change in all of them together.
 */
#include "platform/vehicle/CarBuilder.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {

float CarSpec::restHeight() const {
  // With the defaults the springs rest 0.5 * 0.2 = 0.1 compressed, leaving 0.1 of travel below the
  // hub; adding the 0.34 radius gives a rest height of 0.44.
  const float restCompression = (1 - targetPosition) * suspensionDistance;
  return -hubHeight + (suspensionDistance - restCompression) + wheelRadius;
}

CarParts BuildCar(const CarSpec& spec) {
  // Built inactive and switched on whole, as content goes live: every part has its place first.
  CarParts parts;
  Ref<GameObject> root = GameObject::Create(spec.name);
  root->SetActive(false);
  root->set_layer(spec.layer);
  root->transform().SetPositionAndRotation(spec.position, spec.rotation);
  parts.root = root;

  Ref<GameObject> chassis = GameObject::Create("Chassis", root->transform());
  chassis->set_layer(spec.layer);
  // Puts the underside of the box half a wheel radius above the hubs: by default the centre is at
  // 0.17 + 0.35 = 0.52.
  const float chassisY = spec.hubHeight + spec.wheelRadius * 0.5f + spec.chassisSize.y * 0.5f;
  chassis->transform().set_localPosition({0, chassisY, 0});
  chassis->AddComponent<BoxCollider>()->size = spec.chassisSize;
  parts.chassis = chassis;

  const char* names[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
  for (int i = 0; i < 4; ++i) {
    Ref<GameObject> w = GameObject::Create(names[i], root->transform());
    w->set_layer(spec.layer);
    // Even indices are left and the first two are front: index 2 gets x = -0.8 and z = -1.3 with
    // the default track and wheelbase.
    const float x = (i % 2 == 0 ? -0.5f : 0.5f) * spec.track;
    const float z = (i < 2 ? 0.5f : -0.5f) * spec.wheelBase;
    w->transform().set_localPosition({x, spec.hubHeight, z});
    Ref<WheelCollider> wheel = w->AddComponent<WheelCollider>();
    wheel->radius = spec.wheelRadius;
    wheel->mass = spec.wheelMass;
    wheel->suspensionDistance = spec.suspensionDistance;
    wheel->suspensionSpring = {spec.spring, spec.damper, spec.targetPosition};
    parts.wheels[i] = wheel;
  }

  Ref<RigidBody> body = root->AddComponent<RigidBody>();
  body->mass = spec.mass;
  // Switched off so that the centre of mass given by the spec is the one used.
  body->automaticCenterOfMass = false;
  body->centerOfMass = {0, spec.centerOfMassHeight, 0};
  parts.body = body;
  if (spec.controller) {
    Ref<VehicleController> c = root->AddComponent<VehicleController>();
    std::array<VehicleWheel*, 4> corners = c->wheels();
    for (int i = 0; i < 4; ++i) {
      corners[i]->collider = parts.wheels[i];
      // The same parity test that gave even indices a negative x above; the two must agree.
      corners[i]->leftSide = i % 2 == 0;
    }
    c->chassis = chassis;
    parts.controller = c;
  }
  root->SetActive(true);
  return parts;
}

}  // namespace platform
