/*
 * Deep-copies an object tree and places the copy in a scene. CopyTree builds it detached, carrying
 * field values from component to component on a tape that Recorder fills and Player reads, and
 * notes which copy id belongs to each original id. CloneTree then re-points references in a second
 * pass, which has to wait for the complete map because a reference can lead to an object copied
 * later. The Instantiate overloads set the root's name and pose and hand the tree to World, which
 * runs the creation callbacks.
 */
#include "platform/scene/Instantiate.h"

#include <variant>
#include <vector>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

using TapeValue = std::variant<bool, int, float, std::string, Vector2, Vector3, Quaternion, Color,
                               ObjectId, std::size_t>;

// Records a component's fields in visiting order...
class Recorder final : public FieldVisitor {
 public:
  // Holds values without field names, so position is the only link between source and target. A
  // component's Fields must visit the same fields in the same order on both.
  std::vector<TapeValue> tape;
  void Visit(std::string_view, bool& v) override { tape.emplace_back(v); }
  void Visit(std::string_view, int& v) override { tape.emplace_back(v); }
  void Visit(std::string_view, float& v) override { tape.emplace_back(v); }
  void Visit(std::string_view, std::string& v) override { tape.emplace_back(v); }
  void Visit(std::string_view, Vector2& v) override { tape.emplace_back(v); }
  void Visit(std::string_view, Vector3& v) override { tape.emplace_back(v); }
  void Visit(std::string_view, Quaternion& v) override { tape.emplace_back(v); }
  void Visit(std::string_view, Color& v) override { tape.emplace_back(v); }
  // Records the original id unchanged; the copy refers to the original's target until Repointer
  // runs.
  void VisitRef(std::string_view, RefField ref) override { tape.emplace_back(*ref.id); }
  void VisitArray(std::string_view, ArrayField& array) override {
    // The length goes ahead of the elements so that Player can resize first. An int array of 4, 5,
    // 6 is taped as 3, 4, 5, 6, with the 3 stored as std::size_t.
    tape.emplace_back(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) array.VisitElement(*this, i);
  }
  void VisitRecord(std::string_view, RecordField record) override {
    record.fields(record.record, *this);
  }
};

// ...and plays them back into a fresh component of the same type, in the same order.
class Player final : public FieldVisitor {
 public:
  explicit Player(std::vector<TapeValue> tape) : tape_(std::move(tape)) {}
  void Visit(std::string_view, bool& v) override { Take(v); }
  void Visit(std::string_view, int& v) override { Take(v); }
  void Visit(std::string_view, float& v) override { Take(v); }
  void Visit(std::string_view, std::string& v) override { Take(v); }
  void Visit(std::string_view, Vector2& v) override { Take(v); }
  void Visit(std::string_view, Vector3& v) override { Take(v); }
  void Visit(std::string_view, Quaternion& v) override { Take(v); }
  void Visit(std::string_view, Color& v) override { Take(v); }
  void VisitRef(std::string_view, RefField ref) override { Take(*ref.id); }
  void VisitArray(std::string_view, ArrayField& array) override {
    // Stays 0 if the tape has no length at this position, which leaves the array empty.
    std::size_t n = 0;
    Take(n);
    array.resize(n);
    for (std::size_t i = 0; i < n; ++i) array.VisitElement(*this, i);
  }
  void VisitRecord(std::string_view, RecordField record) override {
    record.fields(record.record, *this);
  }

 private:
  template <class T>
  void Take(T& out) {
    // A missing entry or one of another type leaves the field as it was. next_ advances either
    // way, so one mismatch does not shift the values that follow.
    if (next_ < tape_.size())
      if (auto* v = std::get_if<T>(&tape_[next_])) out = *v;
    ++next_;
  }
  std::vector<TapeValue> tape_;
  std::size_t next_ = 0;
};

// Re-points references that lead inside the copied tree.
class Repointer final : public RefVisitor {
 public:
  explicit Repointer(const IdMap& remap) : remap_(remap) {}
  void VisitRef(std::string_view, RefField ref) override {
    // An id that is not in the map leads outside the copied tree and is kept, so the copy shares
    // that target with the original.
    if (auto it = remap_.find(*ref.id); it != remap_.end()) *ref.id = it->second;
  }

 private:
  const IdMap& remap_;
};

