#pragma once
// Seams the customisation folder, above the garage, fills at registration
// (RegisterCustomisationComponents): the named methods of the controller's customisation menus,
// which its own table falls back to; its fields that reference the customisation's setters; and
// the two menu steps the garage's own code takes. Unset, the garage has no customisation menus.
#include <functional>

#include "core/Prelude.h"

namespace platform {
class FieldVisitor;
class MethodTable;
}  // namespace platform

namespace game {

class MainGarageManager;

namespace CustomisationHooks {

inline const MethodTable* menuMethods = nullptr;
inline std::function<void(MainGarageManager&, FieldVisitor&)> fields;
inline std::function<void(MainGarageManager&)> backButton;    // one menu level back
inline std::function<void(MainGarageManager&)> applyChanges;  // the bought look goes on the car

inline void Run(const std::function<void(MainGarageManager&)>& hook, MainGarageManager& garage) {
  if (hook) hook(garage);
}

}  // namespace CustomisationHooks
}  // namespace game
