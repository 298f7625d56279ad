/*
 * Turns a list of waypoints into a closed route that can be asked for a point at any distance.
 * Awake builds the tables of positions and running distances; each query then wraps the distance,
 * finds its segment and interpolates. The indices, control points and fraction of the latest query
 * stay in members, so queries change the object.
 */
#include "lapRace/WaypointManager.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/FieldVisitor.h"

namespace game {

void WaypointManager::Awake() {
  listWaypointNodes.track = Ref<WaypointManager>(this);
  if (Waypoints().size() > 1) CachePositionsAndDistances();
  numNodes = static_cast<int>(Waypoints().size());
}

void WaypointManager::CachePositionsAndDistances() {
  const auto& points = Waypoints();
  const size_t n = points.size();
  // The extra last entry repeats waypoint 0 at the full loop length: a square of side 10 gives
  // distances 0, 10, 20, 30, 40.
  nodes.assign(n + 1, Vector3::zero);
  distances.assign(n + 1, 0.0f);
  if (n == 0) return;
  float acc = 0;
  for (size_t k = 0; k <= n; ++k) {
    const Ref<Transform>& a = points[k % n];
    const Ref<Transform>& b = points[(k + 1) % n];
    if (!a || !b) continue;  // a missing waypoint leaves its entry zero
    nodes[k] = a->position();
    distances[k] = acc;
    acc += Vector3::Distance(a->position(), b->position());
  }
}

Vector3 WaypointManager::GetRoutePosition(float dist) {
  const int n = numNodes;
  if (n < 2 || distances.size() != static_cast<size_t>(n) + 1) return Vector3::zero;
  // Taken only while length_ is 0, so a later rebuild of the tables does not refresh it.
  if (length_ == 0) length_ = distances.back();
  if (!(length_ > 0)) return nodes[0];  // every waypoint in one place: no loop to wrap around
  // Floor wraps negative distances too: on a loop of 40, -5 becomes 35 and 45 becomes 5.
  const float d = dist - std::floor(dist / length_) * length_;
  int point = 0;
  while (point < n && distances[point] < d) ++point;
  // On that square 15 stops at point 2, so p1n is 1 and i is 0.5. Distance 0 stops at point 0,
  // with p1n the last waypoint and i 1, which yields waypoint 0.
  p1n = (point - 1 + n) % n;
  i = Mathf::InverseLerp(distances[p1n], distances[point], d);
  if (smoothNodes) {
    p0n = (point - 2 + n) % n;
    p2n = point % n;
    p3n = (point + 1) % n;
    P0 = nodes[p0n];
    P1 = nodes[p1n];
    P2 = nodes[p2n];
    P3 = nodes[p3n];
    return CatmullRom(P0, P1, P2, P3, i);
  }
  p2n = point;
  return Vector3::Lerp(nodes[p1n], nodes[point], i);
}

RoutePoint WaypointManager::GetRoutePoint(float dist) {
  const Vector3 position = GetRoutePosition(dist);
  const Vector3 ahead = GetRoutePosition(dist + 0.1f);
  return {position, (ahead - position).normalized()};
}

// Passes through the middle two points: i = 0 gives p1 and i = 1 gives p2, so neighbouring
// segments join.
Vector3 WaypointManager::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i) {
  return ((p1 * 2) + (p2 - p0) * i + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (i * i) +
          (p1 * 3 - p0 - p2 * 3 + p3) * (i * i * i)) *
         0.5f;
}

void WaypointManager::Fields(FieldVisitor& v) {
  Field(v, "smoothNodes", smoothNodes);
  Field(v, "editorVisualisationSubsteps", editorVisualisationSubsteps);
  Field(v, "listWaypointNodes", listWaypointNodes);
  Field(v, "prev2OffSet", prev2OffSet);
}

}  // namespace game