// Copies depth first. `copies` collects the attached components for the re-pointing pass; the
// Transforms are left out of it.
std::unique_ptr<GameObject> CopyTree(const GameObject& original, IdMap& remap,
                                     std::vector<Component*>& copies) {
  std::unique_ptr<GameObject> copy = GameObject::NewDetached(original.name());
  copy->set_tag(original.tag());
  copy->set_layer(original.layer());
  copy->set_isStatic(original.isStatic());
  copy->SetActiveSilently(original.activeSelf());
  // Objects are mapped as well as components, so fields that refer to a GameObject can be
  // re-pointed too.
  remap[original.id()] = copy->id();
  for (const auto& component : original.components()) {
    // The copy already got its Transform from the constructor. Its fields are filled in place, as
    // attaching another would give the object two.
    if (component.get() == &original.transform()) {
      CopyFields(original.transform(), copy->transform());
      remap[component->id()] = copy->transform().id();
      continue;
    }
    std::unique_ptr<Component> fresh = component->NewSame();
    // Filled before attaching, so ComponentIndex is told of a component that already has its
    // values.
    CopyFields(*component, *fresh);
    remap[component->id()] = fresh->id();
    Component& attached = copy->AttachComponent(std::move(fresh));
    // The copy is detached, so this sets the flag without callbacks.
    if (auto* from = dynamic_cast<Behaviour*>(component.get()))
      static_cast<Behaviour&>(attached).set_enabled(from->enabled());
    copies.push_back(&attached);
  }
  for (const auto& child : original.children())
    copy->AddChildDetached(CopyTree(*child, remap, copies));
  return copy;
}

}  // namespace

void CopyFields(Component& from, Component& to) {
  // Fields hands out mutable references, but Recorder only reads them, so `from` is unchanged.
  Recorder recorder;
  from.Fields(recorder);
  Player player(std::move(recorder.tape));
  to.Fields(player);
}

std::unique_ptr<GameObject> CloneTree(const GameObject& original, IdMap& remap) {
  std::vector<Component*> copies;
  std::unique_ptr<GameObject> copy = CopyTree(original, remap, copies);
  Repointer repointer(remap);
  // The map is complete only now. If A refers to its later sibling B, B's new id did not exist
  // while A was being copied.
  for (Component* c : copies) c->Fields(repointer);
  return copy;
}

namespace {

std::unique_ptr<GameObject> CloneForScene(const GameObject& original) {
  IdMap remap;
  std::unique_ptr<GameObject> copy = CloneTree(original, remap);
  // Only the root is renamed; descendants keep their names. Cloning "Box(Clone)" gives
  // "Box(Clone)(Clone)".
  copy->set_name(original.name() + "(Clone)");
  return copy;
}

}  // namespace

Ref<GameObject> Instantiate(const GameObject& original) {
  std::unique_ptr<GameObject> copy = CloneForScene(original);
  // The copy becomes a root, where local and world pose are the same, so it takes the original's
  // world pose. An original at local x 1 under an unrotated, unscaled parent at x 5 gives a copy
  // at local x 6.
  copy->transform().set_localPosition(original.transform().position());
  copy->transform().set_localRotation(original.transform().rotation());
  return World::Adopt(World::ActiveScene(), std::move(copy)).self();
}

Ref<GameObject> Instantiate(const GameObject& original, Transform& parent,
                            bool worldPositionStays) {
  std::unique_ptr<GameObject> copy = CloneForScene(original);
  // Read before adoption, because the callbacks it runs could move or destroy the original.
  Vector3 worldPos = original.transform().position();
  Quaternion worldRot = original.transform().rotation();
  GameObject& placed = World::AdoptUnder(parent, std::move(copy));
  // A world pose can be applied only once the parent is in place. Without the flag the copied
  // local pose stays and now counts from the new parent.
  if (worldPositionStays) placed.transform().SetPositionAndRotation(worldPos, worldRot);
  return placed.self();
}

Ref<GameObject> Instantiate(const GameObject& original, const Vector3& position,
                            const Quaternion& rotation) {
  std::unique_ptr<GameObject> copy = CloneForScene(original);
  copy->transform().set_localPosition(position);
  copy->transform().set_localRotation(rotation);
  return World::Adopt(World::ActiveScene(), std::move(copy)).self();
}

Ref<GameObject> Instantiate(const GameObject& original, const Vector3& position,
                            const Quaternion& rotation, Transform& parent) {
  std::unique_ptr<GameObject> copy = CloneForScene(original);
  // Place before adoption so Awake sees the final pose.
  copy->transform().set_localPosition(parent.InverseTransformPoint(position));
  // World rotation is parent times local, so local is the parent's inverse times world. With the
  // parent turned 90 degrees about y and 120 about y wanted, the local turn is 30.
  copy->transform().set_localRotation(Quaternion::Inverse(parent.rotation()) * rotation);
  return World::AdoptUnder(parent, std::move(copy)).self();
}

}  // namespace platform
