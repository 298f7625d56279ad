/*
 * Loads scenes from JSON written into a temporary assets directory and checks build indices,
 * callback order, kept objects and failed loads. LoadFirstScene acts at once, whereas LoadScene
 * records a request that is carried out at the end of the next stepped frame. Probe behaviours and
 * the two scene listeners write to the same journal, so their order relative to one another can be
 * compared. A request that fails must leave the current scene untouched and produce no events.
 */
#include <gtest/gtest.h>

#include "platform/resources/TextAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenes/SceneManager.h"
#include "tests/platform/resources/TempAssets.h"
#include "tests/support/Recorder.h"

using namespace platform;
using namespace content_fixtures;

namespace {

using testing_support::Journal;

// A journaling behaviour whose label comes from content.
class Probe : public testing_support::Recorder {
  COMPONENT(Probe)
 public:
  // Exposing the label lets scene content set it before Awake runs, so even the first entry
  // carries it, as in "stage.Awake".
  void Fields(FieldVisitor& v) override { Field(v, "label", label); }
};

// The journal without the per-frame calls.
std::vector<std::string> Events() {
  std::vector<std::string> events;
  // The suffix catches FixedUpdate, Update and LateUpdate alike, while entries such as
  // "stage.Start" and "loaded First" pass.
  for (const std::string& e : Journal())
    if (!e.ends_with("Update")) events.push_back(e);
  return events;
}

class SceneManagerTest : public TempAssetsTest {
 protected:
  void SetUp() override {
    TempAssetsTest::SetUp();
    // Scene content refers to components by type name, so Probe must be registered before a scene
    // using it is loaded.
    REGISTER_COMPONENT(Probe);
    Journal().clear();
    // The position in this list is the build index: First 0, Second 1, Broken 2, Missing 3. No
    // file is written for Missing, and Broken uses a component type that is not registered.
    Write("scenes/build.json", R"({"scenes": ["First", "Second", "Broken", "Missing"]})");
    // Prop is nested under Stage and Crowd follows as a second root, so the journal shows whether
    // children come before the next root.
    Write("scenes/First.json", R"({"kind": "scene", "objects": [
      {"name": "Stage", "components": [{"type": "Probe", "fields": {"label": "stage"}}],
       "children": [{"name": "Prop", "components": [{"type": "Probe", "fields": {"label": "prop"}}]}]},
      {"name": "Crowd", "components": [{"type": "Probe", "fields": {"label": "crowd"}}]}]})");
    // Manager refers to Lamp, which stands after it in the file, so the reference can be resolved
    // only once Lamp exists too.
    Write("scenes/Second.json", R"({"kind": "scene", "objects": [
      {"name": "Manager", "components": [{"type": "Probe", "fields": {"label": "second"}},
                                        {"type": "Keeper", "fields": {"gauge": "Lamp", "skin": {"asset": "Text/Sign"}}}]},
      {"name": "Lamp", "template": "Props/Lamp"}]})");
    Write("scenes/Broken.json",
          R"({"kind": "scene", "objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    // The spokes value of 3 is read back later through Manager's gauge, proving that the template
    // was really placed.
    WriteResource(
        "Props/Lamp.json",
        R"({"kind": "template", "root": {"components": [{"type": "Gauge", "fields": {"spokes": 3}}]}})");
    WriteResource("Text/Sign.txt", "Open");
    // This listener gets only the two names; the loaded listener gets the scene itself.
    SceneManager::AddBeforeChangeListener([](const std::string& from, const std::string& to) {
      Journal().push_back("before " + from + ">" + to);
    });
    SceneManager::AddSceneLoadedListener(
        [](Scene& scene) { Journal().push_back("loaded " + scene.name()); });
  }
  void Step() { Runtime::Step(1.0f / 60); }
};

