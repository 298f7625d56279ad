/*
 * Hands out ids from one process-wide slot table and turns them back into pointers. Constructors
 * take a slot, the destructor frees it, and Resolve compares generations, so a reused slot does
 * not answer to an older id.
 */
#include "platform/scene/Object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
  std::vector<std::uint32_t> free;
  int live = 0;

  ObjectId Add(Object* object) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].object = object;
    ++live;
    return {index, slots[index].generation};
  }

  // Raising the generation makes old ids stale: when {3, 1} dies, slot 3 moves to generation 2,
  // the next Add hands it out as {3, 2}, and {3, 1} resolves to null.
  void Remove(ObjectId id) {
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& slot = slots[id.index];
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    free.push_back(id.index);
    --live;
  }
};

// Never destroyed: objects held by other statics (caches) may die after it at exit.
Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

}  // namespace

Object::Object() : id_(TheRegistry().Add(this)) {}

Object::Object(const Object& other) : id_(TheRegistry().Add(this)), name_(other.name_) {}

// id_ stays as it is because the registry slot for it points at this object.
Object& Object::operator=(const Object& other) {
  name_ = other.name_;
  return *this;
}

Object::~Object() { TheRegistry().Remove(id_); }

Object* Object::Resolve(ObjectId id) {
  Registry& r = TheRegistry();
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

int Object::LiveCount() { return TheRegistry().live; }

}  // namespace platform
