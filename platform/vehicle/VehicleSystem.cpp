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

struct Group {
  RigidBody* body;
  std::vector<WheelCollider*> wheels;
  // The weight shares of the hubs they were worked out for: while the wheels stay where they are
  // on the body (every step, mostly) they are reused.
  std::vector<Vector3> hubs;
  std::vector<float> shares;
};

struct Lists {
  // A wheel joins when it is enabled and leaves when it is disabled, which deactivation and
  // destruction do first: every wheel listed is live and running, with no look-up to prove it.
  std::vector<WheelCollider*> wheels;
  std::vector<Ref<VehicleController>> controllers;
  std::vector<Ref<VehicleAI>> drivers;
  // Kept between steps so a step allocates nothing.
  std::vector<VehicleController*> runningControllers;
  std::vector<VehicleAI*> runningDrivers;
  std::vector<Group> groups;
  std::size_t groupCount = 0;
  std::vector<Vector3> hubs;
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
const std::vector<T*>& Running(std::vector<Ref<T>>& list, std::vector<T*>& out) {
  out.clear();
  bool dead = false;
  for (const Ref<T>& r : list) {  // each looked up once
    T* item = r.get();
    if (!item)
      dead = true;
    else if (item->isActiveAndEnabled())
      out.push_back(item);
  }
  if (dead) std::erase_if(list, [](const Ref<T>& r) { return !r; });
  return out;
}

// The running wheels by the body they push, in the order the wheels joined, each wheel's place
// read for the step on the way.
void GroupWheels(Lists& l) {
  for (std::size_t i = 0; i < l.groupCount; ++i) l.groups[i].wheels.clear();
  l.groupCount = 0;
  const int bodies = Physics::BodyCount();
  for (WheelCollider* w : l.wheels) {
    RigidBody* body = w->Prepare(bodies);
    if (!body) {
      w->Lift();
      continue;
    }
    // A car's wheels join one after another: its group is mostly the last one.
    std::size_t g =
        l.groupCount > 0 && l.groups[l.groupCount - 1].body == body ? l.groupCount - 1 : 0;
    while (g < l.groupCount && l.groups[g].body != body) ++g;
    if (g == l.groupCount) {
      if (l.groupCount == l.groups.size()) l.groups.push_back({});
      l.groups[l.groupCount++].body = body;
    }
    l.groups[g].wheels.push_back(w);
  }
}

const std::vector<float>& SharesOf(Group& g, std::vector<Vector3>& hubs, const Vector3& com) {
  hubs.clear();
  for (WheelCollider* w : g.wheels) hubs.push_back(w->bodyHub() - com);
  if (hubs != g.hubs) {
    g.hubs = hubs;
    VehicleSystem::WeightShares(g.hubs, g.shares);
  }
  return g.shares;
}

void StepWheels(float dt) {
  Lists& l = L();
  GroupWheels(l);
  const Vector3 gravity = Physics::gravity();
  const WheelStep step{dt, gravity, gravity.magnitude()};
  int masks[32];
  unsigned known = 0;  // which layers' masks are worked out this step
  for (std::size_t gi = 0; gi < l.groupCount; ++gi) {
    Group& g = l.groups[gi];
    RigidBody& body = *g.body;
    const std::vector<float>& shares = SharesOf(g, l.hubs, body.localCenterOfMass());
    const int layer = body.gameObject().layer() & 31;
    if (!(known & (1u << layer))) {
      masks[layer] = VehicleSystem::CollisionMask(layer);
      known |= 1u << layer;
    }
    WheelBody wheelBody(body);
    float totalLoad = 0;
    for (std::size_t i = 0; i < g.wheels.size(); ++i) {
      g.wheels[i]->StepSuspension(wheelBody, body.mass * shares[i], masks[layer], step);
      totalLoad += g.wheels[i]->load();
    }
    for (WheelCollider* w : g.wheels)
      w->StepGrip(wheelBody, totalLoad > 0 ? w->load() / totalLoad : 0, step);
    wheelBody.Apply();
  }
}

}  // namespace

void VehicleSystem::Add(WheelCollider& wheel) {
  Install();
  if (std::find(L().wheels.begin(), L().wheels.end(), &wheel) == L().wheels.end())
    L().wheels.push_back(&wheel);
}
void VehicleSystem::Remove(WheelCollider& wheel) { std::erase(L().wheels, &wheel); }
void VehicleSystem::Add(VehicleController& controller) { AddTo(L().controllers, controller); }
void VehicleSystem::Remove(VehicleController& controller) {
  RemoveFrom(L().controllers, controller);
}
void VehicleSystem::Add(VehicleAI& driver) { AddTo(L().drivers, driver); }
void VehicleSystem::Remove(VehicleAI& driver) { RemoveFrom(L().drivers, driver); }

void VehicleSystem::Step(float dt) {
  Lists& l = L();
  for (VehicleAI* d : Running(l.drivers, l.runningDrivers)) d->Drive(dt);
  const std::vector<VehicleController*>& controllers = Running(l.controllers, l.runningControllers);
  for (VehicleController* c : controllers) c->BeforeWheels(dt);
  StepWheels(dt);
  for (VehicleController* c : controllers) c->AfterWheels(dt);
}

std::vector<float> VehicleSystem::WeightShares(const std::vector<Vector3>& hubs) {
  std::vector<float> w;
  WeightShares(hubs, w);
  return w;
}

void VehicleSystem::WeightShares(const std::vector<Vector3>& hubs, std::vector<float>& w) {
  const std::size_t n = hubs.size();
  w.assign(n, n ? 1.0f / n : 0.0f);
  if (n < 3) return;
  // Least-norm weights with sum 1 and zero moments about the centre of mass: w = Aᵀ(AAᵀ)⁻¹b.
  double sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
  for (const Vector3& h : hubs) {
    sx += h.x, sz += h.z, sxx += h.x * h.x, sxz += h.x * h.z, szz += h.z * h.z;
  }
  const double m[3][3] = {{double(n), sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  if (std::fabs(det) < 1e-9) return;  // wheels in a line: share evenly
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
}

int VehicleSystem::CollisionMask(int layer) {
  int mask = 0;
  for (int j = 0; j < 32; ++j)
    if (!Physics::GetIgnoreLayerCollision(layer, j)) mask |= 1 << j;
  return mask;
}

}  // namespace platform
