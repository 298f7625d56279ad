// FindObjectsOfType keeps its answers between calls; these check that every change to what it
// could find is seen, in the order the scenes hold things. (Debug builds also check each kept
// answer against a fresh walk, so the whole suite exercises this.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class Marker : public Behaviour {
  COMPONENT(Marker)
 public:
  // Hooks that let a test run its own code, including searches, in the middle of a callback.
  std::function<void(Marker&)> onDestroy, onUpdate;
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};
// Adds nothing of its own; it is there to show that a search for Marker also returns derived
// types.
class SubMarker : public Marker {
  COMPONENT(SubMarker)
};
class Other : public Behaviour {
  COMPONENT(Other)
};

// Turns an answer into object names so that order and content are compared in one go. A reference
// that has died is listed as "(null)", so a stale answer fails the comparison instead of being
// dereferenced.
template <class T>
std::vector<std::string> Found(bool includeInactive = false) {
  std::vector<std::string> names;
  for (const Ref<T>& c : FindObjectsOfType<T>(includeInactive))
    names.push_back(c ? c->gameObject().name() : "(null)");
  return names;
}
using Names = std::vector<std::string>;

class ComponentIndexTest : public testing_support::EngineTest {
 protected:
  Ref<GameObject> Make(const std::string& name, Transform* parent = nullptr) {
    Ref<GameObject> o = parent ? GameObject::Create(name, *parent) : GameObject::Create(name);
    o->AddComponent<Marker>();
    return o;
  }
};

}  // namespace

TEST_F(ComponentIndexTest, FindsInSceneOrderDepthFirstAndByBaseType) {
  // Created first, yet its object is listed last below: what counts is the order of the scenes,
  // not the order in which things were made.
  Scene& level = World::CreateScene("Level");
  Ref<GameObject> a = Make("a");
  Make("a1", &a->transform());
  Ref<GameObject> b = GameObject::Create("b");
  b->AddComponent<Other>();
  // The object b has no plain Marker, so it is in the answers only through its derived type.
  b->AddComponent<SubMarker>();
  Ref<GameObject> kept = Make("kept");
  DontDestroyOnLoad(*kept);
  Ref<GameObject> later = World::CreateIn(level, "later");
  later->AddComponent<Marker>();

  // The level is not live yet: nothing in it is found.
  EXPECT_EQ(Found<Marker>(), (Names{"a", "a1", "b", "kept"}));
  EXPECT_EQ(Found<SubMarker>(), (Names{"b"}));
  EXPECT_EQ(FindObjectOfType<Marker>()->gameObject().name(), "a");
  World::MakeLive(level);
  EXPECT_EQ(Found<Marker>(), (Names{"a", "a1", "b", "kept", "later"}));
  // Unloading must also drop the scene's objects from the kept answer, which held "later" a moment
  // ago.
  World::UnloadScene(level);
  EXPECT_EQ(Found<Marker>(), (Names{"a", "a1", "b", "kept"}));

  // Templates are never found.
  World::Adopt(World::Templates(), GameObject::NewDetached("template"))
      .AddComponent<Marker>();
  EXPECT_EQ(Found<Marker>(), (Names{"a", "a1", "b", "kept"}));
}

TEST_F(ComponentIndexTest, AnAnswerIsKeptUntilSomethingItHoldsChanges) {
  Ref<GameObject> a = Make("a");
  Ref<GameObject> bystander = GameObject::Create("bystander");
  bystander->AddComponent<Other>();
  // Called only to fill the index, so that the walk count read next already includes the first
  // walk.
  Found<Marker>();
  const int walks = ComponentIndex::walks();
  EXPECT_EQ(Found<Marker>(), (Names{"a"}));
  bystander->SetActive(false);
  bystander->AddComponent<Other>();
  // Even a change of parent costs nothing here, because no Marker sits in the tree that moves.
  GameObject::Create("plain")->transform().SetParent(&bystander->transform(), false);
  EXPECT_EQ(Found<Marker>(), (Names{"a"}));
  EXPECT_EQ(ComponentIndex::walks(), walks) << "changes to other types must not cost a walk";
  a->SetActive(false);
  EXPECT_TRUE(Found<Marker>().empty());
  // Exactly one more walk: the change to a spoils the answer once, and the search after it
  // rebuilds it.
  EXPECT_EQ(ComponentIndex::walks(), walks + 1);
  EXPECT_EQ(Found<Marker>(true), (Names{"a"}));
}

