#pragma once
// Widget event handlers: (target object, method name[, argument]) entries bound in content and
// resolved through the target's method tables when they fire, plus listeners added in code.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"
#include "platform/text/EnumNames.h"

namespace platform {

enum class HandlerArgKind { None, Bool, Int, Float, String, Object };

struct EventHandler {
  Ref<GameObject> target;
  std::string method;
  HandlerArgKind argKind = HandlerArgKind::None;
  bool boolArg = false;
  int intArg = 0;
  float floatArg = 0;
  std::string stringArg;
  Ref<GameObject> objectArg;

  MessageArg Argument() const;
  void Fields(FieldVisitor& v);
};

class HandlerList {
 public:
  std::vector<EventHandler> handlers;  // bound in content (cloned with the component)

  // A listener added in code; the id removes it again. Listeners are not cloned.
  int Add(std::function<void()> listener);
  void Remove(int id);
  void Bind(Ref<GameObject> target, std::string method, MessageArg argument = {});
  void Clear();
  bool empty() const { return handlers.empty() && listeners_.empty(); }

  // Runs the bound handlers in order, then the listeners. A missing target or an unknown method
  // is one log line; the other handlers still run.
  void Invoke() const;

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
};

// Runs a list with `current` naming the sender for the duration (handlers read the sender's
// value through it), restoring the previous sender afterwards.
template <class T>
void InvokeAsCurrent(const HandlerList& list, Ref<T>& current, T& sender) {
  Ref<T> previous = current;
  current = Ref<T>(sender);
  list.Invoke();
  current = previous;
}

}  // namespace platform

ENUM_NAMES(platform::HandlerArgKind, {platform::HandlerArgKind::None, "None"},
           {platform::HandlerArgKind::Bool, "Bool"}, {platform::HandlerArgKind::Int, "Int"},
           {platform::HandlerArgKind::Float, "Float"}, {platform::HandlerArgKind::String, "String"},
           {platform::HandlerArgKind::Object, "Object"})
