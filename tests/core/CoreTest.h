#pragma once
#include "tests/support/GameTest.h"

namespace game::tests {
using CoreTest = GameTest;
}  // namespace game::tests
