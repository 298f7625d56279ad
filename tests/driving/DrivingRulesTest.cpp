// The city's small rules: starter paths, far clip by graphics level, the bounded distinct pick of
// free-money points, the widget size, statistics saved twice, the height-map mesh and the props.
#include <gtest/gtest.h>

#include <set>

#include "challenges/ChallengeKind.h"
#include "core/LodObject.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/DrivingComponents.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/Props.h"
#include "platform/audio/AudioSource.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Widget.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

class DrivingRulesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterPlatformComponents();
    RegisterDrivingComponents();
  }
};

// The numbers go into the path without padding, so 10 stays "10" and 0 stays "0". A folder named
// in another way would not be found.
TEST_F(DrivingRulesTest, StarterPathsJoinLevelKindAndNumber) {
  struct Case {
    int level;
    const char* kind;
    int i;
    const char* path;
  } cases[] = {{2, "TimeTrial", 3, "Events/EventStarters/2/TimeTrial/3"},
               {3, "JumpX", 2, "Events/EventStarters/3/JumpX/2"},
               {0, "SpeedCamera", 9, "Events/EventStarters/0/SpeedCamera/9"},
               {10, "StreetShow", 0, "Events/EventStarters/10/StreetShow/0"}};
  for (const Case& c : cases) EXPECT_EQ(GamePlayManager::StarterPath(c.level, c.kind, c.i), c.path);
  // The slots of all kinds are summed, so adding a kind or changing its slot count shows up here.
  int slots = 0;
  for (const ChallengeKind* kind : ChallengeKinds()) slots += kind->starterSlots();
  EXPECT_EQ(slots, 38);
}

// Small amounts go to multiples of 10 and larger ones to multiples of 100. 25 is 2.5 tens and goes
// to 2, giving 20; 35 is 3.5 and goes to 4, giving 40. In the same way 1050 gives 1000 and 1150
// gives 1200. An amount of 3 would round to 0 but is raised to 10, and 50000 is cut to ten times
// the bet.
TEST_F(DrivingRulesTest, RoundIntClampsToTheBetAndSendsHalvesToTheEvenMultiple) {
  const Ref<GamePlayManager> gpm = GameObject::Create("Gpm")->AddComponent<GamePlayManager>();
  // The cap depends on the saved event level, so the level has to be stored before roundInt is
  // called.
  Saved::Set(keys::CurrentEventLevel, 4);  // a bet of 1000: the cap is 10000
  struct Case {
    int cash, rounded;
  } cases[] = {{3, 10},      {25, 20},     {35, 40},     {44, 40},      {995, 1000},
               {1050, 1000}, {1150, 1200}, {1149, 1100}, {9999, 10000}, {50000, 10000}};
  for (const Case& c : cases) EXPECT_EQ(gpm->roundInt(c.cash), c.rounded) << c.cash;
}

TEST_F(DrivingRulesTest, FarClipFollowsTheGraphicsLevelAndOtherLevelsChangeNothing) {
  EXPECT_EQ(GamePlayManager::FarClipForLevel(0), 250);
  EXPECT_EQ(GamePlayManager::FarClipForLevel(1), 350);
  EXPECT_EQ(GamePlayManager::FarClipForLevel(2), 400);
  // 0 is not a distance here but the answer for a level outside 0 to 2, so a caller must test for
  // it before setting the camera.
  EXPECT_EQ(GamePlayManager::FarClipForLevel(3), 0);
  EXPECT_EQ(GamePlayManager::FarClipForLevel(-1), 0);
}

// Drawing until three different numbers are found would never finish with fewer than three points,
// so the result has to shrink to the count: 2 points give 2 picks, and 0 points give an empty
// list. Each count is run 20 times because a single random draw could miss a repeat by luck.
TEST_F(DrivingRulesTest, DistinctPickTakesAtMostThreeDifferentPointsAndAlwaysEnds) {
  for (int count : {0, 1, 2, 3, 4, 9}) {
    for (int run = 0; run < 20; ++run) {
      const std::vector<int> picked = GamePlayManager::PickDistinct(count, 3);
      ASSERT_EQ(int(picked.size()), std::min(count, 3)) << count;
      const std::set<int> distinct(picked.begin(), picked.end());
      EXPECT_EQ(distinct.size(), picked.size());
      // The picks are used as indices, so they must lie from 0 to count - 1.
      for (int k : picked) EXPECT_TRUE(k >= 0 && k < count);
    }
  }
}

