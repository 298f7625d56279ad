#pragma once
// The running challenge's record, copied by value from its starter when the run starts: a
// success destroys the starter, and every later step of the run (results, continue, clean-up)
// reads this copy instead of the destroyed component.
#include <string>

#include "challenges/EventProperties.h"
#include "core/Prelude.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace game {

struct EventRecord {
  std::string eventType, eventNo, eventName;
  int cashReward = 0;
  float time = 0;
  int requiredPointsToComplete = 0;
  bool driftCheckpointMode = false;
  int lap = 0;
  float requiredMeter = 0;
  Vector3 position;  // the starter record's object, where the car is put
  Quaternion rotation = Quaternion::identity;

  static EventRecord From(const EventProperties& record);
  // eventNo as an integer; 0 for text that is not a number.
  int Number() const;
};

// The integer value of an event number ("3" -> 3); 0 for text that is not a number.
int EventNumber(const std::string& eventNo);

}  // namespace game
