#pragma once

namespace game {

// Registers the online car components (TheManagerOnline and the alternative ones) and fills the
// player car builder's online seams: networked creation, the start slot and the room's car count.
void RegisterOnlineCarComponents();

}  // namespace game
