#pragma once
// Registers the render layer's component types and asset kinds with the content loader. The
// program calls it once at start; tests that load render content call it too (again is harmless).
namespace platform {

void RegisterRenderComponents();

}  // namespace platform
