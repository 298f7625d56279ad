#pragma once
// A tester's panel that steps the stored online level and course variant of the three online
// kinds, so a new room loads the course the tester wants. Its values start at 0 with the panel.
#include "core/EventTypeOnline.h"
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace game {

class DebugForTester : public Behaviour {
  COMPONENT(DebugForTester)
  DECLARE_METHODS()

 public:
  Ref<Label> Race, Drag, Drift;
  int RaceLevel = 0, RaceInherit = 0, DragLevel = 0, DragInherit = 0, DriftLevel = 0,
      DriftInherit = 0;

  void Fields(FieldVisitor& v) override {
    Field(v, "Race", Race);
    Field(v, "Drag", Drag);
    Field(v, "Drift", Drift);
  }
  void RaceContLeft() { Step(EventTypeOnline::Race, +1); }
  void RaceContRight() { Step(EventTypeOnline::Race, -1); }
  void DragContLeft() { Step(EventTypeOnline::DragRace, +1); }
  void DragContRight() { Step(EventTypeOnline::DragRace, -1); }
  void DriftContLeft() { Step(EventTypeOnline::Drift, +1); }
  void DriftContRight() { Step(EventTypeOnline::Drift, -1); }

 private:
  // Variant +-1 within 0..3, carrying into the level; then the label and the two stored keys.
  void Step(EventTypeOnline kind, int direction);
};

}  // namespace game