TEST_F(SceneManagerTest, TheFirstSceneLoadsAtOnceWithCallbacksInOrder) {
  EXPECT_EQ(SceneManager::BuildList(),
            (std::vector<std::string>{"First", "Second", "Broken", "Missing"}));
  // No frame is stepped before the checks below, so the whole load has to finish inside this call.
  ASSERT_TRUE(SceneManager::LoadFirstScene());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  // Objects wake depth first, and an object's Awake and OnEnable both run before the next object's
  // Awake.
  EXPECT_EQ(Events(), (std::vector<std::string>{"before Untitled>First", "stage.Awake",
                                                "stage.OnEnable", "prop.Awake", "prop.OnEnable",
                                                "crowd.Awake", "crowd.OnEnable", "loaded First"}));
  Journal().clear();
  Step();
  // Start is left to the first frame and follows the same depth-first order.
  EXPECT_EQ(Events(), (std::vector<std::string>{"stage.Start", "prop.Start", "crowd.Start"}));
  EXPECT_TRUE(GameObject::Find("Stage/Prop"));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SceneManagerTest, TheFirstSceneCanBeNamedFromTheBuildList) {
  EXPECT_FALSE(SceneManager::LoadFirstScene("Nowhere"));
  EXPECT_EQ(Log::Count("is not in the build list"), 1);
  Log::Clear();
  ASSERT_TRUE(SceneManager::LoadFirstScene("Second"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  // The index comes from the place in the build list, not from the order of loading, so Second is
  // 1 even as the first scene.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneManagerTest, AChangeAtTheEndOfTheFrameKeepsOnlyKeptObjects) {
  ASSERT_TRUE(SceneManager::LoadFirstScene());
  Step();
  // Kept and Loose are made at run time in the First scene; only the DontDestroyOnLoad call
  // separates their fates.
  Ref<GameObject> kept = GameObject::Create("Kept");
  World::DontDestroyOnLoad(*kept);
  Ref<GameObject> loose = GameObject::Create("Loose");
  Ref<GameObject> stage = GameObject::Find("Stage");
  Journal().clear();

  // This request is accepted but replaced before the frame ends. Broken would log an error if it
  // were loaded, so the empty log at the end shows that it was never tried.
  EXPECT_TRUE(SceneManager::LoadScene("Broken"));
  EXPECT_TRUE(SceneManager::LoadScene(1));  // the last request of a frame wins
  EXPECT_EQ(SceneManager::PendingScene(), "Second");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");  // nothing until the frame ends
  Step();

  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(SceneManager::PendingScene(), "");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(loose);
  EXPECT_FALSE(stage);
  // The before event comes while the old scene still stands. The old objects are then torn down
  // one after another, and only after that do the new ones wake. Kept and Loose have no Probe and
  // leave no entries.
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "before First>Second", "stage.OnDisable", "stage.OnDestroy",
                          "prop.OnDisable", "prop.OnDestroy", "crowd.OnDisable", "crowd.OnDestroy",
                          "second.Awake", "second.OnEnable", "loaded Second"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"second.Start"}));

  // The new scene's references and placed templates came through the resource loader.
  Ref<GameObject> manager = GameObject::Find("Manager");
  ASSERT_TRUE(manager);
  const Keeper& k = *manager->GetComponent<Keeper>();
  EXPECT_EQ(k.gauge->spokes, 3);
  // Comparing addresses shows that the gauge belongs to the placed Lamp and not to a second
  // instance of the template.
  EXPECT_EQ(&k.gauge->gameObject(), GameObject::Find("Lamp").get());
  EXPECT_EQ(k.skin.As<TextAsset>()->text(), "Open");
  EXPECT_EQ(World::LiveScenes().size(), 2u);  // the kept objects' scene and Second
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SceneManagerTest, ScenesThatCannotLoadChangeNothing) {
  ASSERT_TRUE(SceneManager::LoadFirstScene());
  Step();
  Ref<GameObject> stage = GameObject::Find("Stage");
  Journal().clear();

  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  // The four entries have indices 0 to 3, so 4 is the first one past the end.
  EXPECT_FALSE(SceneManager::LoadScene(4));
  EXPECT_FALSE(SceneManager::LoadScene(-1));
  EXPECT_EQ(Log::Count("not in the build list"), 1);
  EXPECT_EQ(Log::Count("no scene at build index"), 2);
  EXPECT_EQ(SceneManager::PendingScene(), "");

  Log::Clear();
  // True means only that the request was accepted, because the name is in the build list; the
  // content can still fail when the frame ends.
  EXPECT_TRUE(SceneManager::LoadScene("Broken"));
  Step();
  ASSERT_EQ(Log::Lines().size(), 1u);
  // The message must lead to the exact spot: file, object and field.
  EXPECT_NE(
      Log::Lines()[0].text.find("scenes/Broken.json, object \"X\", field \"components[0].type\""),
      std::string::npos);

  // Cleared so that the line count below covers Missing alone.
  Log::Clear();
  EXPECT_TRUE(SceneManager::LoadScene("Missing"));
  Step();
  EXPECT_EQ(Log::Count("cannot read scenes/Missing.json"), 1);
  EXPECT_EQ(Log::Lines().size(), 1u);

  EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
  EXPECT_TRUE(stage);
  EXPECT_TRUE(stage->live());
  EXPECT_TRUE(Events().empty());  // no before-change, no loaded event, no destroys
  // A partly built scene left behind by a failed load would raise this count.
  EXPECT_EQ(World::LiveScenes().size(), 2u);
}

