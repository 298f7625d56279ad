#pragma once
// Centres its scroll list on the child of this object nearest to the panel's centre (the
// earlier child on a tie) when a drag ends and when it is enabled, or on a given child.
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/HandlerList.h"

namespace platform {

class ScrollList;

class CenterOnChild : public Behaviour {
  COMPONENT(CenterOnChild)

 public:
  float springStrength = 8;
  HandlerList onFinished;  // the list has arrived on the centred child

  Ref<GameObject> centeredObject() const { return centered_; }
  Ref<ScrollList> scrollList() const { return scroll_; }

  // Picks the nearest active child and centres on it.
  void Recenter();
  void CenterOn(Transform& child);

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  bool FindList();
  Ref<ScrollList> scroll_;
  Ref<GameObject> centered_;
};

}  // namespace platform
