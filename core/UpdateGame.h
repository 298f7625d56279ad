#pragma once
// The migration of an older save layout: per-car values kept under car id + car number + key are
// copied under player name + car id + car number + key, for every car of every stored player.
// Nothing in the game runs it.
#include "core/Prelude.h"

namespace game {

struct UpdateGame {
  UpdateGame() = delete;

  // Writes nothing when "PlayerNames" is absent; never saves or deletes.
  static void UpdateCareerCurrentCarBug();
};

}  // namespace game
