#pragma once
// Registers the widget toolkit's component types with the content loader. The program calls it
// once at start; tests that load widget content call it too (again is harmless).
namespace platform {

void RegisterUiComponents();

}  // namespace platform
