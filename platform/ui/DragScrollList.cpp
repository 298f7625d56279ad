/*
 * Forwards presses and drags on this object to a scroll list, found among its parents on first
 * need and then kept in scrollList; without one, both events are dropped.
 */
#include "platform/ui/DragScrollList.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollList.h"

namespace platform {

ScrollList* DragScrollList::List() {
  if (!scrollList) scrollList = GetComponentInParent<ScrollList>();
  return scrollList.get();
}

void DragScrollList::OnPress(bool down) {
  if (ScrollList* s = List()) s->Press(down);
}

void DragScrollList::OnDrag(Vector2 delta) {
  if (ScrollList* s = List()) s->Drag(delta);
}

void DragScrollList::Fields(FieldVisitor& v) { Field(v, "scrollList", scrollList); }

}  // namespace platform
