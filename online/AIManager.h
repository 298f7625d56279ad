#pragma once
// The city's free-roam paths for computer cars: the children of `_pathParents`, each a spline path
// whose first child carries the cart a bot follows. One per city scene.
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplinePath.h"

namespace game {

class AIManager : public Behaviour {
  COMPONENT(AIManager)

 public:
  // Paths farther than this are never chosen over the first one.
  static constexpr float kSearchDistance = 2000;

  static inline Ref<AIManager> Instance;
  static inline std::vector<Ref<SplinePath>> _paths;
  Ref<GameObject> _pathParents;

  void Fields(FieldVisitor& v) override { Field(v, "_pathParents", _pathParents); }

  // The path whose object is nearest to `from`, strictly nearer than kSearchDistance; the first
  // path when none is; null without paths.
  static Ref<SplinePath> SelectPath(const Transform& from);
  // Clears the paths (engine reset).
  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
