#pragma once
// The game's own content check of its cars: the car list (Vehicle/CarList, written with the
// templates by tools/gen_cars.py) names every car the game ships, and each of them needs its
// driveable template and its garage parts model, or it would silently leave the showroom. A
// template the list does not name is reported too.
#include <vector>

#include "core/Prelude.h"
#include "platform/content/ContentError.h"

namespace game {

// Resource paths are read from the assets folder Resources currently points at.
std::vector<ContentError> CheckCarContent();

}  // namespace game
