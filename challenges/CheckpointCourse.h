#pragma once
// A course of gates: the keeper on the course root (its gates in driving order and, online, the
// start slots and the path computer drivers follow) and the checkpoint marker's facing.
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/spline/SplinePath.h"
#include "platform/ui/Sprite.h"

namespace game {

class CheckPointKeeper : public Behaviour {
  COMPONENT(CheckPointKeeper)

 public:
  std::vector<Ref<GameObject>> checkpoints;  // element 0 the first gate, the last the finish
  Ref<SplinePath> _path;                     // online only
  Ref<Transform> SpawnOnline;                // online only: child i is car i's start place

  void Fields(FieldVisitor& v) override {
    Field(v, "checkpoints", checkpoints);
    Field(v, "_path", _path);
    Field(v, "SpawnOnline", SpawnOnline);
  }

 protected:
  void Awake() override;  // online: the start slots, the path and the online record
};

class CheckpointRotator : public Behaviour {
  COMPONENT(CheckpointRotator)

 public:
  Ref<Transform> ct;  // the scene's main camera
  Ref<Sprite> mainSprite;
  Ref<GameObject> panelObject;  // pulsed at every gate reached

  void Fields(FieldVisitor& v) override {
    Field(v, "mainSprite", mainSprite);
    Field(v, "panelObject", panelObject);
  }
  void Update() override;

 protected:
  void Start() override;
};

}  // namespace game
