#pragma once
// The spectators at a course's start and finish. Start crowds further than kCullDistance from
// the car are hidden for good; finish crowds stay.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

class CrowdPlacement : public Behaviour {
  COMPONENT(CrowdPlacement)

 public:
  static constexpr float kCullDistance = 50;
  static inline Ref<CrowdPlacement> instance;

  Ref<Transform> carPos;
  Ref<GameObject> startCrowdLeftPrefab, startCrowdRightPrefab, finishCrowdLeftPrefab,
      finishCrowdRightPrefab;
  Ref<GameObject> startCrowdLeftObj, startCrowdRightObj, finishCrowdLeftObj, finishCrowdRightObj;
  Ref<Transform> mainEvent;

  void Fields(FieldVisitor& v) override {
    Field(v, "startCrowdLeftPrefab", startCrowdLeftPrefab);
    Field(v, "startCrowdRightPrefab", startCrowdRightPrefab);
    Field(v, "finishCrowdLeftPrefab", finishCrowdLeftPrefab);
    Field(v, "finishCrowdRightPrefab", finishCrowdRightPrefab);
  }
  void PlacePeopleStart(Ref<Transform> eventParent);
  void PlacePeopleFinish();
  void LateUpdate() override;

 protected:
  void Start() override;

 private:
  void FindCar();
};

}  // namespace game
