#pragma once
// Included by every game header: game code sees the platform's names unqualified.
namespace platform {}

namespace game {
using namespace platform;
}  // namespace game
