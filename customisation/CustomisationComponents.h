#pragma once
// Registers the customisation's components and fills the garage's customisation seams
// (garage/CustomisationHooks.h); called after RegisterGarageComponents.

namespace game {

void RegisterCustomisationComponents();

}  // namespace game
