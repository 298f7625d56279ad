#pragma once
// Put on content inside a scroll list (cards, rows): presses and drags on it scroll the list.
#include "platform/scene/Component.h"
#include "platform/ui/WidgetListener.h"

namespace platform {

class ScrollList;

class DragScrollList : public Behaviour, public WidgetListener {
  COMPONENT(DragScrollList)

 public:
  Ref<ScrollList> scrollList;  // null: the nearest above

  void OnPress(bool down) override;
  void OnDrag(Vector2 delta) override;
  void Fields(FieldVisitor& v) override;

 private:
  ScrollList* List();
};

}  // namespace platform
