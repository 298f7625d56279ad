// The computer drivers' small rules: which free-roam path a bot takes, how far it aims beside its
// cart, which way it steers, and the nicknames it draws from.
#include <gtest/gtest.h>

#include "challenges/CheckpointCourse.h"
#include "core/CarComponents.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "online/AIController.h"
#include "online/AIManager.h"
#include "online/NamesToList.h"
#include "online/SuperBotCar.h"
#include "platform/app/Log.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

// Gives each bot rule the component registrations that templates need. Most tests call a rule
// directly with hand-made input, without running frames.
class BotDriverTest : public GameTest {
 protected:
  // The registrations come before a test creates any object, so templates loaded later can find
  // their component types.
  void SetUp() override {
    GameTest::SetUp();
    RegisterPlatformComponents();
    RegisterCarComponents();  // the rim and tyre templates carry car components
  }
  // Such a path has no waypoints, so the selection cases differ in nothing but where the path
  // objects stand and their order in the list.
  static Ref<SplinePath> PathAt(Vector3 at) {
    const Ref<GameObject> o = GameObject::Create("Path");
    o->transform().set_position(at);
    return o->AddComponent<SplinePath>();
  }
};

// The nearest path within 2000 wins, and if none is that close the first in the list is taken,
// whatever its distance. The last case shows the difference: from z = 5000 the near path is 4700
// away and the far one 2500, yet near is chosen because it is listed first.
TEST_F(BotDriverTest, AFreeRoamBotTakesTheNearestPathWithinReach) {
  const Ref<GameObject> car = GameObject::Create("Bot");
  // Asked before this test fills the path list: the answer is null, so a caller has to handle a
  // bot without a path.
  EXPECT_FALSE(AIManager::SelectPath(car->transform())) << "a city without paths gives none";

  const Ref<SplinePath> far = PathAt({0, 0, 2500}), near = PathAt({0, 0, 300}),
                        tie = PathAt({0, 0, -300}), nearest = PathAt({100, 0, 0});
  struct Case {
    Vector3 car;
    std::vector<Ref<SplinePath>> paths;
    Ref<SplinePath> chosen;
  };
  const Case cases[] = {
      {{0, 0, 0}, {far, near, nearest}, nearest},
      {{0, 0, 0}, {near, tie}, near},  // a tie keeps the first
      {{0, 0, 0}, {far}, far},         // none within 2000: the first of the list
      {{0, 0, 5000}, {near, far}, near},
  };
  for (const Case& c : cases) {
    // The list is static and shared by all bots, so each case replaces it whole instead of adding
    // to it.
    AIManager::_paths = c.paths;
    car->transform().set_position(c.car);
    EXPECT_EQ(AIManager::SelectPath(car->transform()).get(), c.chosen.get());
  }
}

