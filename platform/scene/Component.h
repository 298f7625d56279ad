#pragma once
// Components live on game objects and are owned by them. Behaviour adds the enabled flag and the
// callbacks the frame calls; COMPONENT(T) gives a class its type name and its factory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/RoutineHandle.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/Ref.h"

namespace platform {

// Held by reference or named in declarations only: the files that write fields, routines or
// method tables include FieldVisitor.h, Routine.h or Methods.h themselves.
class GameObject;
class Transform;
class Collider;
struct Collision;
class FieldVisitor;
class MethodTable;
class Routine;

#define COMPONENT(T)                                                \
 public:                                                            \
  static constexpr const char* kTypeName = #T;                      \
  const char* TypeName() const override { return kTypeName; }       \
  std::unique_ptr<::platform::Component> NewSame() const override { \
    return std::make_unique<T>();                                   \
  }                                                                 \
                                                                    \
 private:

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const char* TypeName() const = 0;
  // A fresh component of the same type (cloning copies fields into it).
  virtual std::unique_ptr<Component> NewSame() const = 0;
  // The editor-set fields: loaded from content and copied by Instantiate.
  virtual void Fields(FieldVisitor& v) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The owner's lookups (GameObject::GetComponent and the others).
  template <class T>
  Ref<T> GetComponent() const {
    return Ref<T>(static_cast<T*>(FindOnOwner(&CastTo<T>, LookupScope::Self, false)));
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return Ref<T>(static_cast<T*>(FindOnOwner(&CastTo<T>, LookupScope::Children, includeInactive)));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return Ref<T>(static_cast<T*>(FindOnOwner(&CastTo<T>, LookupScope::Parent, false)));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> out;
    for (void* c : FindAllOnOwner(&CastTo<T>, LookupScope::Children, includeInactive))
      out.push_back(Ref<T>(static_cast<T*>(c)));
    return out;
  }

  // Lifecycle state, kept by the engine.
  bool awoken() const { return awoken_; }
  // False only between construction and being attached to an object.
  bool attached() const { return owner_ != nullptr; }

 protected:
  virtual void Awake() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class World;
  friend class ComponentIndex;
  void* FindOnOwner(ComponentCast cast, LookupScope scope, bool includeInactive) const;
  std::vector<void*> FindAllOnOwner(ComponentCast cast, LookupScope scope,
                                    bool includeInactive) const;
  GameObject* owner_ = nullptr;  // the owner owns this component, so it outlives it
  bool awoken_ = false;
  bool destroyed_ = false;
  // Which of FindObjectsOfType's kept types this is (platform/scene/ComponentIndex.h).
  std::uint32_t indexEpoch_ = 0;
  std::uint64_t indexMask_ = 0;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Named methods for timed calls, messages and handlers bound in content.
  virtual const MethodTable* Methods() const { return nullptr; }

  // Timed calls by method name, on the scaled clock.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // Routines: run at once up to their first wait, then resumed by the frame. They stop when
  // this behaviour is destroyed or its object deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Runs a named method of this behaviour now; false (and one log line) when it has none.
  bool CallMethod(std::string_view method, const MessageArg& arg = {});

  // Called by the frame; an override that never runs costs nothing after its first frame.
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void FixedUpdate() { wants_ &= ~kFixed; }
  virtual void Update() { wants_ &= ~kUpdate; }
  virtual void LateUpdate() { wants_ &= ~kLate; }
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // Contacts, delivered by the physics step to both objects and to a collider's body owner.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

  static constexpr unsigned kFixed = 1, kUpdate = 2, kLate = 4;
  unsigned wants() const { return wants_; }

 private:
  friend class Lifecycle;
  bool enabled_ = true;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  unsigned wants_ = kFixed | kUpdate | kLate;
};

// Declares the method table of a behaviour class; define it in the .cpp with DEFINE_METHODS
// (platform/scene/Methods.h).
#define DECLARE_METHODS()                                                               \
 public:                                                                                \
  static const ::platform::MethodTable& MethodsOfClass();                               \
  const ::platform::MethodTable* Methods() const override { return &MethodsOfClass(); } \
                                                                                        \
 private:

}  // namespace platform
