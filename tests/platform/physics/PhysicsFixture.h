/*
 * Tests build objects with the helpers, then call the stepping function to let the engine simulate
 * them at a fixed frame time. Contact logs added to those objects record callbacks both per object
 * and in one journal shared by all logs, which the fixture empties before each test.
 */
#pragma once
// Shared helpers for physics tests: boxes and spheres built in code, a contact journal, and
// stepping by whole fixed steps.
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

namespace physics_test {
using namespace platform;

// Fifty steps make one simulated second.
constexpr float kStep = 0.02f;

inline void Steps(int n) { Runtime::RunFrames(n, kStep); }

// A mass of zero or less leaves the box without a RigidBody, so it stays where it is put. The size
// goes to the collider and leaves the transform's scale alone.
inline Ref<GameObject> Box(const std::string& name, Vector3 position, Vector3 size, float mass = 0,
                           int layer = 0) {
  Ref<GameObject> go = GameObject::Create(name);
  go->set_layer(layer);
  go->transform().set_position(position);
  go->AddComponent<BoxCollider>()->size = size;
  if (mass > 0) go->AddComponent<RigidBody>()->mass = mass;
  return go;
}

// A slab 1 m thick centred at y -0.5 has its top at y 0, so a unit box at rest on it has its
// centre at 0.5.
inline Ref<GameObject> Ground(int layer = 0) {
  return Box("ground", {0, -0.5f, 0}, {200, 1, 200}, 0, layer);
}

inline Ref<GameObject> Ball(const std::string& name, Vector3 position, float radius = 0.5f,
                            float mass = 1) {
  Ref<GameObject> go = GameObject::Create(name);
  go->transform().set_position(position);
  go->AddComponent<SphereCollider>()->radius = radius;
  go->AddComponent<RigidBody>()->mass = mass;
  return go;
}

// Writes every contact callback as "label:Kind:other".
class ContactLog : public Behaviour {
  COMPONENT(ContactLog)
 public:
  std::string label = "log";
  std::vector<std::string> lines;
  Collision lastCollision;
  // The static vector outlives single tests and keeps the order of callbacks across different
  // logs, which the separate line lists cannot show.
  static std::vector<std::string>& All() {
    static std::vector<std::string> all;
    return all;
  }
  int Count(const std::string& kind) const {
    int n = 0;
    // The colons on both sides make the kind match whole: "Enter" does not count a
    // "CollisionEnter" line.
    for (const std::string& l : lines) n += l.find(":" + kind + ":") != std::string::npos;
    return n;
  }
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other.gameObject().name()); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override {
    lastCollision = c;
    Note("CollisionEnter", c.gameObject->name());
  }
  void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.gameObject->name()); }
  void OnCollisionExit(const Collision& c) override {
    // The other object can be null on exit, so its name is read only after a check and "?" is
    // logged otherwise.
    Note("CollisionExit", c.gameObject ? c.gameObject->name() : "?");
  }

 private:
  void Note(const char* kind, const std::string& other) {
    lines.push_back(label + ":" + kind + ":" + other);
    All().push_back(lines.back());
  }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ContactLog::All().clear();
  }
};

}  // namespace physics_test
