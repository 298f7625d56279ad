#pragma once
// The type test the component lookups share: an object seen as a T, or null. The lookups of
// GameObject and Component are templates over it and do their walking out of line, so the object
// and component headers need not include each other, and most files that name objects never see
// the component definitions.
#include "platform/scene/Object.h"

namespace platform {

using ComponentCast = void* (*)(Object&);

template <class T>
void* CastTo(Object& object) {
  return dynamic_cast<T*>(&object);
}

// Where a lookup walks from an object.
enum class LookupScope {
  Self,      // its own components
  Children,  // its own, then its children's, depth first (active objects unless asked)
  Parent,    // its own, then its parents'
};

}  // namespace platform
