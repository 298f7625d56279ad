#pragma once
// A named object in a scene: tag, layer, active flag, its Transform, components and children.
// Objects are owned by their parent or their scene; everything else holds Ref<GameObject>.
// The component lookups need no Component definition (platform/scene/ComponentLookup.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ComponentLookup.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/Ref.h"

namespace platform {

class Component;
class Scene;
class Transform;

class GameObject final : public Object {
 public:
  // A new active object at the root of the active scene (or under `parent`).
  static Ref<GameObject> Create(std::string name = "GameObject");
  static Ref<GameObject> Create(std::string name, Transform& parent);

  ~GameObject() override;

  // Builders (content loader, cloning) make trees outside every scene, then hand them to
  // World::Adopt, which runs the creation callbacks once the tree is in a live scene.
  static std::unique_ptr<GameObject> NewDetached(std::string name);
  GameObject& AddChildDetached(std::unique_ptr<GameObject> child);
  void SetActiveSilently(bool active) { activeSelf_ = active; }

  Transform& transform() const { return *transform_; }
  Ref<GameObject> self() const { return Ref<GameObject>(const_cast<GameObject*>(this)); }

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);
  // Scenery whose components are never edited in place after its first frame (content sets it):
  // physics then stops polling its static colliders' shapes. It may still move.
  bool isStatic() const { return isStatic_; }
  void set_isStatic(bool isStatic) { isStatic_ = isStatic; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The scene this object belongs to; null for templates held outside every scene.
  Scene* scene() const;
  // Live objects run their callbacks; templates and objects being built are not live.
  bool live() const { return live_; }

  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    Ref<T> ref(component.get());
    AttachComponent(std::move(component));
    return ref;
  }
  // Adds a component made elsewhere (the content loader's factories).
  Component& AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> GetComponent() const {
    return Ref<T>(static_cast<T*>(FindComponent(&CastTo<T>, LookupScope::Self, false)));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Refs<T>(FindComponents(&CastTo<T>, LookupScope::Self, true));
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return Ref<T>(
        static_cast<T*>(FindComponent(&CastTo<T>, LookupScope::Children, includeInactive)));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return Refs<T>(FindComponents(&CastTo<T>, LookupScope::Children, includeInactive));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return Ref<T>(static_cast<T*>(FindComponent(&CastTo<T>, LookupScope::Parent, false)));
  }

  // The first live component that `cast` accepts, or every one, walking `scope`.
  void* FindComponent(ComponentCast cast, LookupScope scope, bool includeInactive) const;
  std::vector<void*> FindComponents(ComponentCast cast, LookupScope scope,
                                    bool includeInactive) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Sends a message to every behaviour on this object with a method of that name.
  enum class SendOptions { RequireReceiver, DontRequireReceiver };
  void SendMessage(std::string_view method, const MessageArg& arg = {},
                   SendOptions options = SendOptions::RequireReceiver);
  void SendMessage(std::string_view method, SendOptions options) {
    SendMessage(method, {}, options);
  }
  // The same for this object and every object below it.
  void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                        SendOptions options = SendOptions::RequireReceiver);

  // Finders over the live scenes. Find takes a name or an "a/b/c" path from a root.
  static Ref<GameObject> Find(std::string_view nameOrPath);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

  // Hierarchy, used by Transform and the world.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

 private:
  friend class Transform;
  friend class World;
  friend class Lifecycle;
  friend class Scene;
  GameObject();

  template <class T>
  static std::vector<Ref<T>> Refs(const std::vector<void*>& found) {
    std::vector<Ref<T>> out;
    out.reserve(found.size());
    for (void* c : found) out.push_back(Ref<T>(static_cast<T*>(c)));
    return out;
  }
  void* FindOwn(ComponentCast cast) const;
  void CollectOwn(ComponentCast cast, std::vector<void*>& out) const;
  void RefreshActive(bool parentActive);
  // Sets activeInHierarchy down the tree without callbacks (objects that are not live yet).
  void ComputeActiveSilently(bool parentActive);

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool isStatic_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = false;
  bool destroyed_ = false;
  Transform* transform_ = nullptr;  // the first component; owned by components_
  GameObject* parent_ = nullptr;    // the parent owns this object
  Scene* scene_ = nullptr;          // set on root objects; children ask their root
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace platform