TEST_F(DrivingRulesTest, WidgetSizeScalesEveryPivotByTheStoredFactor) {
  const Ref<MenuController> menu = GameObject::Create("Menu")->AddComponent<MenuController>();
  const Ref<GameObject> a = GameObject::Create("A"), b = GameObject::Create("B");
  // The empty entry between the two pivots must be skipped without stopping the loop, since B
  // after it is checked as well.
  menu->guiScalePivots = {a, nullptr, b};
  // The expected scale is 0.95 x (1 + 0.2 x stored): for -0.6 that is 0.95 x 0.88 = 0.836, and for
  // 0.4 it is 0.95 x 1.08 = 1.026. The row without a value must stay first, because later rows
  // leave theirs in the store. The last row returns to 0.95, so the scale is set afresh and not
  // multiplied onto the previous one.
  struct Case {
    std::optional<float> stored;
    float scale;
  } cases[] = {{std::nullopt, 0.95f}, {-0.6f, 0.8360f}, {0.4f, 1.026f}, {0, 0.95f}};
  for (const Case& c : cases) {
    if (c.stored) Saved::Set(keys::GuiSizeMultiplier, *c.stored);
    menu->SetGuiSizes();
    for (const Ref<GameObject>& pivot : {a, b}) {
      EXPECT_NEAR(pivot->transform().localScale().x, c.scale, 1e-4f);
      EXPECT_NEAR(pivot->transform().localScale().z, c.scale, 1e-4f);
    }
  }
}

// Each total is the value at the start of the session plus the distance driven since, 10 + 2 = 12.
// Adding to the stored total instead would give 14 after the second save.
TEST_F(DrivingRulesTest, StatisticsSavedTwiceStoreTheRunningTotalOnce) {
  // The per-car totals are stored under this id, so it must be set before saving.
  TheManager::currentCarID = "010";
  Saved::Set(keys::DriveKM, 10.0f);
  Saved::Set(keys::car::TotalDrift.For("010"), 1.5f);
  const Ref<MenuController> menu = GameObject::Create("Menu")->AddComponent<MenuController>();
  menu->startedDriveKM = Saved::Get(keys::DriveKM);
  // Nothing is stored for this total, so the expected 4 + 2 = 6 proves that the base is this field
  // and not the saved value.
  menu->startedCarDriveKM = 4;
  menu->startedDriftKM = Saved::Get(keys::car::TotalDrift.For("010"));
  menu->driveKM = 2;
  menu->driftKM = 0.25f;
  menu->SaveCurrentValues();
  menu->SaveCurrentValues();
  EXPECT_FLOAT_EQ(Saved::Get(keys::DriveKM), 12);
  EXPECT_FLOAT_EQ(Saved::Get(keys::car::TotalDrive.For("010")), 6);
  EXPECT_FLOAT_EQ(Saved::Get(keys::car::TotalDrift.For("010")), 1.75f);
  EXPECT_FLOAT_EQ(Saved::Get(keys::car::TotalJump.For("010")), 0);
}

// Only the stored value 1 means manual. Code should compare with 1 and not test for nonzero, or
// the 2 stored at the end would count as manual.
TEST_F(DrivingRulesTest, GearModeButtonsStoreAndAnyOtherStoredValueMeansAutomatic) {
  const Ref<MenuController> menu = GameObject::Create("Menu")->AddComponent<MenuController>();
  menu->manualGearShiftingParent = GameObject::Create("ManualGears");
  menu->ManualShiftingButton();
  EXPECT_EQ(Saved::Get(keys::CurrentGearShiftingType), 1);
  // The on-screen gear controls follow the mode at once, not only at the next load.
  EXPECT_TRUE(menu->manualGearShiftingParent->activeSelf());
  menu->AutomaticShiftingButton();
  EXPECT_EQ(Saved::Get(keys::CurrentGearShiftingType), 0);
  EXPECT_FALSE(menu->manualGearShiftingParent->activeSelf());
  Saved::Set(keys::CurrentGearShiftingType, 2);
  EXPECT_NE(TheManager::currentGearShiftingType(), 1);
}

