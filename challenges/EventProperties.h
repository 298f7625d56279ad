#pragma once
// The record that describes one challenge, on the first child of every starter template and of
// the free-money markers, and its online twin on online course templates (the same fields but
// eventInheritNo). Data only here; the challenge subsystem gives them their readers.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace game {

// The fields both records share, in their order.
struct EventRecordFields {
  std::string eventType;  // "TimeTrial", "Parkour", ..., "FreeMoney"
  std::string eventNo;    // decimal; on free-money markers "0" cash, "1" diamond
  std::string eventName;
  int cashReward = 0;
  float time = 0;
  int requiredPointsToComplete = 0;
  bool freeMode = false;
  bool driftCheckpointMode = false;
  Ref<GameObject> cursorForMap, cursorForMiniMap;
  int lap = 0;
  float requiredMeter = 0;
  bool online = false;

  void SharedFields(FieldVisitor& v) {
    Field(v, "eventType", eventType);
    Field(v, "eventNo", eventNo);
    Field(v, "eventName", eventName);
    Field(v, "cashReward", cashReward);
    Field(v, "time", time);
    Field(v, "requiredPointsToComplete", requiredPointsToComplete);
    Field(v, "freeMode", freeMode);
    Field(v, "driftCheckpointMode", driftCheckpointMode);
    Field(v, "cursorForMap", cursorForMap);
    Field(v, "cursorForMiniMap", cursorForMiniMap);
    Field(v, "lap", lap);
    Field(v, "requiredMeter", requiredMeter);
    Field(v, "online", online);
  }
};

class EventProperties : public Behaviour, public EventRecordFields {
  COMPONENT(EventProperties)

 public:
  int eventInheritNo = 0;

  void Fields(FieldVisitor& v) override {
    SharedFields(v);
    Field(v, "eventInheritNo", eventInheritNo);
  }
};

class EventPropertiesOnline : public Behaviour, public EventRecordFields {
  COMPONENT(EventPropertiesOnline)

 public:
  void Fields(FieldVisitor& v) override { SharedFields(v); }
};

}  // namespace game
