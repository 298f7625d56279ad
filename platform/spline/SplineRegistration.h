#pragma once
// Registers SplinePath and SplineCart with the content loader.
namespace platform {

void RegisterSplineComponents();

}  // namespace platform
