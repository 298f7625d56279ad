#pragma once
// ENet is started once per process, on first use.
namespace platform::rooms {
// False when ENet cannot start (logged once).
bool EnetReady();
}  // namespace platform::rooms
