/*
 * Turns a starter's component into a plain value that no longer depends on the scene object, and
 * parses event numbers strictly for it.
 */
#include "challenges/EventRecord.h"

#include <charconv>

#include "platform/scene/Transform.h"

namespace game {

EventRecord EventRecord::From(const EventProperties& record) {
  EventRecord r;
  r.eventType = record.eventType;
  r.eventNo = record.eventNo;
  r.eventName = record.eventName;
  r.cashReward = record.cashReward;
  r.time = record.time;
  r.requiredPointsToComplete = record.requiredPointsToComplete;
  r.driftCheckpointMode = record.driftCheckpointMode;
  r.lap = record.lap;
  r.requiredMeter = record.requiredMeter;
  r.position = record.transform().position();
  r.rotation = record.transform().rotation();
  return r;
}

int EventRecord::Number() const { return EventNumber(eventNo); }

int EventNumber(const std::string& eventNo) {
  int n = 0;
  const char* end = eventNo.data() + eventNo.size();
  const auto [ptr, ec] = std::from_chars(eventNo.data(), end, n);
  // The whole text must be consumed: "12" gives 12, while "12a", " 3", "+3", empty text and a
  // number too large for int all give 0.
  return ec == std::errc() && ptr == end ? n : 0;
}

}  // namespace game
