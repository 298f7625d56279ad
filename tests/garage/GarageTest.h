#pragma once
#include "platform/app/Log.h"
#include "tests/support/GameTest.h"

namespace game::tests {
using GarageTest = GameTest;
}  // namespace game::tests
