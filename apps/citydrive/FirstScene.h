#pragma once
// The scene the game opens with. A scene named with --scene is met as a player meets it: the
// garage's first run done on a new save, the garage's daylight, and, for a scene the garage
// hands over to, the transit scene bringing it (so the stored car is built there). The transit
// scene itself needs a scene to go to and is refused.
#include <string>

namespace citydrive {

struct FirstScene {
  std::string scene;  // the build-list scene to load first
  std::string error;  // why the requested scene cannot be the first; empty when it can
};

// `requested` is empty for the first scene of the build list, else a build-list name.
FirstScene ChooseFirstScene(const std::string& requested);

}  // namespace citydrive
