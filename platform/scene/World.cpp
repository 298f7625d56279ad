/*
 * Owns the scenes, and through their roots every object attached to them, in one function-local
 * state. Trees enter through AddRoot or under a parent, and going live is a separate step that
 * runs creation callbacks once the tree is linked and its activity known. Destroy only queues an
 * id with a due time; FlushDestroys later passes the due ones to DestroyNow, which runs callbacks
 * before freeing anything. The component index is told of each structural change so that its kept
 * results do not go stale.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

struct PendingDestroy {
  ObjectId id;
  float due;
};

// active, persistent and templates point into scenes. Each Scene has its own allocation, so they
// stay valid when the vector grows.
struct State {
  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* active = nullptr;
  Scene* persistent = nullptr;
  Scene* templates = nullptr;
  std::vector<PendingDestroy> pending;
  float now = 0;

  State() { Init(); }
  void Init() {
    scenes.push_back(std::make_unique<Scene>("Untitled", true));
    active = scenes.back().get();
    scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", true));
    persistent = scenes.back().get();
    scenes.push_back(std::make_unique<Scene>("Templates", false));
    templates = scenes.back().get();
  }
};

State& S() {
  static State state;
  return state;
}

// An object's own components come before its children. Both lists are copied as refs first,
// because a callback may add or destroy components and children while they are being walked.
void CallDestroyCallbacks(GameObject& object) {
  if (object.live()) {
    std::vector<Ref<Component>> comps;
    for (const auto& c : object.components()) comps.push_back(Ref<Component>(c.get()));
    for (const Ref<Component>& c : comps)
      if (c) Lifecycle::ComponentDestroyed(*c);
  }
  std::vector<Ref<GameObject>> children;
  for (const auto& child : object.children()) children.push_back(child->self());
  for (const Ref<GameObject>& child : children)
    if (child) CallDestroyCallbacks(*child);
}

}  // namespace

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
  std::vector<Ref<GameObject>> out;
  for (const auto& root : roots_) out.push_back(root->self());
  return out;
}

Scene& World::ActiveScene() { return *S().active; }
Scene& World::PersistentScene() { return *S().persistent; }
Scene& World::Templates() { return *S().templates; }

Scene& World::CreateScene(std::string name) {
  S().scenes.push_back(std::make_unique<Scene>(std::move(name), false));
  return *S().scenes.back();
}

// The scene is marked live before any callback runs, so objects that callbacks create in it go
// live through CreateIn or Adopt. The test in the loop skips roots that are already live or gone.
void World::MakeLive(Scene& scene) {
  scene.live_ = true;
  ComponentIndex::Clear();
  std::vector<Ref<GameObject>> roots = scene.GetRootGameObjects();
  for (const Ref<GameObject>& root : roots)
    if (root && !root->live()) Lifecycle::GoLive(*root);
}

void World::SetActiveScene(Scene& scene) { S().active = &scene; }

void World::UnloadScene(Scene& scene) {
  std::vector<Ref<GameObject>> roots = scene.GetRootGameObjects();
  for (const Ref<GameObject>& root : roots)
    if (root) DestroyNow(root.get());
  State& s = S();
  // The active pointer is moved off the scene before the scene is freed. The persistent and
  // template scenes are emptied but kept, since the state points at them for good.
  if (s.active == &scene) s.active = s.persistent;
  if (&scene == s.persistent || &scene == s.templates) return;
  std::erase_if(s.scenes, [&](const auto& p) { return p.get() == &scene; });
  ComponentIndex::Clear();
}

std::vector<Scene*> World::LiveScenes() {
  std::vector<Scene*> out;
  for (const auto& scene : S().scenes)
    if (scene->live()) out.push_back(scene.get());
  return out;
}

void World::AddRoot(Scene& scene, std::unique_ptr<GameObject> object) {
  object->scene_ = &scene;
  object->parent_ = nullptr;
  scene.roots_.push_back(std::move(object));
  ComponentIndex::TreeChanged(*scene.roots_.back());
}

// Works for children as well as roots; the object must be attached, as the search result is used
// unchecked. parent_ keeps its old value, so the caller has to set it, as AddRoot and SetParent
// do.
std::unique_ptr<GameObject> World::TakeRoot(GameObject& object) {
  ComponentIndex::TreeChanged(object);
  auto take = [&](auto& siblings) {
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
  };
  std::unique_ptr<GameObject> owned =
      object.parent_ ? take(object.parent_->children_) : take(object.scene_->roots_);
  owned->scene_ = nullptr;
  return owned;
}

GameObject& World::Adopt(Scene& scene, std::unique_ptr<GameObject> tree) {
  GameObject& object = *tree;
  AddRoot(scene, std::move(tree));
  // A root has no parent to switch it off, hence true. This comes before GoLive, which depends on
  // the activity.
  object.ComputeActiveSilently(true);
  if (scene.live()) Lifecycle::GoLive(object);
  return object;
}

GameObject& World::AdoptUnder(Transform& parent, std::unique_ptr<GameObject> tree) {
  GameObject& object = parent.gameObject().AddChildDetached(std::move(tree));
  object.ComputeActiveSilently(parent.gameObject().activeInHierarchy());
  ComponentIndex::TreeChanged(object);
  if (parent.gameObject().live()) Lifecycle::GoLive(object);
  return object;
}

Ref<GameObject> World::CreateIn(Scene& scene, std::string name) {
  std::unique_ptr<GameObject> object(new GameObject());
  object->set_name(std::move(name));
  GameObject& ref = *object;
  AddRoot(scene, std::move(object));
  if (scene.live()) Lifecycle::GoLive(ref);
  return ref.self();
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  // Nothing to do for a tree that is already kept or belongs to no scene.
  if (root->scene_ == S().persistent || !root->scene_) return;
  std::unique_ptr<GameObject> owned = TakeRoot(*root);
  AddRoot(*S().persistent, std::move(owned));
}

// A negative delay counts as 0. At time 10 a delay of 2.5 is due at 12.5: a flush at 12 keeps it
// and one at 12.5 runs it.
void World::Destroy(Object* object, float delay) {
  if (!object) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("a Transform cannot be destroyed on its own; destroy its game object");
    return;
  }
  S().pending.push_back({object->id(), S().now + std::max(0.0f, delay)});
}

void World::SetTime(float now) { S().now = now; }

void World::FlushDestroys(float now) {
  State& s = S();
  // OnDestroy may destroy more; those due now run in this same flush.
  for (int pass = 0; pass < 16; ++pass) {
    std::vector<ObjectId> due;
    std::vector<PendingDestroy> later;
    for (const PendingDestroy& p : s.pending)
      (p.due <= now ? due.push_back(p.id) : later.push_back(p));
    if (due.empty()) return;
    // pending is replaced before any callback runs, because callbacks add to it. The pass limit
    // stops a chain of destroys that keeps queuing more from hanging the frame; what is left waits
    // for the next flush. An object queued twice resolves to null the second time.
    s.pending = std::move(later);
    for (ObjectId id : due) DestroyNow(Object::Resolve(id));
  }
}

void World::DestroyNow(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyed_) return;
    // Set before the callbacks, so a nested DestroyNow on the same object returns at once.
    go->destroyed_ = true;
    CallDestroyCallbacks(*go);
    if (Object::Resolve(go->id()) == go) TakeRoot(*go).reset();
    return;
  }
  auto* c = dynamic_cast<Component*>(object);
  // A Transform goes only with its game object, which relies on having one.
  if (!c || c->destroyed_ || dynamic_cast<Transform*>(c)) return;
  c->destroyed_ = true;
  ComponentIndex::ComponentChanged(*c);
  GameObject& owner = c->gameObject();
  if (owner.live()) Lifecycle::ComponentDestroyed(*c);
  std::erase_if(owner.components_, [&](const auto& p) { return p.get() == c; });
}

void World::Reset() {
  State& s = S();
  for (auto& scene : s.scenes) {
    std::vector<Ref<GameObject>> roots = scene->GetRootGameObjects();
    for (const Ref<GameObject>& root : roots)
      if (root) DestroyNow(root.get());
  }
  s.scenes.clear();
  // Cleared after the destroys above, whose callbacks may have queued more. Init then has to run,
  // since clearing the scenes left the three scene pointers without a target.
  s.pending.clear();
  s.now = 0;
  s.Init();
  ComponentIndex::Clear();
  Lifecycle::Reset();
  Transform::TakeMoved();  // moves of the objects just destroyed
}

}  // namespace platform
