/*
 * Holds the component members that need the full GameObject and Lifecycle types. The Component
 * lookups forward to the owner without a null test, so they may be called only once the component
 * is attached.
 */
#include "platform/scene/Component.h"

#include "platform/app/Log.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void* Component::FindOnOwner(ComponentCast cast, LookupScope scope, bool includeInactive) const {
  return owner_->FindComponent(cast, scope, includeInactive);
}
std::vector<void*> Component::FindAllOnOwner(ComponentCast cast, LookupScope scope,
                                             bool includeInactive) const {
  return owner_->FindComponents(cast, scope, includeInactive);
}

// Setting the same value again does nothing. The flag is stored before Lifecycle is told, and
// before attachment it is only stored.
void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (attached()) Lifecycle::EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

// True means that the method was found, even if a null reference cut the call short.
bool Behaviour::CallMethod(std::string_view method, const MessageArg& arg) {
  const MethodTable* table = Methods();
  const MethodTable::Fn* fn = table ? table->Find(method) : nullptr;
  if (!fn) {
    Log::Warning(std::string(TypeName()) + " has no method named '" + std::string(method) + "'");
    return false;
  }
  Guarded(this, method, [&] { (*fn)(*this, arg); });
  return true;
}

}  // namespace platform
