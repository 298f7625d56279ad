#pragma once
// The storage read permission the game needs where its resources cannot be read without it: a
// probe at the garage's start that hides the main buttons and shows the permission window when a
// known resource fails to load, and the window's button that asks for the permission.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace game {

class MainGarageManager;

class CheckPermission : public Behaviour {
  COMPONENT(CheckPermission)

 public:
  static constexpr std::string_view kProbe = "Misc/TestObject";

  Ref<GameObject> PermissionRequiredParent;
  Ref<MainGarageManager> mgm;

  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;
};

class AskPermissionButton : public Behaviour {
  COMPONENT(AskPermissionButton)
  DECLARE_METHODS()

 public:
  static constexpr std::string_view kPermission = "android.permission.READ_EXTERNAL_STORAGE";

  Ref<MainGarageManager> mgm;

  void OnClick() { AskPermission(true); }
  // `askTime`: the player's button asked (the refusal face), not the game.
  void AskPermission(bool askTime);
  // On Android, whether the permission is granted; true on every other platform.
  static bool CheckPermissions();
  void PermissionGranted();
  void PermissionDenied(bool askedTime);

  void Fields(FieldVisitor& v) override { Field(v, "mgm", mgm); }
};

}  // namespace game
