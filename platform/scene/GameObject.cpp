/*
 * Implements the object tree: ownership of components and children, the cached active state,
 * component lookup, message delivery and searches over the live scenes. A change of the active
 * flag recomputes the cache down the tree, tells ComponentIndex and, for live objects, goes on to
 * Lifecycle, which runs the callbacks. Lookups and finders read that cache instead of climbing the
 * parents, so it has to be right before they run. Loops that run callbacks work on a copied list
 * of Ref handles and test each one before use, because a callback can destroy or move objects.
 */
#include "platform/scene/GameObject.h"

#include "platform/app/Log.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace platform {

// The Transform is made here, so transform_ is never null and is the first entry of components_.
// It is linked by hand rather than through AttachComponent, so neither ComponentIndex nor
// Lifecycle hears of it at this point.
GameObject::GameObject() {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->owner_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children and components go with us; their ids die in their own destructors.
  children_.clear();
  // The subtree goes first, while this object's own components, Transform included, still exist.
  // Member destruction would give the same order only as long as children_ is declared after
  // components_.
  components_.clear();
}

std::unique_ptr<GameObject> GameObject::NewDetached(std::string name) {
  // Plain new, because the constructor is private and std::make_unique could not reach it.
  std::unique_ptr<GameObject> object(new GameObject());
  object->set_name(std::move(name));
  return object;
}

GameObject& GameObject::AddChildDetached(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  // Only a root holds a scene; scene() climbs to it. The child's activeInHierarchy_ is not updated
  // here: ComputeActiveSilently settles it for the whole tree later.
  child->scene_ = nullptr;
  children_.push_back(std::move(child));
  return *children_.back();
}

Ref<GameObject> GameObject::Create(std::string name) {
  return World::CreateIn(World::ActiveScene(), std::move(name));
}

Ref<GameObject> GameObject::Create(std::string name, Transform& parent) {
  Ref<GameObject> object = Create(std::move(name));
  object->transform().SetParent(&parent, false);
  return object;
}

Scene* GameObject::scene() const {
  // Costs one step per level, but moving a subtree under another parent needs no scene update in
  // its descendants.
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent. Under an inactive parent, SetActive(true) changes
  // only activeSelf_: false && true is still false, so RefreshActive returns without callbacks.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk for the whole subtree, since descendants depend on this
  // object only through this value.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // The flag and the index are updated before any callback, so a callback that queries activity
  // sees the new state.
  ComponentIndex::ActivityChanged(*this);
  if (live_) {
    if (now)
      Lifecycle::ObjectActivated(*this);
    else
      Lifecycle::ObjectDeactivated(*this);
  }
  // Copied after this object's own callbacks. Children that these or a sibling's callbacks destroy
  // or move elsewhere fail the test below. The loop passes the current activeInHierarchy_, not
  // `now`: if OnEnable called SetActive(false), the children get false.
  std::vector<Ref<GameObject>> children;
  for (const auto& child : children_) children.push_back(child->self());
  for (const Ref<GameObject>& child : children)
    if (child && child->parent_ == this) child->RefreshActive(activeInHierarchy_);
}

// Unlike RefreshActive, this descends even when nothing changed here, because a tree under
// construction can have stale flags lower down. With an active parent and a child given
// SetActiveSilently(false), the parent stays true and the child's cached true still has to become
// false.
void GameObject::ComputeActiveSilently(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    ComponentIndex::ActivityChanged(*this);
  }
  for (const auto& child : children_) child->ComputeActiveSilently(activeInHierarchy_);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  // Taken before the move; the component stays at the same heap address when the vector grows.
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  ComponentIndex::ComponentChanged(c);
  // On a live, active object this runs Awake, and OnEnable for an enabled behaviour, before
  // AttachComponent returns. It asks the component for its object, so owner_ must be set by now.
  Lifecycle::ComponentAdded(c);
  return c;
}

// `cast` must return a pointer made from a T*, because the templates cast the void* straight back
// to T*. Components marked destroyed can still be in the list and are passed over.
void* GameObject::FindOwn(ComponentCast cast) const {
  for (const auto& c : components_)
    if (void* t = cast(*c); t && !c->destroyed_) return t;
  return nullptr;
}

void GameObject::CollectOwn(ComponentCast cast, std::vector<void*>& out) const {
  for (const auto& c : components_)
    if (void* t = cast(*c); t && !c->destroyed_) out.push_back(t);
}

void* GameObject::FindComponent(ComponentCast cast, LookupScope scope, bool includeInactive) const {
  // includeInactive matters only for Children; Self and Parent search inactive objects too.
  switch (scope) {
    case LookupScope::Self:
      return FindOwn(cast);
    case LookupScope::Children:
      // Everything below an inactive object is inactive as well, so the whole branch can be
      // dropped. This applies to the starting object too.
      if (!includeInactive && !activeInHierarchy_) return nullptr;
      if (void* t = FindOwn(cast)) return t;
      for (const auto& child : children_)
        if (void* t = child->FindComponent(cast, scope, includeInactive)) return t;
      return nullptr;
    case LookupScope::Parent:
      for (const GameObject* o = this; o; o = o->parent_)
        if (void* t = o->FindOwn(cast)) return t;
      return nullptr;
  }
  return nullptr;
}