// A map of w x h pixels gives w x h vertices and 6 x (w - 1) x (h - 1) indices. 3 x 2 has two
// cells and so 12 indices; 1 x 3 has vertices but no cell, so its index list is empty.
TEST_F(DrivingRulesTest, HeightMapMeshHasAVertexPerPixelAndTwoTrianglesPerCell) {
  struct Case {
    int w, h, vertices, indices;
  } cases[] = {{2, 2, 4, 6}, {1, 3, 3, 0}, {3, 2, 6, 12}};
  for (const Case& c : cases) {
    const Ref<GameObject> terrain = GameObject::Create("Terrain");
    terrain->AddComponent<MeshFilter>();
    const Ref<MeshFromHeightMap> builder = terrain->AddComponent<MeshFromHeightMap>();
    builder->HeightMap = RuntimeAssets::Make<Texture2D>(c.w, c.h, Color(0.5f, 0, 0, 1));
    builder->Build();
    EXPECT_EQ(builder->VertCount, c.vertices);
    EXPECT_EQ(int(builder->thisMesh->triangles().size()), c.indices);
    EXPECT_NEAR(builder->verts[0].y, 15, 1e-4f) << "half red of a 30 m peak";
  }
  const Ref<MeshFromHeightMap> none =
      GameObject::Create("Empty")->AddComponent<MeshFromHeightMap>();
  // Without a height map Build returns early and leaves thisMesh empty, so code using the mesh has
  // to check it first.
  none->Build();
  EXPECT_FALSE(none->thisMesh);
  // The first triangles of a 2 x 2 map: v + W, v, v + W + 1, v, v + 1, v + W + 1.
  const Ref<MeshFromHeightMap> two = GameObject::Create("Two")->AddComponent<MeshFromHeightMap>();
  two->HeightMap = RuntimeAssets::Make<Texture2D>(2, 2);
  two->Build();
  // With v = 0 and W = 2 the pattern gives 2, 0, 3 and then 0, 1, 3. The order within a triangle
  // matters, because its winding decides which side is the front.
  EXPECT_EQ(two->tris, (std::vector<int>{2, 0, 3, 0, 1, 3}));
}

TEST_F(DrivingRulesTest, DistanceCullingHidesAtExactlyTheDistanceAndLodOfflineNeverChanges) {
  const Ref<GameObject> camera = GameObject::Create("Camera");
  TheManager::mainGamePlayCam = camera->AddComponent<Camera>();
  const Ref<GameObject> prop = GameObject::Create("Prop");
  const Ref<DistanceDisableObject> cull = prop->AddComponent<DistanceDisableObject>();
  // The hidden object is a separate one. The component sits on the prop, which stays active, so it
  // keeps running and can show the detail again.
  cull->objectToDisable = GameObject::Create("Detail");
  cull->distance = 10;
  for (auto [at, shown] : {std::pair{9.9f, true}, {10.0f, false}, {30.0f, false}, {0.0f, true}}) {
    prop->transform().set_position({at, 0, 0});
    Runtime::Step(0.02f);
    EXPECT_EQ(cull->objectToDisable->activeSelf(), shown) << at;
  }

  const Ref<GameObject> far = GameObject::Create("Far");
  far->AddComponent<MeshRenderer>();
  const Ref<LodObject> lod = far->AddComponent<LodObject>();
  lod->distance = 5;
  far->transform().set_position({500, 0, 0});
  Runtime::Step(0.02f);
  // The object is 500 away with a limit of 5, so distance alone would call for a change. Two
  // seconds of steps give a check that does not run on every frame time to act.
  for (int k = 0; k < 100; ++k) Runtime::Step(0.02f);
  EXPECT_TRUE(far->GetComponent<MeshRenderer>()->enabled()) << "offline nothing changes";
}

