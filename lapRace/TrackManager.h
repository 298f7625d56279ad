#pragma once
// A race car's progress along the circuit: how far it has come (never less), its lap, and the
// look-ahead target placed on the route ahead of it for the computer driver to steer toward.
#include <string>

#include "core/Prelude.h"
#include "lapRace/WaypointManager.h"

namespace game {

class TrackManager : public Behaviour {
  COMPONENT(TrackManager)

 public:
  // Every circuit of this race is this long, whatever its waypoints say.
  static constexpr float kLapLength = 1860;

  Ref<WaypointManager> _waypointManager;
  Ref<Transform> _target;
  float _lato = 5;
  float _latf = 0.1f;
  float _laso = 10;
  float _lasf = 0.2f;
  std::string _cName;
  int _startPosition = 1;
  RoutePoint _targetPoint, _speedPoint, _progressPoint;
  float _progressDistance = 0;
  float _speed = 0;
  Vector3 _lastPosition;

  int CurrentLap() const;

  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