TEST_F(ComponentIndexTest, EveryChangeToTheHierarchyIsSeen) {
  Ref<GameObject> a = Make("a");
  Ref<GameObject> b = Make("b");
  Ref<GameObject> c = Make("c", &b->transform());
  Ref<GameObject> shelf = GameObject::Create("shelf");
  shelf->SetActive(false);
  // The steps build on one another, so their order matters and each list describes the state after
  // all changes so far. The field active is the answer of a plain search, all the one that
  // includes inactive objects.
  struct Step {
    const char* what;
    std::function<void()> change;
    Names active, all;
  };
  // When c moves under the shelf it leaves b for good, which is why the later copy of b brings one
  // new name and not two. Destroying the Marker of a leaves the object alive, and the SubMarker
  // added next puts "a" back in first place. The copy is listed before c because c has by then
  // moved behind the scene's roots.
  const std::vector<Step> steps = {
      {"a parent deactivated hides its children",
       [&] { b->SetActive(false); }, {"a"}, {"a", "b", "c"}},
      {"and shows them again", [&] { b->SetActive(true); }, {"a", "b", "c"}, {"a", "b", "c"}},
      {"moved under an inactive parent", [&] { c->transform().SetParent(&shelf->transform()); },
       {"a", "b"}, {"a", "b", "c"}},
      {"moved back to the root, after the others",
       [&] { c->transform().SetParent(nullptr); }, {"a", "b", "c"}, {"a", "b", "c"}},
      {"a new sibling order", [&] { c->transform().SetSiblingIndex(0); }, {"c", "a", "b"},
       {"c", "a", "b"}},
      {"kept across loads goes after the scene's roots", [&] { DontDestroyOnLoad(*c); },
       {"a", "b", "c"}, {"a", "b", "c"}},
      {"a component destroyed now", [&] { World::DestroyNow(a->GetComponent<Marker>().get()); },
       {"b", "c"}, {"b", "c"}},
      {"a component added", [&] { a->AddComponent<SubMarker>(); }, {"a", "b", "c"},
       {"a", "b", "c"}},
      {"a copy of a tree", [&] { Instantiate(*b)->set_name("b copy"); },
       {"a", "b", "b copy", "c"}, {"a", "b", "b copy", "c"}},
      {"an object destroyed now", [&] { World::DestroyNow(b.get()); }, {"a", "b copy", "c"},
       {"a", "b copy", "c"}},
  };
  for (const Step& step : steps) {
    step.change();
    // Both kinds of search run after every step, so each step starts with two kept answers that
    // its change has to invalidate.
    EXPECT_EQ(Found<Marker>(), step.active) << step.what;
    EXPECT_EQ(Found<Marker>(true), step.all) << step.what;
  }
}

TEST_F(ComponentIndexTest, ChangesInsideTheFrameAreSeenAtOnce) {
  Ref<GameObject> a = Make("a");
  std::vector<std::size_t> seen;
  a->GetComponent<Marker>()->onUpdate = [&](Marker& self) {
    // Limits the experiment to the first update, so that seen holds one set of three counts.
    if (!seen.empty()) return;
    seen.push_back(FindObjectsOfType<Marker>().size());
    Ref<GameObject> b = Make("b");
    seen.push_back(FindObjectsOfType<Marker>().size());
    Destroy(b);  // at the end of the frame: still found until then
    seen.push_back(FindObjectsOfType<Marker>().size());
  };
  Runtime::Step(0.02f);
  // One marker at the start, two once b is made, and still two after Destroy, which takes effect
  // only when the frame ends.
  EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 2}));
  EXPECT_EQ(Found<Marker>(), (Names{"a"}));

  // A component being destroyed is no longer found by its own OnDestroy; the other components of
  // an object being destroyed still are, until it is gone.
  Ref<GameObject> b = Make("b");
  // Make has already added one Marker, so b now carries two.
  b->AddComponent<Marker>();
  std::vector<Names> during;
  for (const Ref<Marker>& m : b->GetComponents<Marker>())
    m->onDestroy = [&](Marker&) { during.push_back(Found<Marker>()); };
  // Takes the second Marker alone. Its hook finds a and the first Marker of b; if it still found
  // itself, "b" would be listed twice.
  World::DestroyNow(b->GetComponents<Marker>()[1].get());
  // Now the whole object goes. The hook of the remaining Marker still finds "b", which can only be
  // that Marker itself.
  World::DestroyNow(b.get());
  // Must hold before the entries are read, as indexing a shorter vector is undefined.
  ASSERT_EQ(during.size(), 2u);
  EXPECT_EQ(during[0], (Names{"a", "b"}));
  EXPECT_EQ(during[1], (Names{"a", "b"}));
  EXPECT_EQ(Found<Marker>(), (Names{"a"}));
}