TEST_F(DrivingRulesTest, FaderReachesFullOpacityAfterItsDurationAndMusicSwitchesToTheLoop) {
  const Ref<GameObject> fade = GameObject::Create("Fade");
  const Ref<Widget> widget = fade->AddComponent<Widget>();
  const Ref<AlphaFaderClose> fader = fade->AddComponent<AlphaFaderClose>();
  fader->duration = 2;
  // 50 steps of 0.02 s are 1 s, half of the 2 s duration, so the alpha is about 0.5. One step is
  // worth 0.01, and the tolerance of 0.03 covers a start a few steps early or late.
  for (int k = 0; k < 50; ++k) Runtime::Step(0.02f);
  EXPECT_NEAR(widget->alpha(), 0.5f, 0.03f);
  for (int k = 0; k < 100; ++k) Runtime::Step(0.02f);
  // By now 3 s have passed, so the alpha must stop at 1 and not run on to 1.5.
  EXPECT_FLOAT_EQ(widget->alpha(), 1);

  const Ref<GameObject> music = GameObject::Create("Music");
  const Ref<AudioSource> source = music->AddComponent<AudioSource>();
  // Start-up playback is turned off so that the source waits for the MusicPlayer to hand it a
  // clip.
  source->playOnAwake = false;
  const Ref<MusicPlayer> player = music->AddComponent<MusicPlayer>();
  player->intro = RuntimeAssets::Make<AudioClip>("Intro", 10.0f);
  player->loop = RuntimeAssets::Make<AudioClip>("Loop", 30.0f);
  // The switch comes slightly before the intro's 10 s are over, so these steps end just short of
  // it and the next two cross it.
  for (int k = 0; k < 498; ++k) Runtime::Step(0.02f);  // 9.96 s
  EXPECT_EQ(source->clip, player->intro);
  Runtime::Step(0.02f);
  Runtime::Step(0.02f);  // 10.00 s: the loop took over at 9.98 s
  EXPECT_EQ(source->clip, player->loop);
  // Only the second clip is meant to repeat, so the source's loop flag has to be on once it has
  // taken over.
  EXPECT_TRUE(source->loop);
}

TEST_F(DrivingRulesTest, CollectedPickupsRemoveThemselvesAndOthersStay) {
  Saved::Set(keys::DiamondCollected("7"), 1);
  Saved::Set(keys::ItemCollected("MapPiece", "2"), 1);
  Saved::Set(keys::ItemCollected("MapPiece", "3"), 0);
  // The object is built detached so that its type and id are filled in before it joins the scene.
  // A pickup checking its saved key on entering would otherwise look it up with an empty id.
  auto item = [](const std::string& id) {
    auto tree = GameObject::NewDetached("Item" + id);
    const Ref<ItemProperties> p = tree->AddComponent<ItemProperties>();
    p->itemType = "MapPiece";
    p->itemID = id;
    // Ownership moves to the world here. The returned Ref does not keep the object alive and turns
    // false once it is destroyed, which is what the checks below rely on.
    return Ref<GameObject>(&World::Adopt(World::ActiveScene(), std::move(tree)));
  };
  auto diamond = [](const std::string& id) {
    auto tree = GameObject::NewDetached("Diamond" + id);
    tree->AddComponent<DiamondProperties>()->diamondID = id;
    return Ref<GameObject>(&World::Adopt(World::ActiveScene(), std::move(tree)));
  };
  const Ref<GameObject> collected = item("2"), zero = item("3"), missing = item("4");
  const Ref<GameObject> gem = diamond("7"), fresh = diamond("8");
  // One step is enough for the pickups to look up their keys and for the removed ones to be gone.
  Runtime::Step(0.02f);
  EXPECT_FALSE(collected);
  EXPECT_FALSE(gem);
  // A stored 0 means not collected, the same as a missing key, so testing merely whether the key
  // exists would wrongly remove this item.
  EXPECT_TRUE(zero);
  EXPECT_TRUE(missing);
  EXPECT_TRUE(fresh);
}

}  // namespace
}  // namespace game::tests
