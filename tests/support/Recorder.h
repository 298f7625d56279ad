/*
 * Each callback appends its label and name to one list for the whole program, so the entries of
 * several recorders stand in the order the engine called them.
 */
#pragma once
// A behaviour that writes its callbacks into a shared journal, for lifecycle tests.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace testing_support {

// EngineTest does not clear this list, so entries of an earlier test remain until a test clears
// them.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public platform::Behaviour {
  COMPONENT(Recorder)
 public:
  // Read at each callback, so entries written before a test sets its own label begin with "r".
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { Journal().push_back(label + "." + what); }
};

}  // namespace testing_support
