/*
 * Keeps two kinds of callback for a widget event and fires them together: handlers, which send a
 * named message to an object, and listeners, which are plain functions known by an id. Bind packs
 * a MessageArg into the typed fields of an EventHandler, and Argument unpacks the field that
 * argKind selects when Invoke sends the message.
 */
#include "platform/ui/HandlerList.h"

#include "platform/app/Log.h"
#include "platform/scene/CallbackGuard.h"

namespace platform {

MessageArg EventHandler::Argument() const {
  switch (argKind) {
    case HandlerArgKind::None:
      return {};
    case HandlerArgKind::Bool:
      return boolArg;
    case HandlerArgKind::Int:
      return intArg;
    case HandlerArgKind::Float:
      return floatArg;
    case HandlerArgKind::String:
      return stringArg;
    case HandlerArgKind::Object:
      return objectArg.id();
  }
  return {};
}

void EventHandler::Fields(FieldVisitor& v) {
  Field(v, "target", target);
  Field(v, "method", method);
  Field(v, "argKind", argKind);
  Field(v, "boolArg", boolArg);
  Field(v, "intArg", intArg);
  Field(v, "floatArg", floatArg);
  Field(v, "stringArg", stringArg);
  Field(v, "objectArg", objectArg);
}

// Hands out 1, 2, 3 and so on. Neither Remove nor Clear winds the counter back, so a stale id
// cannot remove a later listener.
int HandlerList::Add(std::function<void()> listener) {
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void HandlerList::Remove(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void HandlerList::Bind(Ref<GameObject> target, std::string method, MessageArg argument) {
  EventHandler h;
  h.target = target;
  h.method = std::move(method);
  // An alternative that matches no branch leaves argKind at None, and Argument then returns a
  // default MessageArg.
  std::visit(
      [&h](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, bool>) {
          h.argKind = HandlerArgKind::Bool;
          h.boolArg = a;
        } else if constexpr (std::is_same_v<A, int>) {
          h.argKind = HandlerArgKind::Int;
          h.intArg = a;
        } else if constexpr (std::is_same_v<A, float>) {
          h.argKind = HandlerArgKind::Float;
          h.floatArg = a;
        } else if constexpr (std::is_same_v<A, std::string>) {
          h.argKind = HandlerArgKind::String;
          h.stringArg = a;
        } else if constexpr (std::is_same_v<A, ObjectId>) {
          h.argKind = HandlerArgKind::Object;
          h.objectArg = Ref<GameObject>::FromId(a);
        }
      },
      argument);
  handlers.push_back(std::move(h));
}

void HandlerList::Clear() {
  handlers.clear();
  listeners_.clear();
}

void HandlerList::Invoke() const {
  // Copies: a handler may change the list it was called from.
  std::vector<EventHandler> bound = handlers;
  // Because of this copy, a listener removed by a handler during the call still runs this once,
  // and one added meanwhile waits for the next Invoke.
  auto listeners = listeners_;
  for (const EventHandler& h : bound) {
    if (h.method.empty()) continue;
    GameObject* target = h.target.get();
    if (!target) {
      Log::Warning("Widget handler '" + h.method + "': its target object is missing");
      continue;
    }
    target->SendMessage(h.method, h.Argument());
  }
  for (const auto& [id, fn] : listeners) Guarded(nullptr, "a widget listener", fn);
}

}  // namespace platform
