// The runtime-permission stand-in: granted, refused, or asked with scripted answers, each
// answered in a later frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/permissions/Permissions.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace platform {
namespace {

constexpr const char* kRead = "storage.read";

class PermissionsTest : public testing_support::EngineTest {
 protected:
  // Requests once and returns "granted" or "refused" after the answer's frame.
  std::string Ask() {
    // Both callbacks write to this local by reference, so the answer has to arrive in the one step
    // below, before the function returns. "none" left over afterwards means that neither callback
    // ran.
    std::string answer = "none";
    Permissions::RequestUserPermission(
        kRead, [&](const std::string& name) { answer = "granted " + name; },
        [&](const std::string& name) { answer = "refused " + name; });
    // Checked before the step, because an answer given inside the request call would already have
    // changed the text.
    EXPECT_EQ(answer, "none") << "no answer within the call";
    Runtime::Step(0.02f);
    return answer;
  }
};

TEST_F(PermissionsTest, EachStateAnswersItsWay) {
  EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(kRead)) << "unknown reads as granted";
  EXPECT_EQ(Ask(), std::string("granted ") + kRead);

  Permissions::Set(kRead, PermissionState::Refused);
  EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(kRead));
  EXPECT_EQ(Ask(), std::string("refused ") + kRead);
  // A refused request must not change the stored state.
  EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(kRead));

  Permissions::Set(kRead, PermissionState::Ask);
  // The answers are used up in order, one per request. GrantNotKept answers "granted" but leaves
  // the permission unauthorized, so the next request is asked again; the final Grant is kept.
  Permissions::ScriptAnswers(
      kRead, {PermissionAnswer::Refuse, PermissionAnswer::GrantNotKept, PermissionAnswer::Grant});
  EXPECT_EQ(Ask(), std::string("refused ") + kRead);
  EXPECT_EQ(Ask(), std::string("granted ") + kRead);
  EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(kRead)) << "the grant was not kept";
  EXPECT_EQ(Ask(), std::string("granted ") + kRead);
  EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(kRead));
  // One request while unknown, one while refused and three while asking; the count does not depend
  // on the state.
  EXPECT_EQ(Permissions::RequestCount(kRead), 5);
}

TEST_F(PermissionsTest, AnAskedPermissionWithoutAnswersLeftIsRefusedAndResetForgetsAll) {
  Permissions::Set(kRead, PermissionState::Ask);
  // No answers were scripted here, so the state alone decides.
  EXPECT_EQ(Ask(), std::string("refused ") + kRead);
  Runtime::Reset();
  // After the reset the permission is unknown again, which reads as granted.
  EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(kRead));
  EXPECT_EQ(Permissions::RequestCount(kRead), 0);
}

}  // namespace
}  // namespace platform
