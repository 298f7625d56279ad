// The storage permission: the probe at the garage's start, the window's button asking the
// system, refusals counted, and a grant that reloads the garage.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/StoragePermission.h"
#include "platform/app/Application.h"
#include "platform/input/WidgetPress.h"
#include "platform/permissions/Permissions.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
constexpr const char* kAsk = "UI Root/ScreenRatioPivot/PermissionRequired/AskPermissionButton";
const std::string_view kRead = AskPermissionButton::kPermission;
}  // namespace

// Tests start on Android with the read permission still to be asked for and without the object the
// probe looks for. The grant test adds that object itself, as Misc/TestObject, before the garage
// reloads.
class GaragePermissionTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010", 0}}, false);
    Application::SetPlatform(PlatformKind::Android);
    Permissions::Set(kRead, PermissionState::Ask);
  }
  void TearDown() override {
    // The platform is process-wide, so it is put back here; otherwise a later test would run as
    // Android.
    Application::Reset();
    GarageWorld::TearDown();
  }
  // A failed ASSERT in this helper returns from the helper only, and the test goes on to its own
  // checks.
  static void Ask() {
    ASSERT_TRUE(WidgetPress::Send(kAsk, WidgetAction::Click));
    Runtime::RunFrames(2, kFrame);  // the system answers in a later frame
  }
};

TEST_F(GaragePermissionTest, AFailedProbeHidesTheMainButtonsAndRefusalsAreCounted) {
  MainGarageManager& mg = Open();
  Runtime::Step(kFrame);
  EXPECT_FALSE(mg.mainButtonsParent->activeSelf());
  EXPECT_FALSE(mg.upBarParent->activeSelf());
  const Ref<GameObject> required = FindObjectOfType<CheckPermission>()->PermissionRequiredParent;
  EXPECT_TRUE(required->activeSelf());

  // The answers are used in order, one for each press, so both must be scripted before the first
  // Ask.
  Permissions::ScriptAnswers(kRead, {PermissionAnswer::Refuse, PermissionAnswer::GrantNotKept});
  Ask();
  EXPECT_EQ(Saved::Get(keys::DeniedPermission), 1);
  EXPECT_TRUE(mg.permissionRequiredWindowParent->activeSelf());
  EXPECT_TRUE(mg.permissionDeniedParent->activeSelf());
  EXPECT_FALSE(mg.permissionAskParent->activeSelf());
  Ask();  // the system says granted, but a test again says no: a refusal
  EXPECT_EQ(Saved::Get(keys::DeniedPermission), 2);
  EXPECT_TRUE(mg.permissionDeniedParent->activeSelf());
  EXPECT_FALSE(mg.thanksForPermissionParent->activeSelf());
  // The second press reached the system as well: one refusal does not stop the button from asking
  // again.
  EXPECT_EQ(Permissions::RequestCount(kRead), 2);
}

TEST_F(GaragePermissionTest, AGrantThanksAndReloadsTheGarageDirectlyWhichThenProbesAgain) {
  struct Case {
    const char* name;
    PlatformKind platform;
    PermissionState state;
  } cases[] = {{"granted on Android", PlatformKind::Android, PermissionState::Ask},
               {"any grant elsewhere", PlatformKind::Desktop, PermissionState::Refused}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one test body, so the world is torn down and built again by hand. SetUp
    // also sets Android and Ask, so the case's own platform and state must follow it.
    Runtime::Reset();
    SetUp();
    Application::SetPlatform(c.platform);
    Permissions::Set(kRead, c.state);
    Permissions::ScriptAnswers(kRead, {PermissionAnswer::Grant});
    MainGarageManager& mg = Open();
    Runtime::Step(kFrame);
    // The baseline is taken once the garage is open, so a transit made on the way in does not
    // count against the reload.
    const int transits = SceneLoaderManager::transitRequests;
    if (c.state == PermissionState::Refused) {
      // Elsewhere the system never refuses: the button's own test passes whatever it said.
      FindObjectOfType<AskPermissionButton>(true)->PermissionGranted();
      Runtime::Step(kFrame);
    } else {
      Ask();
    }
    EXPECT_TRUE(mg.thanksForPermissionParent->activeSelf());
    EXPECT_FALSE(mg.permissionRequiredWindowParent->activeSelf());
    // The missing object is what made the first probe fail. It is added after the thanks and
    // before the second of running in which the garage reloads, so the new garage's probe finds it
    // and shows the main buttons.
    assets_.Resource("Misc/TestObject", R"({"kind": "template", "root": {"name": "T"}})");
    Runtime::RunSeconds(1.0f, kFrame);
    ASSERT_TRUE(MainGarageManager::Instance);
    MainGarageManager& reloaded = *MainGarageManager::Instance;
    // After the reload mg names the previous manager, so nothing but its address is used here. A
    // different address shows that the scene was really built again.
    EXPECT_NE(&reloaded, &mg);
    EXPECT_EQ(SceneLoaderManager::transitRequests, transits) << "not through the transit scene";
    EXPECT_TRUE(reloaded.mainButtonsParent->activeSelf());
    EXPECT_FALSE(FindObjectOfType<CheckPermission>()->PermissionRequiredParent->activeSelf());
    EXPECT_EQ(Saved::Get(keys::DeniedPermission), 0);
  }
}

}  // namespace game::tests
