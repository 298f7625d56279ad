// The city controller's scene-set fields, from the MC_*_FIELDS lists of its header.
#include "core/SceneOpenerButton.h"
#include "driving/MenuController.h"

namespace game {

void MenuController::Fields(FieldVisitor& v) {
#define MC_VISIT(T, name) Field(v, #name, name);
  MC_ALL_FIELDS(MC_VISIT)
#undef MC_VISIT
}

}  // namespace game
