// Every screen state of tools/screens/states.json, reached by the presses it lists (as a player
// presses them), is checked against the screen rules at each of the file's window sizes. A state
// marked pending is listed with its reason and skipped until its layout is done.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/CarComponents.h"
#include "customisation/CustomisationComponents.h"
#include "driving/DrivingComponents.h"
#include "garage/GarageComponents.h"
#include "lapRace/LapRaceComponents.h"
#include "platform/app/Paths.h"
#include "platform/app/Screen.h"
#include "platform/app/Settings.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputScript.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/scenarios/ScreenStates.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

constexpr float kFrame = 1.0f / 60;

class ScreenCheckTest : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterPlatformComponents();
    RegisterCarComponents();
    RegisterGarageComponents();
    RegisterCustomisationComponents();
    RegisterDrivingComponents();
    RegisterLapRaceComponents();
    // Held keys hold the widgets bound to them, as in the game.
    ASSERT_EQ(InputBindings::LoadFile((Paths::AssetsDirectory() / "input" / "bindings.json").string()), "");
  }
  void TearDown() override {
    Screen::Reset();
    Settings::Reset();  // a state's own settings
    GameTest::TearDown();
  }
};

std::vector<std::string> StateNames() {
  std::vector<std::string> names;
  const nlohmann::json doc = ScreenStates();
  if (doc.is_object())
    for (const auto& s : doc["states"]) names.push_back(s["name"].get<std::string>());
  return names;
}

}  // namespace

TEST(ScreenStatesTest, TheTableReadsAndNamesEachStateOnce) {
  const nlohmann::json doc = ScreenStates();
  ASSERT_TRUE(doc.is_object()) << "tools/screens/states.json is not valid JSON";
  std::set<std::string> seen;
  for (const auto& s : doc["states"]) {
    const std::string name = s["name"].get<std::string>();
    EXPECT_TRUE(seen.insert(name).second) << name;
    InputScriptLoad script = ParseInputScriptText(nlohmann::json{{"steps", s["steps"]}}.dump());
    EXPECT_TRUE(script.script) << name << ": " << script.error;
  }
  EXPECT_GE(doc["sizes"].size(), 3u);
}

TEST_P(ScreenCheckTest, KeepsTheScreenRulesAtEverySize) {
  const nlohmann::json doc = ScreenStates();
  const nlohmann::json* state = FindScreenState(doc, GetParam());
  ASSERT_TRUE(state);
  if (state->contains("pending"))
    GTEST_SKIP() << "pending: " << (*state)["pending"].get<std::string>();

  Screen::SetSize(1280, 720);
  ASSERT_EQ(ReachScreenState(doc, *state, [](float s) { Runtime::RunSeconds(s, kFrame); }), "")
      << "the state is reached as a player reaches it";
  // A state that names what it shows must show it: a results state that timed out too early, or
  // whose run never ended, would otherwise check the driving screen under the results' name.
  for (const auto& path : state->value("shows", nlohmann::json::array())) {
    Ref<GameObject> shown = GameObject::Find(path.get<std::string>());
    EXPECT_TRUE(shown && shown->activeInHierarchy()) << GetParam() << " shows no " << path;
  }

  for (const auto& size : doc["sizes"]) {
    const int w = size[0].get<int>(), h = size[1].get<int>();
    Screen::SetSize(w, h);
    Runtime::RunFrames(3, kFrame);  // the roots scale and the anchors follow
    const std::vector<ScreenProblem> problems = CheckScreen();
    EXPECT_TRUE(problems.empty()) << GetParam() << " at " << w << "x" << h << ":\n"
                                  << Describe(problems);
  }
}

INSTANTIATE_TEST_SUITE_P(States, ScreenCheckTest, ::testing::ValuesIn(StateNames()),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace game::tests
