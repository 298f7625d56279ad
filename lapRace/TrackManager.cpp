/*
 * Tracks how far along the waypoint route its object has come and keeps a target point moving
 * ahead of it. Laps are derived from that one distance.
 */
#include "lapRace/TrackManager.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"

namespace game {

void TrackManager::Start() { _progressDistance = 0; }

int TrackManager::CurrentLap() const {
  // The cast drops the fraction: distance 0 is lap 1, and 2.5 lap lengths is lap 3.
  return static_cast<int>(_progressDistance / kLapLength + 1);
}

void TrackManager::Update() {
  const float dt = Time::deltaTime();
  const Vector3 here = transform().position();
  // Blends by dt, so a frame of 0.02 s closes 2% of the gap to the measured speed.
  if (dt > 0) _speed = Mathf::Lerp(_speed, (_lastPosition - here).magnitude() / dt, dt);
  if (!_waypointManager || _waypointManager->numNodes < 2) {
    _lastPosition = here;
    return;  // no circuit to follow
  }
  if (_target) {
    _target->set_position(
        _waypointManager->GetRoutePoint(_progressDistance + _lato + _latf * _speed).position);
    const Vector3 heading =
        _waypointManager->GetRoutePoint(_progressDistance + _laso + _lasf * _speed).direction;
    if (heading.sqrMagnitude() > 0) _target->set_rotation(Quaternion::LookRotation(heading));
  }
  _progressPoint = _waypointManager->GetRoutePoint(_progressDistance);
  const Vector3 delta = _progressPoint.position - here;
  // A negative dot product means the route point lies behind the object. Progress then grows by
  // half the gap, 2 for a gap of 4, and it never shrinks.
  if (Vector3::Dot(delta, _progressPoint.direction) < 0)
    _progressDistance += delta.magnitude() * 0.5f;
  _lastPosition = here;
}

void TrackManager::Fields(FieldVisitor& v) {
  Field(v, "_waypointManager", _waypointManager);
  Field(v, "_target", _target);
  Field(v, "_lato", _lato);
  Field(v, "_latf", _latf);
  Field(v, "_laso", _laso);
  Field(v, "_lasf", _lasf);
  Field(v, "_cName", _cName);
  Field(v, "_startPosition", _startPosition);
}

}  // namespace game
