#include "platform/vehicle/VehicleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleAI.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {
namespace {

struct Lists {
  std::vector<Ref<WheelCollider>> wheels;
  std::vector<Ref<VehicleController>> controllers;
  std::vector<Ref<VehicleAI>> drivers;
};

Lists& L() {
  static Lists lists;
  return lists;
}

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Physics::AddStepHook("vehicles", 0, [](float dt) { VehicleSystem::Step(dt); });
  Runtime::AddResetHook("vehicles", [] {
    L() = Lists{};
    VehicleSettings::Reset();
  });
}

template <class T>
void AddTo(std::vector<Ref<T>>& list, T& item) {
  Install();
  Ref<T> ref(&item);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
  std::erase(list, Ref<T>(&item));
}

// Live, active and enabled members, in the order they joined (dead ones are dropped).
template <class T>
std::vector<T*> Running(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  std::vector<T*> out;
  for (const Ref<T>& r : list)
    if (r->isActiveAndEnabled()) out.push_back(r.get());
  return out;
}

struct Group {
  RigidBody* body;
  std::vector<WheelCollider*> wheels;
};

void StepWheels(float dt) {
  std::vector<Group> groups;
  for (WheelCollider* w : Running(L().wheels)) {
    Ref<RigidBody> body = w->attachedRigidbody();
    if (!body || !body->inWorld()) {
      w->Lift();
      continue;
    }
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const Group& g) { return g.body == body.get(); });
    if (it == groups.end()) it = groups.insert(groups.end(), Group{body.get(), {}});
    it->wheels.push_back(w);
  }
  for (Group& g : groups) {
    RigidBody& body = *g.body;
    std::vector<Vector3> hubs;
    const Vector3 com = body.localCenterOfMass();
    for (WheelCollider* w : g.wheels) {
      w->Prepare();
      hubs.push_back(w->PreparedHub(body) - com);
    }
    const std::vector<float> shares = VehicleSystem::WeightShares(hubs);
    const int mask = VehicleSystem::CollisionMask(body.gameObject().layer());
    float totalLoad = 0;
    for (std::size_t i = 0; i < g.wheels.size(); ++i) {
      g.wheels[i]->StepSuspension(body, body.mass * shares[i], mask, dt);
      WheelHit hit;
      if (g.wheels[i]->GetGroundHit(hit)) totalLoad += hit.force;
    }
    for (WheelCollider* w : g.wheels) {
      WheelHit hit;
      const bool grounded = w->GetGroundHit(hit);
      w->StepGrip(body, grounded && totalLoad > 0 ? hit.force / totalLoad : 0, dt);
    }
  }
}

}  // namespace

void VehicleSystem::Add(WheelCollider& wheel) { AddTo(L().wheels, wheel); }
void VehicleSystem::Remove(WheelCollider& wheel) { RemoveFrom(L().wheels, wheel); }
void VehicleSystem::Add(VehicleController& controller) { AddTo(L().controllers, controller); }
void VehicleSystem::Remove(VehicleController& controller) {
  RemoveFrom(L().controllers, controller);
}
void VehicleSystem::Add(VehicleAI& driver) { AddTo(L().drivers, driver); }
void VehicleSystem::Remove(VehicleAI& driver) { RemoveFrom(L().drivers, driver); }

void VehicleSystem::Step(float dt) {
  for (VehicleAI* d : Running(L().drivers)) d->Drive(dt);
  std::vector<VehicleController*> controllers = Running(L().controllers);
  for (VehicleController* c : controllers) c->BeforeWheels(dt);
  StepWheels(dt);
  for (VehicleController* c : controllers) c->AfterWheels(dt);
}

std::vector<float> VehicleSystem::WeightShares(const std::vector<Vector3>& hubs) {
  const std::size_t n = hubs.size();
  std::vector<float> w(n, n ? 1.0f / n : 0.0f);
  if (n < 3) return w;
  // Least-norm weights with sum 1 and zero moments about the centre of mass: w = Aᵀ(AAᵀ)⁻¹b.
  double sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
  for (const Vector3& h : hubs) {
    sx += h.x, sz += h.z, sxx += h.x * h.x, sxz += h.x * h.z, szz += h.z * h.z;
  }
  const double m[3][3] = {{double(n), sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  if (std::fabs(det) < 1e-9) return w;  // wheels in a line: share evenly
  // First column of the inverse (b = (1, 0, 0)).
  const double l0 = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
  const double l1 = -(m[1][0] * m[2][2] - m[1][2] * m[2][0]) / det;
  const double l2 = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
  double total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    w[i] = float(std::max(0.0, l0 + l1 * hubs[i].x + l2 * hubs[i].z));
    total += w[i];
  }
  for (float& x : w) x = total > 0 ? float(x / total) : 1.0f / n;
  return w;
}

int VehicleSystem::CollisionMask(int layer) {
  int mask = 0;
  for (int j = 0; j < 32; ++j)
    if (!Physics::GetIgnoreLayerCollision(layer, j)) mask |= 1 << j;
  return mask;
}

}  // namespace platform
