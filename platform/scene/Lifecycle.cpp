/*
 * Decides when component callbacks run: Awake, OnEnable, Start, the per-frame updates, OnDisable
 * and OnDestroy. Flags on the component record what has already run, so activating an object again
 * does not repeat Awake or Start. Enable queues a behaviour for Start; each Run method first
 * empties that queue, and RunStarts moves started behaviours into the per-frame lists. All lists
 * live in one static Lists and hold Refs, so a destroyed behaviour reads as null until Compact
 * removes its slot.
 */
#include "platform/scene/Lifecycle.h"

#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

struct Lists {
  std::vector<Ref<Behaviour>> starting;
  std::vector<Ref<Behaviour>> fixed, update, late;
};

Lists& L() {
  static Lists lists;
  return lists;
}

template <class Call>
void Dispatch(std::vector<Ref<Behaviour>>& list, unsigned bit, const char* name, Call call) {
  // Index loop: a callback may start new behaviours, which only ever append.
  CallbackGuard::Scope guard;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i].get();
    if (!b) continue;
    if (!(b->wants() & bit)) {
      // Nulled rather than erased, so the indexes of this running loop stay valid.
      list[i] = nullptr;  // the class has no such callback: stop asking
      continue;
    }
    // An inactive or disabled behaviour is skipped but keeps its slot, so enabling it again needs
    // no new entry.
    if (b->isActiveAndEnabled()) CatchNullRef(b, name, [&] { call(*b); });
  }
}

void CompactList(std::vector<Ref<Behaviour>>& list) {
  std::erase_if(list, [](const Ref<Behaviour>& r) { return !r; });
}

}  // namespace

Lifecycle::Hooks& Lifecycle::hooks() {
  static Hooks h;
  return h;
}

void Lifecycle::Enable(Behaviour& b) {
  if (b.enabledCalled_) return;
  // Set before the callback, so an OnEnable that leads back here returns at once.
  b.enabledCalled_ = true;
  Guarded(&b, "OnEnable", [&] { b.OnEnable(); });
  // Switching off and on before Start leaves a single queue entry, and a behaviour that has
  // started is not queued again.
  if (!b.started_ && !b.startQueued_) {
    b.startQueued_ = true;
    L().starting.push_back(Ref<Behaviour>(&b));
  }
}

void Lifecycle::Disable(Behaviour& b) {
  // OnDisable runs only to match an earlier OnEnable.
  if (!b.enabledCalled_) return;
  b.enabledCalled_ = false;
  Guarded(&b, "OnDisable", [&] { b.OnDisable(); });
}

void Lifecycle::ObjectActivated(GameObject& object) {
  // Snapshot: Awake may add components.
  std::vector<Ref<Component>> comps;
  for (const auto& c : object.components_) comps.push_back(Ref<Component>(c.get()));
  for (const Ref<Component>& ref : comps) {
    Component* c = ref.get();
    // Tested for each component, since an earlier Awake may have destroyed this one or deactivated
    // the object. The flag is read again below because this component's own Awake can do the same.
    if (!c || c->destroyed_ || !object.activeInHierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      Guarded(c, "Awake", [&] { c->Awake(); });
    }
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_ && object.activeInHierarchy_)
      Enable(*b);
  }
}

void Lifecycle::ObjectDeactivated(GameObject& object) {
  std::vector<Ref<Component>> comps;
  for (const auto& c : object.components_) comps.push_back(Ref<Component>(c.get()));
  for (const Ref<Component>& ref : comps) {
    auto* b = dynamic_cast<Behaviour*>(ref.get());
    if (!b) continue;
    Disable(*b);
    // Called for each behaviour, even one that was disabled and so got no OnDisable.
    if (hooks().deactivated) hooks().deactivated(*b);
  }
}

void Lifecycle::GoLive(GameObject& root) {
  // Set before the callbacks, so that components added in Awake pass the live_ test in
  // ComponentAdded. Inactive objects become live too, but their Awake waits for the first
  // activation.
  root.live_ = true;
  // Children first get the flag, then callbacks run parent first.
  std::vector<Ref<GameObject>> children;
  for (const auto& child : root.children_) children.push_back(child->self());
  if (root.activeInHierarchy_) ObjectActivated(root);
  for (const Ref<GameObject>& child : children)
    if (child) GoLive(*child);
}

void Lifecycle::ComponentAdded(Component& component) {
  GameObject& object = component.gameObject();
  // awoken_ stays false here, which lets ObjectActivated run Awake later.
  if (!object.live_ || !object.activeInHierarchy_) return;
  component.awoken_ = true;
  Guarded(&component, "Awake", [&] { component.Awake(); });
  if (auto* b = dynamic_cast<Behaviour*>(&component); b && b->enabled_ && object.activeInHierarchy_)
    Enable(*b);
}

void Lifecycle::EnabledChanged(Behaviour& b) {
  GameObject& object = b.gameObject();
  if (!object.live_ || !object.activeInHierarchy_) return;
  // Awake may still be due: during ObjectActivated, one component's Awake can enable a later one.
  // That one wakes here, and the loop then finds awoken_ set.
  if (!b.awoken_) {
    b.awoken_ = true;
    Guarded(&b, "Awake", [&] { b.Awake(); });
  }
  if (b.enabled_)
    Enable(b);
  else
    Disable(b);
}

void Lifecycle::ComponentDestroyed(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    // Comes first so that OnDisable runs before OnDestroy. OnDestroy is kept for components that
    // had their Awake.
    Disable(*b);
    if (hooks().destroyed) hooks().destroyed(*b);
  }
  if (component.awoken_) Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::RunStarts() {
  Lists& l = L();
  // Start may create objects whose Start must run in this same pass.
  for (std::size_t i = 0; i < l.starting.size(); ++i) {
    Behaviour* b = l.starting[i].get();
    if (!b) continue;
    // Cleared before the checks, so a behaviour that is inactive now can be queued again by
    // Enable.
    b->startQueued_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;  // re-queued on its next enable
    b->started_ = true;
    Guarded(b, "Start", [&] { b->Start(); });
    Ref<Behaviour> ref(b);
    l.fixed.push_back(ref);
    l.update.push_back(ref);
    l.late.push_back(ref);
  }
  l.starting.clear();
}

void Lifecycle::RunFixedUpdate() {
  RunStarts();
  Dispatch(L().fixed, Behaviour::kFixed, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
  RunStarts();
  Dispatch(L().update, Behaviour::kUpdate, "Update", [](Behaviour& b) { b.Update(); });
}

void Lifecycle::RunLateUpdate() {
  // A behaviour enabled during Update gets its Start here, before LateUpdate is dispatched.
  RunStarts();
  Dispatch(L().late, Behaviour::kLate, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
}

// Must not run during a dispatch. Erasing slot 0 while the loop is at index 2 moves slot 3 to 2,
// and the loop would miss it.
void Lifecycle::Compact() {
  CompactList(L().fixed);
  CompactList(L().update);
  CompactList(L().late);
}

// Drops the lists without running callbacks; the hooks are a separate static and stay.
void Lifecycle::Reset() { L() = Lists{}; }

// Counts emptied slots too, until Compact removes them.
int Lifecycle::UpdateListSize() { return static_cast<int>(L().update.size()); }

}  // namespace platform
