/*
 * Turns each pointer event into a listener call plus a named message. The Send functions supply
 * the call, name and argument, and Deliver fixes the order: listeners first, then the message.
 */
#include "platform/ui/WidgetEvents.h"

#include "platform/scene/Component.h"
#include "platform/ui/WidgetListener.h"

namespace platform::UI {
namespace {

template <class Fn>
void Deliver(GameObject& target, Fn call, const char* message, const MessageArg& arg) {
  // Taken before any handler runs and tested afterwards, because a handler may destroy the object;
  // the plain reference is not used after the loop.
  Ref<GameObject> keep = target.self();
  for (const Ref<Behaviour>& b : target.GetComponents<Behaviour>()) {
    auto* listener = dynamic_cast<WidgetListener*>(b.get());
    // Enabled state is read at each listener's turn, so one switched off by an earlier handler is
    // skipped.
    if (listener && b->isActiveAndEnabled()) call(*listener);
  }
  if (keep) keep->SendMessage(message, arg, GameObject::SendOptions::DontRequireReceiver);
}

}  // namespace

void SendPress(GameObject& target, bool pressed) {
  Deliver(
      target, [pressed](WidgetListener& l) { l.OnPress(pressed); }, "OnPress", pressed);
}

void SendClick(GameObject& target) {
  Deliver(target, [](WidgetListener& l) { l.OnClick(); }, "OnClick", {});
}

void SendDrag(GameObject& target, Vector2 delta) {
  Deliver(target, [delta](WidgetListener& l) { l.OnDrag(delta); }, "OnDrag", {});
}

void SendDragEnd(GameObject& target) {
  Deliver(target, [](WidgetListener& l) { l.OnDragEnd(); }, "OnDragEnd", {});
}

void SendHover(GameObject& target, bool over) {
  Deliver(
      target, [over](WidgetListener& l) { l.OnHover(over); }, "OnHover", over);
}

}  // namespace platform::UI
