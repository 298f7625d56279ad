#pragma once

namespace platform {

// Registers every platform component and asset kind with the content registry. Call once at start
// (the app and the scenario tests do) before loading any scene or template.
void RegisterPlatformComponents();

}  // namespace platform
