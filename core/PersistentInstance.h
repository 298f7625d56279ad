#pragma once
// The service objects that live for the whole run (analytics, adverts, the online session): the
// first one created becomes the static Instance and survives scene loads; a copy that arrives with
// a reloaded scene removes its own object at once.
#include "core/Prelude.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace game {

// True when `self` is now the instance; false when another one was there first.
template <class T>
bool ClaimPersistentInstance(Ref<T>& instance, T& self) {
  if (instance && instance.get() != &self) {
    Destroy(self.gameObject().self());
    return false;
  }
  instance = Ref<T>(&self);
  DontDestroyOnLoad(self.gameObject());
  return true;
}

template <class T>
void ReleaseInstance(Ref<T>& instance, T& self) {
  if (instance.get() == &self) instance = nullptr;
}

}  // namespace game
