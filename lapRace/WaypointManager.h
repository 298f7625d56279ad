#pragma once
// The circuit: a closed loop of waypoints, their positions and the route distance at each cached
// once, and the route position and heading at any distance (wrapped around the loop), smoothed
// by Catmull-Rom curves or along straight segments.
#include <vector>

#include "core/Prelude.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"

namespace game {

class WaypointManager;

struct WaypointNodes {
  Ref<WaypointManager> track;
  std::vector<Ref<Transform>> waypoints;
  void Fields(FieldVisitor& v) { Field(v, "waypoints", waypoints); }
};

struct RoutePoint {
  Vector3 position;
  Vector3 direction;
};

class WaypointManager : public Behaviour {
  COMPONENT(WaypointManager)

 public:
  bool smoothNodes = true;
  float editorVisualisationSubsteps = 100;
  WaypointNodes listWaypointNodes;
  int numNodes = 0;
  std::vector<Vector3> nodes;
  std::vector<float> distances;
  Vector3 prev2OffSet{-10, 0, 0};
  int p0n = 0, p1n = 0, p2n = 0, p3n = 0;
  float i = 0;
  Vector3 P0, P1, P2, P3;

  const std::vector<Ref<Transform>>& Waypoints() const { return listWaypointNodes.waypoints; }
  float Length() const { return length_; }
  void set_Length(float length) { length_ = length; }

  void CachePositionsAndDistances();
  // Callers need a circuit of at least two waypoints; with fewer the answer is the origin.
  Vector3 GetRoutePosition(float dist);
  RoutePoint GetRoutePoint(float dist);
  static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i);

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  float length_ = 0;
};

}  // namespace game
