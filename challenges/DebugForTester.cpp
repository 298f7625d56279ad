/*
 * Steps the saved online level of a race kind up or down for testing. Level and inherit act as a
 * two-part counter: inherit runs from 0 to 3 and carries into level. Each step updates the fields,
 * then the label, then the saved values.
 */
#include "challenges/DebugForTester.h"

#include <string>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/scene/Methods.h"

namespace game {

void DebugForTester::Step(EventTypeOnline kind, int direction) {
  // Race is the starting choice, so a kind other than DragRace or Drift steps the race counter's
  // fields and label.
  int* level = &RaceLevel;
  int* inherit = &RaceInherit;
  Ref<Label> label = Race;
  const char* prefix = "Race : ";
  if (kind == EventTypeOnline::DragRace) {
    level = &DragLevel, inherit = &DragInherit, label = Drag, prefix = "Drag : ";
  } else if (kind == EventTypeOnline::Drift) {
    level = &DriftLevel, inherit = &DriftInherit, label = Drift, prefix = "Drift : ";
  }
  *inherit += direction;
  // Stepping up from 2 - 3 gives 3 - 0; stepping down from 3 - 0 gives 2 - 3.
  if (*inherit > 3) {
    ++*level;
    *inherit = 0;
  } else if (*inherit < 0) {
    --*level;
    *inherit = 3;
  }
  if (label) label->text = prefix + std::to_string(*level) + " - " + std::to_string(*inherit);
  Saved::Set(keys::OnlineLevel(kind), *level);
  Saved::Set(keys::OnlineLevelInherit(kind), *inherit);
}

DEFINE_METHODS(DebugForTester, Behaviour, {"RaceContLeft", Method(&DebugForTester::RaceContLeft)},
               {"RaceContRight", Method(&DebugForTester::RaceContRight)},
               {"DragContLeft", Method(&DebugForTester::DragContLeft)},
               {"DragContRight", Method(&DebugForTester::DragContRight)},
               {"DriftContLeft", Method(&DebugForTester::DriftContLeft)},
               {"DriftContRight", Method(&DebugForTester::DriftContRight)})

}  // namespace game