TEST_F(SceneManagerTest, ListenersCanBeRemovedEvenFromInsideACall) {
  int calls = 0;
  int id = 0;
  // id is captured by reference because it gets its value only after this call returns; a copy
  // would still hold 0. The listener removes itself during the first load, so the second load must
  // not reach it.
  id = SceneManager::AddSceneLoadedListener([&](Scene&) {
    ++calls;
    SceneManager::RemoveSceneLoadedListener(id);
  });
  ASSERT_TRUE(SceneManager::LoadFirstScene());
  SceneManager::LoadScene("Second");
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneManagerTest, BadBuildListEntriesAreReportedAndLeftOut) {
  // Only "Good" is a plain scene name. The two entries with a slash and the number are each
  // reported, which makes three errors.
  Write("scenes/build.json", R"({"scenes": ["Good", "../Bad", 3, "a/b"]})");
  // The list is read afresh after a reset, and the assets directory has to be set again before
  // that reading.
  Runtime::Reset();
  Resources::SetAssetsDirectory(dir);
  Log::Clear();
  EXPECT_EQ(SceneManager::BuildList(), std::vector<std::string>{"Good"});
  EXPECT_EQ(Log::Count("content error in scenes/build.json"), 3);
  // The JSON is cut off, so the whole list is empty and not just one entry.
  Write("scenes/build.json", R"({"scenes": )");
  Runtime::Reset();
  Resources::SetAssetsDirectory(dir);
  Log::Clear();
  EXPECT_TRUE(SceneManager::BuildList().empty());
  EXPECT_FALSE(SceneManager::LoadFirstScene());
  EXPECT_EQ(Log::Lines().size(), 2u);  // the bad file, then the empty list
}

// Writes no content of its own, so the build list comes from the assets that EngineTest runs with.
class ShippedScenesTest : public testing_support::EngineTest {};

// Order matters as well as content, since build indices follow it: MainGarage is 0 and CarShop is
// 6. A change to the shipped list has to be repeated here.
TEST_F(ShippedScenesTest, TheGarageIsTheFirstSceneOfTheBuildList) {
  // Loading the garage itself needs the game's components: the garage scenarios do that.
  EXPECT_EQ(SceneManager::BuildList(),
            (std::vector<std::string>{"MainGarage", "SceneLoader", "Freeroam", "LapRace", "Harbour",
                                      "TuningShop", "CarShop"}));
}

}  // namespace