// The gates stand at local z 40, 80 and 120, and the path has to start at the first and end at the
// last, not at the course's root. Its length is therefore 120 - 40 = 80, and moving or turning the
// course must not change that.
TEST_F(BotDriverTest, AnOnlineCoursePathRunsThroughItsGatesWhereverTheCourseStands) {
  TheManager::onlineMode = true;
  struct Case {
    Vector3 at;
    float yaw;
  } cases[] = {{{0, 0, 0}, 0}, {{-153, 0.3f, -120}, 0}, {{-140, 0, -148}, 90}, {{60, 5, 30}, -35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    // Built inactive and woken like a loaded template, with the path still at its authored place.
    const Ref<GameObject> root = GameObject::Create("Course");
    // Switched off before the keeper is added, so that it wakes after its gates and path have been
    // filled in. Waking at AddComponent, it would find an empty checkpoint list.
    root->SetActive(false);
    root->transform().set_position(c.at);
    root->transform().set_rotation(Quaternion::Euler(0, c.yaw, 0));
    const Ref<CheckPointKeeper> keeper = root->AddComponent<CheckPointKeeper>();
    for (int k = 0; k < 3; ++k) {
      const Ref<GameObject> gate = GameObject::Create("Gate", root->transform());
      gate->transform().set_localPosition({0, 1, 40.0f * (k + 1)});
      keeper->checkpoints.push_back(gate);
    }
    keeper->_path = GameObject::Create("Path", root->transform())->AddComponent<SplinePath>();
    // Activation is the step that gives the path its three waypoints; nothing above adds any.
    root->SetActive(true);

    const SplinePath& path = *keeper->_path;
    ASSERT_EQ(path.waypoints().size(), 3u);
    const Vector3 first = keeper->checkpoints.front()->transform().position();
    const Vector3 last = keeper->checkpoints.back()->transform().position();
    // Both sides are world positions, so a path that kept the gates' local coordinates would fail
    // for the moved and turned courses.
    EXPECT_LT((path.EvaluatePositionAtDistance(0) - first).magnitude(), 0.01f);
    EXPECT_LT((path.EvaluatePositionAtDistance(path.pathLength()) - last).magnitude(), 0.01f);
    EXPECT_NEAR(path.pathLength(), 80, 0.01f);
  }
  TheManager::onlineMode = false;
}

// The offset is limited to 100 / AI_LEVEL: about 1.43 at level 70 and 1.01 at level 99. A better
// driver aims closer to its cart.
TEST_F(BotDriverTest, TheAimOffsetShrinksWithSkill) {
  const Ref<AIController> bot = GameObject::Create("Bot")->AddComponent<AIController>();
  for (const float level : {70.0f, 99.0f}) {
    bot->AI_LEVEL = level;
    float widest = 0;
    // With 400 draws the widest one should come within a tenth of the limit, so the test checks
    // that the range is used as well as respected. The absolute value counts offsets to either
    // side.
    for (int k = 0; k < 400; ++k) {
      bot->RandomRanger();
      widest = std::max(widest, std::fabs(bot->temp_Range));
    }
    EXPECT_LE(widest, 100 / level);
    EXPECT_GT(widest, 0.9f * 100 / level);
    EXPECT_TRUE(bot->started);
  }
}

// The steering value is the signed angle to the target in radians, held between -1 and 1. A target
// straight to the right is 90 degrees or 1.57 radians away and gives 1, while 30 degrees stays
// below the limit and gives about 0.524.
TEST_F(BotDriverTest, ABotSteersRightForATargetOnItsRightAndFullyFromOneRadian) {
  const Vector3 forward{0, 0, 1};
  EXPECT_FLOAT_EQ(AIController::SteerTowards(forward, {1, 0, 0}), 1);
  EXPECT_FLOAT_EQ(AIController::SteerTowards(forward, {-1, 0, 0}), -1);
  EXPECT_FLOAT_EQ(AIController::SteerTowards(forward, forward), 0);
  const Vector3 slightlyRight = Quaternion::Euler(0, 30, 0) * forward;
  EXPECT_NEAR(AIController::SteerTowards(forward, slightlyRight), 30 * 3.14159265f / 180, 1e-4);
}

// The 7 is dropped because it is not a string, and the names around it keep their order. A
// document without the "name" key gives an empty list, and so does text that is not JSON, which
// also leaves a log line naming the file.
TEST_F(BotDriverTest, NicknamesComeInOrderAndBadEntriesAreSkipped) {
  EXPECT_EQ(NamesToList::Parse(R"({"name": ["Ace", "Blaze", 7, "Comet"]})"),
            (std::vector<std::string>{"Ace", "Blaze", "Comet"}));
  EXPECT_TRUE(NamesToList::Parse(R"({"names": ["Ace"]})").empty());
  Log::Clear();
  EXPECT_TRUE(NamesToList::Parse("{not json").empty());
  EXPECT_TRUE(Log::Contains("names.json"));
}

// The list is ready as soon as the component has been added: no frame runs before Instance and
// nameList are read.
TEST_F(BotDriverTest, TheShippedNamesLoadWithTheList) {
  const Ref<NamesToList> names = GameObject::Create("Names")->AddComponent<NamesToList>();
  EXPECT_EQ(NamesToList::Instance.get(), names.get());
  EXPECT_GE(names->nameList.size(), 3u);
}

TEST_F(BotDriverTest, ABotsLookIsDrawnAndItsTuningIsThePlayers) {
  // The tuning is stored per car id, so the level has to be saved under the id that is made
  // current here.
  TheManager::currentCarID = "010";
  Saved::Set(keys::car::CurrentEngineLevel.For("010"), 3);
  // Has to exist before the draws, because the nickname of each look is compared with this list.
  GameObject::Create("Names")->AddComponent<NamesToList>();
  const Ref<SuperBotCar> bot = GameObject::Create("Bot")->AddComponent<SuperBotCar>();
  bot->SetColors();
  // Repeated because the look is random: a rule broken now and then could pass a single draw.
  for (int k = 0; k < 20; ++k) {
    bot->SetRandomValues();
    const rooms::Table& t = bot->userProperties;
    // Both helpers dereference what they find, so a key must be present and hold exactly the type
    // asked for.
    auto text = [&](const char* key) { return *t.Find(key)->AsString(); };
    auto number = [&](const char* key) { return *t.Find(key)->AsFloat(); };
    EXPECT_EQ(t.size(), 44u);
    EXPECT_NE(text("CurrentVinylColor"), text("CurrentBodyColor"));
    // The text is RRGGBBAA, so the part from index 6 is the alpha: 0A is 10 of 255, about 4
    // percent.
    EXPECT_EQ(text("CurrentWindowColor").substr(6), "0A") << "windows nearly clear";
    EXPECT_EQ(*t.Find("CarLedEnabled")->AsInt(), 0);
    EXPECT_EQ(*t.Find("CurrentEngineLevel")->AsInt(), 3) << "the player's tuning";
    EXPECT_EQ(text("CurrentVinylType"), "Plain");
    // One metallic value is drawn for the whole car and shared by its parts, which is why the
    // others are compared with the body's.
    const float metallic = number("CurrentBodyMetallic");
    EXPECT_LE(metallic, 0.6f);
    for (const char* part : {"CurrentHoodMetallic", "CurrentRoofMetallic", "CurrentCaliperMetallic",
                             "CurrentRimMetallic", "CurrentSpoilerMetallic"})
      EXPECT_FLOAT_EQ(number(part), metallic);
    // The drawn ids are turned into resource paths, so each has to name something that ships: size
    // "070" would need Wheels/Tires/Standard/070_Tire.
    EXPECT_TRUE(Resources::Exists("Wheels/Rims/" + text("CurrentRimID")));
    EXPECT_TRUE(Resources::Exists("Wheels/Tires/Standard/" + text("CurrentTireSizeID") + "_Tire"));
    EXPECT_TRUE(Resources::Exists("Vinyls/Plain/" + text("CurrentVinylName")));
    const auto& names = NamesToList::Instance->nameList;
    EXPECT_NE(std::find(names.begin(), names.end(), text("nickname")), names.end());
  }
}

}  // namespace
}  // namespace game::tests
