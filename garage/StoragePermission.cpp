/*
 * Finds out whether resources can be read, and runs the permission request behind the window's
 * button. CheckPermission probes once at Start and swaps the garage's main buttons for the window;
 * AskPermissionButton sends the request and routes the answer to the garage manager.
 */
#include "garage/StoragePermission.h"

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Application.h"
#include "platform/permissions/Permissions.h"
#include "platform/resources/Resources.h"

namespace game {

DEFINE_METHODS(AskPermissionButton, Behaviour, {"OnClick", Method(&AskPermissionButton::OnClick)})

void CheckPermission::Start() {
  // The probe must both exist and load; an entry that is found but yields no object counts as
  // unreadable.
  const bool readable = Resources::Exists(kProbe) && Resources::Load<GameObject>(kProbe);
  SetActive(PermissionRequiredParent, !readable);
  if (readable || !mgm) return;
  SetActive(mgm->mainButtonsParent, false);
  SetActive(mgm->upBarParent, false);
}

void CheckPermission::Fields(FieldVisitor& v) {
  Field(v, "PermissionRequiredParent", PermissionRequiredParent);
  Field(v, "mgm", mgm);
}

void AskPermissionButton::AskPermission(bool askTime) {
  // The answer arrives later through a callback, so each one tests this reference before using the
  // button.
  Ref<AskPermissionButton> self(this);
  Permissions::RequestUserPermission(
      kPermission,
      [self](const std::string&) {
        if (self) self->PermissionGranted();
      },
      [self, askTime](const std::string&) {
        if (self) self->PermissionDenied(askTime);
      });
}

bool AskPermissionButton::CheckPermissions() {
  if (Application::Platform() != PlatformKind::Android) return true;
  return Permissions::HasUserAuthorizedPermission(kPermission);
}

// The system's word is tested again: a grant it does not keep counts as a refusal.
void AskPermissionButton::PermissionGranted() {
  if (!CheckPermissions()) {
    // Passing true shows the refusal face, whatever askTime the request was made with.
    PermissionDenied(true);
    return;
  }
  if (mgm) mgm->PermissionGranted();
}

void AskPermissionButton::PermissionDenied(bool askedTime) {
  // The refusal is counted before the manager is tested, so it is saved even without one.
  Saved::Add(keys::DeniedPermission, 1);
  if (!mgm) return;
  // Exactly one of the two faces is shown: true gives the denied one, false the asking one. The
  // window around them opens in both cases.
  SetActive(mgm->permissionAskParent, !askedTime);
  SetActive(mgm->permissionDeniedParent, askedTime);
  SetActive(mgm->permissionRequiredWindowParent, true);
}

}  // namespace game
