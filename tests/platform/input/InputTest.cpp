/*
 * Feeds Input through its injection calls (PressKey, SetAxis, BeginTouch and the like) and checks
 * what the query calls return as frames pass. Input is static state, and one-frame facts such as a
 * key going down or a touch phase move on when Runtime runs a frame, so the place of RunFrames
 * between an injection and its check is what matters in these tests. KeyWatcher records what a
 * behaviour sees during Update, while the other tests query between frames.
 */
#include <gtest/gtest.h>

#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class InputTest : public testing_support::EngineTest {};

// What a behaviour sees of a key in each frame's Update.
class KeyWatcher : public Behaviour {
  COMPONENT(KeyWatcher)

 public:
  struct Seen {
    bool held, down, up;
  };
  std::vector<Seen> seen;
  void Update() override {
    // Two reads go by KeyCode and one by name, so a mismatch between the name table and the enum
    // would show up here as well.
    seen.push_back({Input::GetKey(KeyCode::Space), Input::GetKeyDown("space"),
                    Input::GetKeyUp(KeyCode::Space)});
  }
};

TEST_F(InputTest, KeyDownAndUpLastOneFrame) {
  auto watcher = GameObject::Create("w")->AddComponent<KeyWatcher>();
  Input::PressKey(KeyCode::Space);
  Runtime::RunFrames(2);
  Input::ReleaseKey(KeyCode::Space);
  Runtime::RunFrames(2);
  // Fatal on purpose: the lambda below indexes seen with no bounds check, so a wrong frame count
  // has to stop the test first.
  ASSERT_EQ(watcher->seen.size(), 4u);
  auto expect = [&](int frame, bool held, bool down, bool up) {
    EXPECT_EQ(watcher->seen[frame].held, held) << frame;
    EXPECT_EQ(watcher->seen[frame].down, down) << frame;
    EXPECT_EQ(watcher->seen[frame].up, up) << frame;
  };
  expect(0, true, true, false);
  expect(1, true, false, false);
  expect(2, false, false, true);
  expect(3, false, false, false);
}

TEST_F(InputTest, PressingAHeldKeyAgainGivesNoSecondDown) {
  Input::PressKey(KeyCode::W);
  Runtime::RunFrames(1);
  Input::PressKey(KeyCode::W);
  // The frame that ran has used up the first press, and pressing a key that is still held must not
  // raise a new down.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  Input::ReleaseKey(KeyCode::A);  // never held
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
  EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, UnknownNamesReadNothingAndLogOnce) {
  EXPECT_FALSE(Input::GetKey("hyperspace"));
  EXPECT_FALSE(Input::GetKeyDown("hyperspace"));
  EXPECT_EQ(Input::GetAxis("Warp"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Warp"), 0.0f);
  EXPECT_EQ(Log::Count("hyperspace"), 1);
  EXPECT_EQ(Log::Count("Warp"), 1);
  EXPECT_FALSE(Input::SetAxis("Warp", 1));
  EXPECT_TRUE(Input::GetKey("F9") == false);  // names ignore case
}

TEST_F(InputTest, KeyAxesEaseWhileRawAxesJump) {
  Input::PressKey(KeyCode::RightArrow);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  // The raw axis already reads 1 with no frame run, but the eased one needs time to pass.
  Runtime::RunFrames(10, 0.02f);  // 3 units per second: 0.6 after 0.2 s
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-4);
  // Another 0.4 s would add 1.2 and give 1.8, so the exact 1 below shows the clamp.
  Runtime::RunFrames(20, 0.02f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // Reversing snaps through zero.
  Input::ReleaseKey(KeyCode::RightArrow);
  Input::PressKey(KeyCode::A);
  Runtime::RunFrames(1, 0.02f);
  // One 0.02 s frame at 3 units per second, counted from zero: -0.06. Easing back from 1 without
  // the snap would give 0.94.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.06f, 1e-4);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputTest, SetAxisHoldsUntilCleared) {
  ASSERT_TRUE(Input::SetAxis("Mouse X", 2.5f));
  Runtime::RunFrames(3);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 2.5f);
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 2.5f);
  Input::ClearAxis("Mouse X");
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
  Input::BeginTouch(7, {10, 10});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Runtime::RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::MoveTouch(7, {15, 12});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the new position minus the old: {15 - 10, 12 - 10}.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 2}));
  Runtime::RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2{});
  Input::EndTouch(7);
  // An ended touch stays readable until the next frame has run, so that frame's Update can still
  // see the end.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Runtime::RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch and a log line
  EXPECT_TRUE(Log::Contains("GetTouch(0)"));
}

TEST_F(InputTest, ResetClearsEverything) {
  Input::PressMouseButton(0);
  Input::SetPointer({30, 40});
  Input::SetAcceleration({0.5f, 0, -1});
  Cursor::set_lockState(CursorLockMode::Locked);
  // Read before the reset, so that the false after it comes from clearing and not from a press
  // that never registered.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vector3{30, 40, 0}));
  Runtime::Reset();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::acceleration(), Vector3{});
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

}  // namespace
