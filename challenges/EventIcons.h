#pragma once
// The floating icon of a challenge starter: the spawner makes it and writes the level or the
// free-money kind into it, the keeper fills a speed camera's or jump ramp's labels, the rotator
// turns it to the follow camera.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"

namespace game {

class EventIconSpawner : public Behaviour {
  COMPONENT(EventIconSpawner)

 public:
  std::string iconNameToSpawn;
  Ref<GameObject> icon;  // the icon made at start

  void Fields(FieldVisitor& v) override { Field(v, "iconNameToSpawn", iconNameToSpawn); }
  void InstantiateIcon();

 protected:
  void Start() override { InstantiateIcon(); }
};

class EventIconKeeper : public Behaviour {
  COMPONENT(EventIconKeeper)

 public:
  Ref<Label> eventNameLabel, eventPurposeLabel, eventCashLabel;

  void Fields(FieldVisitor& v) override {
    Field(v, "eventNameLabel", eventNameLabel);
    Field(v, "eventPurposeLabel", eventPurposeLabel);
    Field(v, "eventCashLabel", eventCashLabel);
  }

 protected:
  void Start() override;
};

class EventIconRotator : public Behaviour {
  COMPONENT(EventIconRotator)

 public:
  static inline Ref<Transform> ct;  // the follow camera, set by the city's first frame
  void Update() override;
};

// The text of a jump ramp's length: the shortest decimal and "M" (45 -> "45M").
std::string MetresLabel(float metres);

}  // namespace game
