/*
 * Springs a scroll list so that one child comes to the centre of the panel's clip area. Recenter
 * picks the nearest active child and passes it to CenterOn, which turns the gap into a target
 * position for the list. The list and this object refer to each other: FindList makes the link and
 * OnDisable clears it.
 */
#include "platform/ui/CenterOnChild.h"

#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollList.h"

namespace platform {

bool CenterOnChild::FindList() {
  if (!scroll_) scroll_ = GetComponentInParent<ScrollList>();
  if (!scroll_) return false;
  // Rewritten on each successful call, so the latest caller is the one the list points to.
  scroll_->centerOnChild_ = Ref<CenterOnChild>(this);
  return true;
}

void CenterOnChild::OnEnable() {
  if (FindList()) Recenter();
}

void CenterOnChild::OnDisable() {
  // Cleared only while the list still points here, so another object that took over keeps its
  // link.
  if (ScrollList* s = scroll_.get(); s && s->centerOnChild_.get() == this) s->centerOnChild_ = {};
}

void CenterOnChild::Recenter() {
  if (!FindList()) return;
  Ref<Panel> panel = scroll_->panel();
  if (!panel) return;
  Vector3 centre = panel->clipWorldCenter();
  Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<Transform>& child : transform().children()) {
    if (!child->gameObject().activeInHierarchy()) continue;
    float d = (child->position() - centre).sqrMagnitude();
    if (d < best) {  // strict: the earlier child keeps a tie
      best = d;
      nearest = child.get();
    }
  }
  if (nearest) CenterOn(*nearest);
}

void CenterOnChild::CenterOn(Transform& child) {
  if (!FindList()) return;
  Ref<Panel> panel = scroll_->panel();
  if (!panel) return;
  Transform& list = scroll_->transform();
  Vector3 worldDelta = panel->clipWorldCenter() - child.position();
  Ref<Transform> parent = list.parent();
  // The spring works on the list's local position, so the world gap is turned into the parent's
  // space; without a parent the two are the same.
  Vector3 delta = parent ? parent->InverseTransformVector(worldDelta) : worldDelta;
  if (scroll_->movement == ScrollMovement::Horizontal) delta.y = 0;
  if (scroll_->movement == ScrollMovement::Vertical) delta.x = 0;
  delta.z = 0;
  centered_ = child.gameObject().self();
  scroll_->currentMomentum = Vector3::zero;
  // The Ref is checked on arrival because this component may be gone by then.
  Ref<CenterOnChild> self(this);
  scroll_->SpringTo(list.localPosition() + delta, springStrength, [self] {
    if (self) self->onFinished.Invoke();
  });
}

void CenterOnChild::Fields(FieldVisitor& v) {
  Field(v, "springStrength", springStrength);
  Field(v, "onFinished", onFinished.handlers);
}

}  // namespace platform
