/*
 * Publishes the scene's online UI and event components through static Instance references, and
 * names their fields for the visitor that walks scene data. For the two types with an Instance,
 * the last to wake owns it, and OnDestroy clears it only for that owner.
 */
#pragma once
// Small online components scene data may carry beside the car list. They hold their references
// and values and do nothing with them: the touch controls reach the car list directly.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class OnlineUIManager : public Behaviour {
  COMPONENT(OnlineUIManager)

 public:
  static inline Ref<OnlineUIManager> Instance;
  Ref<GameObject> gasButton, brakeButton, handBrakeButton, rightArrow, leftArrow;

  void Fields(FieldVisitor& v) override {
    Field(v, "gasButton", gasButton);
    Field(v, "brakeButton", brakeButton);
    Field(v, "handBrakeButton", handBrakeButton);
    Field(v, "rightArrow", rightArrow);
    Field(v, "leftArrow", leftArrow);
  }
  // The input handlers have empty bodies, so a button bound to one of them changes nothing.
  void GasInput(float, int) {}
  void BrakeInput(int, int) {}
  void LeftInput(bool, int) {}
  void RightInput(bool, int) {}

 protected:
  void Awake() override { Instance = Ref<OnlineUIManager>(this); }
  void OnDestroy() override {
    // When a newer component has already woken and replaced Instance, destroying the older one
    // must not clear it, or the newer would become unreachable.
    if (Instance.get() == this) Instance = nullptr;
  }
};

struct EventTypesSTR {
  std::string eventTypeName;
  int eventScore = 0;
  void Fields(FieldVisitor& v) {
    Field(v, "eventTypeName", eventTypeName);
    Field(v, "eventScore", eventScore);
  }
};

class OnlineEventManager : public Behaviour {
  COMPONENT(OnlineEventManager)

 public:
  static inline Ref<OnlineEventManager> Instance;
  EventTypesSTR gameEvents;

  // The event record is visited as one nested field, so its own Fields supplies the inner names.
  void Fields(FieldVisitor& v) override { Field(v, "gameEvents", gameEvents); }

 protected:
  void Awake() override { Instance = Ref<OnlineEventManager>(this); }
  void OnDestroy() override {
    if (Instance.get() == this) Instance = nullptr;
  }
};

class OnlineEntityManager : public Behaviour {
  COMPONENT(OnlineEntityManager)
};

class OnlineSpawnPoint : public Behaviour {
  COMPONENT(OnlineSpawnPoint)

 public:
  bool filled = false;
  void Fields(FieldVisitor& v) override { Field(v, "filled", filled); }
};

}  // namespace game
