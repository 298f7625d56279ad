#pragma once
// The scenes that hold every object: the active scene, the keep-across-loads scene and the
// template holder (not live: its objects never get callbacks). Destroy is deferred to the end of
// the frame; the frame loop flushes it.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ComponentIndex.h"
#include "platform/scene/GameObject.h"

namespace platform {

class Scene {
 public:
  Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  void set_buildIndex(int index) { buildIndex_ = index; }
  bool live() const { return live_; }
  bool isLoaded() const { return true; }
  const std::deque<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::vector<Ref<GameObject>> GetRootGameObjects() const;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int buildIndex_ = -1;
  bool live_;
  // A deque: unloading destroys the roots front first, and each leaves in constant time.
  std::deque<std::unique_ptr<GameObject>> roots_;
};

class World {
 public:
  static Scene& ActiveScene();
  static Scene& PersistentScene();  // objects kept across scene loads
  static Scene& Templates();        // prototypes loaded from content; never live

  // A new scene, not yet live: fill it, then MakeLive runs its creation callbacks.
  static Scene& CreateScene(std::string name);
  static void MakeLive(Scene& scene);
  static void SetActiveScene(Scene& scene);
  // Destroys every object of the scene now, with their callbacks, and forgets the scene.
  static void UnloadScene(Scene& scene);
  static std::vector<Scene*> LiveScenes();

  // Takes a detached tree as a root of `scene` (or under `parent`) and, when that is live, runs
  // its creation callbacks.
  static GameObject& Adopt(Scene& scene, std::unique_ptr<GameObject> tree);
  static GameObject& AdoptUnder(Transform& parent, std::unique_ptr<GameObject> tree);

  // A new root object in `scene`, made live when the scene is.
  static Ref<GameObject> CreateIn(Scene& scene, std::string name);
  // Moves a root object (or the root above it) into the keep-across-loads scene.
  static void DontDestroyOnLoad(GameObject& object);

  // Deferred destroy of an object or component; repeats are harmless.
  static void Destroy(Object* object, float delay = 0);
  // Runs the destroys that are due by `now` (scaled time), with their callbacks.
  static void FlushDestroys(float now);
  static void DestroyNow(Object* object);
  static void SetTime(float now);

  // Destroys every object in every scene and starts over (tests).
  static void Reset();

 private:
  friend class GameObject;
  friend class Transform;
  static void AddRoot(Scene& scene, std::unique_ptr<GameObject> object);
  static std::unique_ptr<GameObject> TakeRoot(GameObject& object);
};

inline void DontDestroyOnLoad(GameObject& object) { World::DontDestroyOnLoad(object); }

template <class T>
void Destroy(const Ref<T>& object, float delay = 0) {
  World::Destroy(object.get(), delay);
}
inline void Destroy(Object* object, float delay = 0) { World::Destroy(object, delay); }

// Every live component of type T in the live scenes, in hierarchy order (kept between calls:
// platform/scene/ComponentIndex.h).
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  const std::vector<void*>& found = ComponentIndex::Find(&CastTo<T>, includeInactive);
  std::vector<Ref<T>> out;
  out.reserve(found.size());
  for (void* c : found) out.push_back(Ref<T>(static_cast<T*>(c)));
  return out;
}
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  const std::vector<void*>& found = ComponentIndex::Find(&CastTo<T>, includeInactive);
  return found.empty() ? Ref<T>() : Ref<T>(static_cast<T*>(found.front()));
}

}  // namespace platform
