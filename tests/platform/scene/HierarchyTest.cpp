/*
 * Builds small object trees and checks that poses, lookups, sibling order, copies and scene
 * unloads treat them correctly. The tests create objects under a parent transform, change the tree
 * through Transform or SetActive, and read the result back through Refs, which test false when
 * nothing was found or the object is gone. Holder gives the copy tests references of several
 * kinds, pointing both into and out of the copied tree.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpect.h"

using namespace platform;

namespace {

class Holder : public Behaviour {
  COMPONENT(Holder)
 public:
  Ref<GameObject> target;
  Ref<Transform> pivot;
  std::vector<Ref<GameObject>> list;
  int count = 0;
  // The visitor learns of a member only through its Field call here, so a new member needs its own
  // line.
  void Fields(FieldVisitor& v) override {
    Field(v, "target", target);
    Field(v, "pivot", pivot);
    Field(v, "list", list);
    Field(v, "count", count);
  }
};

using HierarchyTest = testing_support::EngineTest;

}  // namespace

TEST_F(HierarchyTest, WorldPoseComposesThroughParents) {
  Ref<GameObject> parent = GameObject::Create("p");
  parent->transform().set_position({10, 0, 0});
  parent->transform().set_rotation(Quaternion::Euler(0, 90, 0));
  parent->transform().set_localScale({2, 2, 2});
  Ref<GameObject> child = GameObject::Create("c", parent->transform());
  // The parent's scale is applied first, then its rotation, then its position: (0,0,1) becomes
  // (0,0,2), then (2,0,0), then (12,0,0).
  child->transform().set_localPosition({0, 0, 1});
  // A positive yaw turns forward towards +x; scale 2 doubles the offset.
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), {1, 0, 0});
  // The inverse undoes those steps backwards: minus the position gives (2,0,0), unrotated (0,0,2),
  // halved (0,0,1).
  ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  // True keeps the world pose, so the local values must absorb what the parent supplied: the local
  // scale goes from 1 to 2.
  child->transform().SetParent(nullptr, true);
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().localScale(), {2, 2, 2});
}

TEST_F(HierarchyTest, FindByNameAndPathAndTag) {
  Ref<GameObject> root = GameObject::Create("Root");
  Ref<GameObject> mid = GameObject::Create("Mid", root->transform());
  Ref<GameObject> leaf = GameObject::Create("Leaf", mid->transform());
  leaf->set_tag("Player");
  // A bare name matches at any depth, while a path must name every level, so "Root/Leaf" fails
  // because it skips Mid. Transform::Find starts below its own transform and leaves out "Root".
  EXPECT_EQ(GameObject::Find("Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
  EXPECT_EQ(root->transform().Find("Mid/Leaf"), Ref<Transform>(&leaf->transform()));
  EXPECT_FALSE(GameObject::Find("Root/Leaf"));
  EXPECT_EQ(GameObject::FindWithTag("Player"), leaf);
  // Leaf's own flag stays true here; it drops out of the searches because its parent is off.
  mid->SetActive(false);
  EXPECT_FALSE(GameObject::Find("Leaf"));  // finders see active objects only
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
  // Child access by index ignores the active state, and an index past the last child gives a null
  // Ref.
  EXPECT_EQ(root->transform().GetChild(0), Ref<Transform>(&mid->transform()));
  EXPECT_FALSE(root->transform().GetChild(1));
}

TEST_F(HierarchyTest, SiblingOrderAndDetach) {
  Ref<GameObject> root = GameObject::Create("Root");
  Ref<GameObject> a = GameObject::Create("a", root->transform());
  Ref<GameObject> b = GameObject::Create("b", root->transform());
  // b was created second, at index 1. Moving it to 0 pushes a from 0 to 1.
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0)->gameObject().name(), "b");
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  // Detaching makes the children roots without destroying them, so a can still be asked for its
  // parent.
  root->transform().DetachChildren();
  EXPECT_EQ(root->transform().childCount(), 0);
  EXPECT_FALSE(a->transform().parent());
}

TEST_F(HierarchyTest, InstantiateRepointsInnerReferencesAndKeepsOuterOnes) {
  Ref<GameObject> outside = GameObject::Create("outside");
  Ref<GameObject> original = GameObject::Create("car");
  Ref<GameObject> wheel = GameObject::Create("wheel", original->transform());
  Ref<Holder> holder = original->AddComponent<Holder>();
  // wheel lies inside the tree to be copied and outside does not; the list mixes both, so its
  // entries must be decided one by one.
  holder->target = wheel;
  holder->pivot = Ref<Transform>(&wheel->transform());
  holder->list = {wheel, outside};
  holder->count = 7;

  Ref<GameObject> copy = Instantiate(original, {5, 0, 0}, Quaternion::identity);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "car(Clone)");
  Ref<Holder> h = copy->GetComponent<Holder>();
  ASSERT_TRUE(h);
  Ref<Transform> copiedWheel = copy->transform().Find("wheel");
  ASSERT_TRUE(copiedWheel);
  // References into the original tree must move to the matching object of the copy; otherwise the
  // clone would act on the original's wheel.
  EXPECT_EQ(h->target, copiedWheel->gameObject().self());
  EXPECT_EQ(h->pivot, copiedWheel);
  ASSERT_EQ(h->list.size(), 2u);
  EXPECT_EQ(h->list[0], copiedWheel->gameObject().self());
  // outside was not copied, so there is nothing to repoint to and the reference stays.
  EXPECT_EQ(h->list[1], outside);
  EXPECT_EQ(h->count, 7);
  // The wheel has no local offset, so it lands exactly where the copy was placed.
  ExpectNear(copiedWheel->position(), {5, 0, 0});
}

TEST_F(HierarchyTest, ComponentLookupAcrossTheTree) {
  Ref<GameObject> root = GameObject::Create("root");
  Ref<GameObject> child = GameObject::Create("child", root->transform());
  Ref<Holder> h = child->AddComponent<Holder>();
  EXPECT_EQ(root->GetComponentInChildren<Holder>(), h);
  // The upward search begins at the object itself, so it finds the child's own Transform before
  // the root's.
  EXPECT_EQ(child->GetComponentInParent<Transform>(), Ref<Transform>(&child->transform()));
  child->SetActive(false);
  // Searches skip inactive objects by default; passing true includes them.
  EXPECT_FALSE(root->GetComponentInChildren<Holder>());
  EXPECT_EQ(root->GetComponentsInChildren<Holder>(true).size(), 1u);
  EXPECT_EQ(FindObjectOfType<Holder>(true), h);
  EXPECT_FALSE(FindObjectOfType<Holder>());
}

TEST_F(HierarchyTest, KeptObjectsSurviveASceneUnload) {
  Scene& scene = World::CreateScene("Level");
  World::MakeLive(scene);
  // New objects go into the active scene, so this has to come before the two Create calls for the
  // unload to reach them.
  World::SetActiveScene(scene);
  Ref<GameObject> kept = GameObject::Create("kept");
  Ref<GameObject> gone = GameObject::Create("gone");
  DontDestroyOnLoad(*kept);
  World::UnloadScene(scene);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
}

TEST_F(HierarchyTest, InstantiateKeepsDisabledBehavioursDisabledWithoutCallbacks) {
  Ref<GameObject> original = GameObject::Create("panel");
  Ref<Holder> holder = original->AddComponent<Holder>();
  // Turned off before copying, so the copy must carry over the flag as well as the component.
  holder->set_enabled(false);
  Ref<GameObject> copy = Instantiate(original);
  ASSERT_TRUE(copy);
  Ref<Holder> copied = copy->GetComponent<Holder>();
  ASSERT_TRUE(copied);
  EXPECT_FALSE(copied->enabled());
  EXPECT_TRUE(copied->awoken());  // Awake runs on active objects even when the behaviour is off
}
