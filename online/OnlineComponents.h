#pragma once
// The online play components scene and template data may name.
namespace game {

void RegisterOnlineComponents();

}  // namespace game
