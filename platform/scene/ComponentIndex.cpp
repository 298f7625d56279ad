/*
 * Keeps the result of each type lookup and walks the scenes again only when that result may have
 * changed. Bit i of a component's mask says that answers[i] accepts it, so a reported change
 * clears the valid flags of just the answers concerned. The next Find for such a type fills its
 * list again.
 */
#include "platform/scene/ComponentIndex.h"

#include <cstdlib>
#include <string>

#include "platform/app/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

// One bit per type asked for; types past the last bit are walked on every ask.
constexpr int kMaxKept = 64;

struct Answer {
  ComponentCast cast = nullptr;
  std::vector<void*> found[2];  // [includeInactive]
  bool valid[2] = {false, false};
};

struct State {
  std::vector<Answer> answers;
  // Bumped when a type is added: the types each component keeps are worked out again.
  std::uint32_t epoch = 1;
  // Shared by the types past the limit: the next such lookup overwrites the list handed out
  // before.
  std::vector<void*> unkept;
  int walks = 0;
};

State& S() {
  static State state;
  return state;
}

void Walk(ComponentCast cast, bool includeInactive, std::vector<void*>& out) {
  out.clear();
  ++S().walks;
  for (Scene* scene : World::LiveScenes())
    for (const auto& root : scene->roots()) {
      std::vector<void*> found = root->FindComponents(cast, LookupScope::Children, includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
}

bool InLiveScene(const GameObject& object) {
  const Scene* scene = object.scene();
  return scene && scene->live();
}

}  // namespace

// The mask is worked out again only when the epoch has moved. A component accepted by answers 0
// and 2 gets 1 + 4 = 5. Its own epoch starts at 0 and the shared one at 1, so a new component is
// worked out on first use.
std::uint64_t ComponentIndex::KeptTypes(Component& c) {
  State& s = S();
  if (c.indexEpoch_ != s.epoch) {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < s.answers.size(); ++i)
      if (s.answers[i].cast(c)) mask |= std::uint64_t(1) << i;
    c.indexMask_ = mask;
    c.indexEpoch_ = s.epoch;
  }
  return c.indexMask_;
}

namespace {

// Mask 5 reaches answers 0 and 2. A change of activity leaves the list that includes inactive
// components valid, since they belong to it either way.
void Invalidate(std::uint64_t mask, bool activityOnly) {
  State& s = S();
  for (std::size_t i = 0; mask; ++i, mask >>= 1)
    if (mask & 1) {
      s.answers[i].valid[0] = false;
      if (!activityOnly) s.answers[i].valid[1] = false;
    }
}

#ifndef NDEBUG
// Order counts in the comparison, not just content. The walk made here is taken off the counter
// again, so walks() does not include the checks.
void Verify(const Answer& answer, bool includeInactive) {
  std::vector<void*> fresh;
  Walk(answer.cast, includeInactive, fresh);
  --S().walks;
  if (fresh == answer.found[includeInactive]) return;
  Log::Error("ComponentIndex: a kept answer differs from the scene (" +
             std::to_string(answer.found[includeInactive].size()) + " kept, " +
             std::to_string(fresh.size()) + " found): a change to the hierarchy was not reported");
  std::abort();
}
#endif

}  // namespace

const std::vector<void*>& ComponentIndex::Find(ComponentCast cast, bool includeInactive) {
  State& s = S();
  Answer* answer = nullptr;
  for (Answer& a : s.answers)
    if (a.cast == cast) answer = &a;
  if (!answer) {
    if (s.answers.size() >= kMaxKept) {
      Walk(cast, includeInactive, s.unkept);
      return s.unkept;
    }
    answer = &s.answers.emplace_back();
    answer->cast = cast;
    // Makes the components' stored masks out of date. Without this they would lack the new type's
    // bit, and later changes would leave its answer marked valid.
    ++s.epoch;
  }
  if (!answer->valid[includeInactive]) {
    Walk(cast, includeInactive, answer->found[includeInactive]);
    answer->valid[includeInactive] = true;
  }
#ifndef NDEBUG
  else {
    Verify(*answer, includeInactive);
  }
#endif
  return answer->found[includeInactive];
}

void ComponentIndex::TouchTree(const GameObject& object) {
  for (const auto& c : object.components()) Invalidate(KeptTypes(*c), false);
  for (const auto& child : object.children()) TouchTree(*child);
}

void ComponentIndex::ComponentChanged(Component& component) {
  if (InLiveScene(component.gameObject())) Invalidate(KeptTypes(component), false);
}

void ComponentIndex::ActivityChanged(const GameObject& object) {
  if (!InLiveScene(object)) return;
  for (const auto& c : object.components()) Invalidate(KeptTypes(*c), true);
}

void ComponentIndex::TreeChanged(const GameObject& root) {
  if (InLiveScene(root)) TouchTree(root);
}

// The asked types and the masks stay, so only the lists have to be walked again.
void ComponentIndex::Clear() {
  for (Answer& a : S().answers) a.valid[0] = a.valid[1] = false;
}

int ComponentIndex::walks() { return S().walks; }

}  // namespace platform