std::vector<void*> GameObject::FindComponents(ComponentCast cast, LookupScope scope,
                                              bool includeInactive) const {
  std::vector<void*> out;
  switch (scope) {
    case LookupScope::Self:
      CollectOwn(cast, out);
      break;
    case LookupScope::Children: {
      // Depth first without recursion: the order is the hierarchy's.
      std::vector<const GameObject*> stack{this};
      while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->activeInHierarchy_) continue;
        o->CollectOwn(cast, out);
        // Pushed in reverse so that the first child is popped first. With children A and B the
        // stack holds B, A; A and its whole subtree are handled before B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
          stack.push_back(it->get());
      }
      break;
    }
    case LookupScope::Parent:
      // Starts with this object and ends at the root, so the nearest matches come first.
      for (const GameObject* o = this; o; o = o->parent_) o->CollectOwn(cast, out);
      break;
  }
  return out;
}

namespace {

bool Deliver(GameObject& object, std::string_view method, const MessageArg& arg) {
  bool received = false;
  // Looks at this object only and includes disabled behaviours and inactive objects, so they
  // receive messages too.
  std::vector<Ref<Behaviour>> receivers = object.GetComponents<Behaviour>();
  for (const Ref<Behaviour>& ref : receivers) {
    Behaviour* b = ref.get();
    if (!b) continue;
    const MethodTable* table = b->Methods();
    if (const MethodTable::Fn* fn = table ? table->Find(method) : nullptr) {
      // Set before the call: having the method counts as receiving, however the call ends.
      received = true;
      Guarded(b, method, [&] { (*fn)(*b, arg); });
    }
  }
  return received;
}

void Broadcast(GameObject& object, std::string_view method, const MessageArg& arg, bool& received) {
  // |= does not short-circuit, so Deliver runs on every object visited even after one has received
  // the message. The child list is built afterwards and so includes children that the handlers
  // added.
  received |= Deliver(object, method, arg);
  std::vector<Ref<GameObject>> children;
  for (const auto& child : object.children()) children.push_back(child->self());
  for (const Ref<GameObject>& child : children)
    if (child) Broadcast(*child, method, arg, received);
}

void NoReceiver(const GameObject& object, std::string_view method) {
  Log::Warning("SendMessage " + std::string(method) + " has no receiver on '" + object.name() +
               "'");
}

}  // namespace

void GameObject::set_layer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  transform_->Touch();  // readers of watched transforms (physics filters) see the new layer
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendOptions options) {
  // Deliver stands first in the condition so that the message is sent whatever the options say.
  if (!Deliver(*this, method, arg) && options == SendOptions::RequireReceiver)
    NoReceiver(*this, method);
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg,
                                  SendOptions options) {
  bool received = false;
  Broadcast(*this, method, arg, received);
  if (!received && options == SendOptions::RequireReceiver) NoReceiver(*this, method);
}

namespace {

// Tests an object before its children and skips inactive branches. byTag selects which of `tag`
// and `name` is compared; the other is ignored.
GameObject* FindBelow(GameObject& object, std::string_view tag, bool byTag, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (byTag ? object.CompareTag(tag) : object.name() == name) return &object;
  for (const auto& child : object.children())
    if (GameObject* found = FindBelow(*child, tag, byTag, name)) return found;
  return nullptr;
}

void CollectTagged(GameObject& object, std::string_view tag, std::vector<Ref<GameObject>>& out) {
  if (!object.activeInHierarchy()) return;
  if (object.CompareTag(tag)) out.push_back(object.self());
  for (const auto& child : object.children()) CollectTagged(*child, tag, out);
}

}  // namespace

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
  std::string_view path = nameOrPath;
  bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  // Searched after the leading slash is gone, so "/a/b" and "a/b" act alike: root "a", then "b"
  // below it. Without an inner slash, "/a" matches roots only, while "a" matches at any depth.
  auto slash = path.find('/');
  for (Scene* scene : World::LiveScenes()) {
    for (const auto& root : scene->roots()) {
      if (slash != std::string_view::npos) {
        if (root->name() != path.substr(0, slash)) continue;
        Ref<Transform> t = root->transform().Find(path.substr(slash + 1));
        // Checking the final object is enough, as it is active only if all its ancestors are. A
        // failed match moves on to the next root, since several roots may share a name.
        if (t && t->gameObject().activeInHierarchy()) return t->gameObject().self();
      } else if (rooted) {
        if (root->name() == path && root->activeInHierarchy()) return root->self();
      } else if (GameObject* found = FindBelow(*root, {}, false, path)) {
        return found->self();
      }
    }
  }
  return {};
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  for (Scene* scene : World::LiveScenes())
    for (const auto& root : scene->roots())
      if (GameObject* found = FindBelow(*root, tag, true, {})) return found->self();
  return {};
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> out;
  for (Scene* scene : World::LiveScenes())
    for (const auto& root : scene->roots()) CollectTagged(*root, tag, out);
  return out;
}

}  // namespace platform
