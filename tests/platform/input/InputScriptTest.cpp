/*
 * Parses input scripts and plays them over simulated frames, checking the keys, axes, tilt and
 * widget actions that result. Text becomes a script of timed steps, Play takes that script, and
 * the running frames then carry out each step when it falls due. The player, the input state and
 * the widget presser are global, so the tests question them through static calls and not through
 * an object. Widget steps go to whatever presser is installed; parsing errors come back as text
 * together with an empty script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/WidgetPress.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

// Logs, per frame, what an update sees.
class Journal : public Behaviour {
  COMPONENT(Journal)

 public:
  std::vector<std::string> lines;
  void Update() override {
    // The frame number and colon stand alone when nothing was seen, and the check at the end drops
    // such a line. Quiet frames therefore leave gaps in the journal.
    std::string line = std::to_string(Time::frameCount()) + ":";
    if (Input::GetKeyDown(KeyCode::W)) line += " down";
    if (Input::GetKeyUp(KeyCode::W)) line += " up";
    if (Input::GetAxis("Horizontal") != 0)
      line += " h=" + std::to_string(Input::GetAxis("Horizontal")).substr(0, 4);
    if (Input::acceleration().x != 0) line += " tilt";
    if (line.back() != ':') lines.push_back(line);
  }
};

class InputScriptTest : public testing_support::EngineTest {
 protected:
  // An installed presser can hold references to locals of the test body, which are gone by now, so
  // it is removed before the rest of the tear-down.
  void TearDown() override {
    WidgetPress::Uninstall();
    EngineTest::TearDown();
  }
  // A parse error is recorded as a failure with its text, and an empty script is returned so that
  // the test can go on without reading through an empty result.
  InputScript Parse(std::string_view text) {
    InputScriptLoad load = ParseInputScriptText(text);
    EXPECT_TRUE(load.script) << load.error;
    return load.script ? *load.script : InputScript{};
  }
};

TEST_F(InputScriptTest, StepsPlayAtTheRightFrames) {
  auto journal = GameObject::Create("j")->AddComponent<Journal>();
  // 0.1 s frames: a step due at t runs at the end of the frame whose clock reaches t, so the
  // updates of the frame after it see it.
  InputScriptPlayer::Play(Parse(R"([
      {"at": 0, "hold": "w"},
      {"at": 0.3, "release": "w", "axis": "Horizontal", "value": 0.5},
      {"after": 0.2, "tilt": [0.4, 0, -1], "wait": 0.3},
      {"axis": "Horizontal", "value": 0}])"));
  // The release at 0.3 runs at the end of frame 3 and shows in frame 4. The tilt comes 0.2 later,
  // at 0.5, and shows in frame 6. Its wait of 0.3 moves the last step to 0.8, so the axis is back
  // at 0 in frame 9.
  Runtime::RunFrames(10, 0.1f);
  EXPECT_EQ(journal->lines,
            (std::vector<std::string>{"1: down", "4: up h=0.50", "5: h=0.50", "6: h=0.50 tilt",
                                      "7: h=0.50 tilt", "8: h=0.50 tilt", "9: tilt", "10: tilt"}));
  EXPECT_TRUE(InputScriptPlayer::finished());
  EXPECT_FALSE(InputScriptPlayer::playing());
  EXPECT_EQ(InputScriptPlayer::stepsDone(), 4);
}

TEST_F(InputScriptTest, RunsOnRealTimeThroughAPause) {
  Time::set_timeScale(0);
  InputScriptPlayer::Play(Parse(R"([{"at": 0.5, "hold": "escape"}])"));
  // Four frames reach 0.4 s, just short of the step at 0.5; the fifth reaches it although game
  // time stands still.
  Runtime::RunFrames(4, 0.1f);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Runtime::RunFrames(1, 0.1f);
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputScriptTest, WidgetStepsGoThroughTheInstalledPresser) {
  std::vector<std::string> pressed;
  // An empty string reports success, and other text is the reason for a failure, which the player
  // puts into its own message.
  WidgetPress::Install([&](std::string_view path, WidgetAction action) -> std::string {
    if (path == "Canvas/Missing") return "no such widget";
    const char* kind = action == WidgetAction::Press     ? "press "
                       : action == WidgetAction::Release ? "lift "
                                                         : "click ";
    pressed.push_back(kind + std::string(path));
    return "";
  });
  InputScriptPlayer::Play(Parse(
      R"([{"press": "Canvas/Gas"}, {"after": 1, "lift": "Canvas/Gas", "click": "Canvas/Pause"},
                                    {"click": "Canvas/Missing"}, {"click": "Canvas/Pause"}])"));
  // No frame has run yet: a step due at time 0 is carried out inside Play.
  EXPECT_EQ(pressed, (std::vector<std::string>{"press Canvas/Gas"}));
  Runtime::RunFrames(60);
  // One step both lifts and clicks, with the lift first. The click on the unknown widget then
  // stops the script, so the second click on Pause is absent.
  EXPECT_EQ(pressed, (std::vector<std::string>{"press Canvas/Gas", "lift Canvas/Gas",
                                               "click Canvas/Pause"}));
  EXPECT_EQ(InputScriptPlayer::failures(), 1) << "the failure stops the script";
  EXPECT_FALSE(InputScriptPlayer::playing());
  EXPECT_EQ(InputScriptPlayer::failure(), "cannot click \"Canvas/Missing\": no such widget");
}

TEST_F(InputScriptTest, WithoutAToolkitWidgetStepsFailLoudly) {
  InputScriptPlayer::Play(Parse(R"([{"click": "Canvas/Start"}])"));
  // The step is due at once, so the failure is already counted when Play returns.
  EXPECT_EQ(InputScriptPlayer::failures(), 1);
  EXPECT_TRUE(Log::Contains("no widget toolkit"));
}

TEST_F(InputScriptTest, BadScriptsSayWhichStepAndWhy) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"hold": "w"})", "array of steps"},
      {R"([{"hold": "hyperspace"}])", "step 0: unknown key"},
      {R"([{"at": 1}, {"at": 0.5}])", "step 1: \"at\" goes back"},
      {R"([{"at": 1, "after": 1}])", "together"},
      {R"([{"after": -1}])", "0 or more"},
      {R"([{"axis": "Horizontal"}])", "go together"},
      {R"([{"axis": "Warp", "value": 1}])", "unknown axis"},
      {R"([{"tilt": [1, 2]}])", "3 numbers"},
      {R"([{"presss": "Canvas/Gas"}])", "unknown member \"presss\""},
      {R"([{"press": ""}])", "widget path"},
      {"[{", "not valid JSON"},
      // Finite as doubles, infinite as floats.
      {R"([{"tilt": [0, 1e39, 0]}])", "within a float's range"},
      {R"([{"pointer": [1e300, 0]}])", "within a float's range"},
      {R"([{"axis": "Horizontal", "value": -1e39}])", "within a float's range"},
      {R"([{"tilt": [0, 1e400, 0]}])", "number overflow"},
  };
  for (const Case& c : cases) {
    InputScriptLoad load = ParseInputScriptText(c.text);
    EXPECT_FALSE(load.script) << c.text;
    EXPECT_NE(load.error.find(c.error), std::string::npos) << c.text << " → " << load.error;
  }
  // The steps may also sit inside an object. The first step starts at 0 and waits 2 s, which puts
  // the next one at 2.0.
  InputScriptLoad wrapped = ParseInputScriptText(R"({"steps": [{"wait": 2}, {"hold": "w"}]})");
  ASSERT_TRUE(wrapped.script) << wrapped.error;
  EXPECT_EQ(wrapped.script->steps[1].time, 2.0);
}

TEST_F(InputScriptTest, MissingFileIsAnError) {
  InputScriptLoad load = LoadInputScript("/nonexistent/script.json");
  EXPECT_FALSE(load.script);
  EXPECT_NE(load.error.find("cannot read"), std::string::npos);
}

}  // namespace
