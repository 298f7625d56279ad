#pragma once
// The creation and per-frame callbacks of components, and the lists the frame walks.
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class GameObject;

class Lifecycle {
 public:
  // Marks an object tree live and runs Awake/OnEnable on its active objects, parents first.
  static void GoLive(GameObject& root);
  // Callbacks for an object whose activeInHierarchy changed (not its children).
  static void ObjectActivated(GameObject& object);
  static void ObjectDeactivated(GameObject& object);
  static void ComponentAdded(Component& component);
  static void EnabledChanged(Behaviour& behaviour);
  // OnDisable (if enabled) and OnDestroy (if awoken) of one component.
  static void ComponentDestroyed(Component& component);

  // Start for behaviours created since the last call; run at the start of each phase.
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  // Drops dead entries from the lists (end of frame).
  static void Compact();
  static void Reset();
  static int UpdateListSize();

  // The frame's routines and timed calls are told when their owner goes away.
  struct Hooks {
    std::function<void(Behaviour&)> deactivated;
    std::function<void(Behaviour&)> destroyed;
  };
  static Hooks& hooks();

 private:
  static void Enable(Behaviour& b);
  static void Disable(Behaviour& b);
};

}  // namespace platform
