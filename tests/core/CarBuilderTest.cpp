// The player car builder: a stored record becomes a registered, dressed, tuned car; the garage
// model; the faults of a damaged or foreign store.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/CarKeeper.h"
#include "core/CarPartPaths.h"
#include "core/FrontLens.h"
#include "core/LayerEditor.h"
#include "core/MeshShadowEditor.h"
#include "core/PartKeeperSimple.h"
#include "core/PlayerDriver.h"
#include "core/RearLensFlare.h"
#include "core/StockCarProperties.h"
#include "driving/CarCollision.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "tests/core/CarBuildFixture.h"
#include "tests/core/CarIDs.h"

namespace game::tests {
namespace {

using CarBuilderTest = CarBuildFixture;

// Covers the state a finished build leaves in the hub. The record is bought first, because the
// builder takes the car to build from the store.
TEST_F(CarBuilderTest, BuildsAndRegistersTheStoredCar) {
  BuildBought("050");
  // An ASSERT ends the test here, since the lines below dereference carObject; the EXPECTs let the
  // remaining checks run after a failure.
  ASSERT_TRUE(TheManager::carObject);
  EXPECT_EQ(TheManager::currentCarID, "050");
  EXPECT_EQ(TheManager::currentCarLevel, CarTemplates::Stock("050")->requiredLevel);
  ASSERT_TRUE(TheManager::vehicleController);
  // Comparing addresses shows that the controller sits on the car's root object itself and not on
  // a child or a second copy.
  EXPECT_EQ(&TheManager::vehicleController->gameObject(), TheManager::carObject.get());
  EXPECT_TRUE(TheManager::carCollision);
  EXPECT_TRUE(TheManager::carKeeper);
  // A kinematic body ignores forces, so the car could not be driven by its wheels.
  EXPECT_FALSE(TheManager::carObject->GetComponent<RigidBody>()->isKinematic);
  ASSERT_TRUE(TheManager::vehicleCamera);
  // The camera is aimed at the child named "c", not at the car's root, so a template without that
  // child leaves the camera with nothing to follow.
  EXPECT_EQ(TheManager::vehicleCamera->playerCar, TheManager::carObject->transform().Find("c"));
  EXPECT_EQ(TheManager::carStartTransform, Ref<Transform>(start->transform()));

  // Of the five lamp groups the tail lights alone are lit after a build; brake, reverse, indicator
  // and head lights start off.
  EXPECT_TRUE(TheManager::backLensFlares->activeSelf());
  for (const Ref<GameObject>& off : {TheManager::brakeLensFlares, TheManager::reverseLensFlares,
                                     TheManager::indicatorLensFlares, TheManager::headLensFlares})
    EXPECT_FALSE(off->activeSelf());

  // Mounts, off-road effects and the skid material.
  for (const Ref<Transform>& mount :
       {TheManager::carKeeper->hoodCameraTransform, TheManager::carKeeper->insideCameraTransform}) {
    // The mounts must be active as well as jointed, because an inactive object takes no part in
    // the physics that holds it to the car.
    EXPECT_TRUE(mount->gameObject().activeSelf());
    EXPECT_TRUE(mount->GetComponent<FixedJoint>()->autoConfigureConnectedAnchor);
  }
  ASSERT_TRUE(TheManager::offroadAudioSource);
  EXPECT_FALSE(TheManager::offroadAudioSource->gameObject().activeSelf());
  // The controller and the hub must share one sound object. With a second copy, switching the
  // controller's object on would leave the hub's source silent.
  EXPECT_EQ(Controller().effects.offroadSound,
            Ref<GameObject>(TheManager::offroadAudioSource->gameObject()));
  ASSERT_TRUE(Controller().effects.offroadParticles);
  EXPECT_FLOAT_EQ(Controller().effects.offroadParticles->transform().localPosition().x, 0);
  ASSERT_TRUE(TheManager::skidMat);
  // The controller is given the resource path of the skid material as a string, while the hub
  // holds the loaded material, so the two are checked separately.
  EXPECT_EQ(Controller().effects.skidMaterial, "Misc/SkidMat");

  // Lens pivots under the part mount.
  ASSERT_TRUE(TheManager::carKeeper->headLensPivot);
  EXPECT_EQ(TheManager::carKeeper->headLensPivot->parent(),
            Ref<Transform>(TheManager::currentPartsPosition->transform()));
  // The pivots share a height of 1 and lie 4.5 in front of and 4.5 behind the part mount, whose
  // local space these positions are in.
  EXPECT_EQ(TheManager::carKeeper->headLensPivot->localPosition(), Vector3(0, 1, 4.5f));
  EXPECT_EQ(TheManager::carKeeper->rearLensPivot->localPosition(), Vector3(0, 1, -4.5f));
  // These pivots are static members, so they outlive a car. A build has to set them again, or they
  // would still refer to the car before.
  EXPECT_EQ(FrontLens::pivot, TheManager::carKeeper->headLensPivot);
  EXPECT_EQ(RearLensFlare::pivot, TheManager::carKeeper->rearLensPivot);
}

TEST_F(CarBuilderTest, MountsWheelsCalipersNeedlesFlamesAndHeadLight) {
  BuildBought("210");  // three brake lamps
  const auto& anchors = TheManager::currentWheelPositions;
  // The loop below indexes the anchors, rims, tires, calipers and wheels with the same i, so the
  // four lists must agree in order: even indices are on the left, odd ones on the right.
  ASSERT_EQ(anchors.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(TheManager::rims[i]);
    ASSERT_TRUE(TheManager::tires[i]);
    EXPECT_EQ(TheManager::rims[i]->transform().parent(), Ref<Transform>(anchors[i]->transform()));
    // Right-hand wheels are turned 180 degrees about the vertical axis.
    const Quaternion expected = i % 2 == 1 ? Quaternion::Euler(0, 180, 0) : Quaternion::identity;
    // The angle between the rotations is compared, not the components, because a quaternion and
    // its negative describe the same rotation. The tolerance is 0.05 degrees.
    EXPECT_NEAR(Quaternion::Angle(TheManager::rims[i]->transform().localRotation(), expected), 0,
                0.05f);
    EXPECT_NEAR(Quaternion::Angle(TheManager::tires[i]->transform().localRotation(), expected), 0,
                0.05f);
    const float s = TheManager::CurrentRimSize(TheManager::currentTireSizeID);
    // The size scales y and z, which changes the rim's diameter and keeps its width along x. With
    // size "060" the rim becomes (1, 0.8, 0.8). The tire stays at one, since each tire size is a
    // model of its own.
    EXPECT_EQ(TheManager::rims[i]->transform().localScale(), Vector3(1, s, s));
    EXPECT_EQ(TheManager::tires[i]->transform().localScale(), Vector3::one);
    // The caliper is the rim's second child, handed to the wheel; the right-hand ones mirrored.
    ASSERT_TRUE(TheManager::calipers[i]);
    VehicleWheel* wheel = Controller().wheels()[i];
    // The wheel keeps both a reference and a flag for its caliper, and the build has to set the
    // two together.
    EXPECT_EQ(wheel->caliper, Ref<Transform>(TheManager::calipers[i]->transform()));
    EXPECT_TRUE(wheel->hasCaliper);
    EXPECT_EQ(wheel->leftSide, i % 2 == 0);
    // A negative x scale does the mirroring: wheel 1 expects -1 and wheel 2 expects 1.
    EXPECT_FLOAT_EQ(TheManager::calipers[i]->transform().localScale().x, i % 2 == 1 ? -1.0f : 1.0f);
    EXPECT_FLOAT_EQ(wheel->collider->suspensionSpring.damper, 3000);
  }
  EXPECT_TRUE(Controller().effects.speedNeedle);
  EXPECT_TRUE(Controller().effects.rpmNeedle);

  ASSERT_TRUE(TheManager::nosLightEffectParent);
  // The flames are mounted on the chassis but start switched off, and the controller's nitro
  // effect must be this same parent object, as checked below.
  EXPECT_FALSE(TheManager::nosLightEffectParent->activeSelf());
  EXPECT_EQ(TheManager::nosLightEffectParent->transform().parent(),
            Ref<Transform>(Controller().chassis->transform()));
  EXPECT_EQ(TheManager::nosLights.size(), 3u);
  for (const Ref<ParticleSystem>& flame : TheManager::nosLights) EXPECT_TRUE(flame);
  EXPECT_EQ(Controller().effects.nitroEffect, TheManager::nosLightEffectParent);

  ASSERT_TRUE(TheManager::headLightsParent);
  EXPECT_EQ(TheManager::headLightsParent->name(), "HeadLight");
  EXPECT_FLOAT_EQ(TheManager::headLightsParent->transform().localPosition().x, 0);
  EXPECT_TRUE(TheManager::headLight);
  ASSERT_TRUE(TheManager::cinematicCameraPositionsParent);
  EXPECT_EQ(TheManager::cinematicCameraPositionsParent->transform().parent(),
            Ref<Transform>(TheManager::currentPartsPosition->transform()));

  // Everything mounted on the part mount is on the car-parts layer.
  for (const auto& mounted :
       {TheManager::rims, TheManager::tires, TheManager::currentWheelPositions})
    for (const Ref<GameObject>& part : mounted) EXPECT_EQ(part->layer(), 9) << part->name();
  // A caliper hangs under its rim and is in none of the three lists above, so this shows that the
  // layer also reaches objects deeper than the anchors' direct children.
  EXPECT_EQ(TheManager::calipers[0]->layer(), 9);
  EXPECT_TRUE(TheManager::carInstantiated);
}

// The three cases fall below, above and inside the accepted range: 0 is raised to 0.06, 0.7 is
// lowered to 0.5, and 0.25 passes unchanged.
TEST_F(CarBuilderTest, StoredSuspensionHeightIsClampedAndCameraFollowsTheMultiplier) {
  struct Case {
    float stored, built;
  } cases[] = {{0, 0.06f}, {0.7f, 0.5f}, {0.25f, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // A new engine and a new SetUp per case remove the previous car and its record. SetUp also has
    // to run again because the ground and start point belong to the old scene.
    Runtime::Reset();
    SetUp();
    BuyCar("040");
    // Written after the purchase, so that the purchase record cannot replace it, and before the
    // build, which reads it.
    Saved::Set(keys::car::CurrentSuspensionHeightValue.For("040"), c.stored);
    TheManager::CreateCarForGamePlay(start->transform());
    for (VehicleWheel* w : Controller().wheels())
      EXPECT_FLOAT_EQ(w->collider->suspensionDistance, c.built);
  }
  // These checks use the car of the last case. With the multiplier of 1 that SetUp stores, the
  // stock distance is scaled by 1.195 and the camera template's height by 1.006; a stock distance
  // of 5 would give 5.975.
  const float base = CarTemplates::Stock("040")->stockCarViewDistance;
  const float templateHeight = Resources::Load<FollowCamera>("Vehicle/FollowCamera")->height;
  EXPECT_NEAR(TheManager::vehicleCamera->distance, base * 1.195f, 1e-4f);
  EXPECT_NEAR(TheManager::vehicleCamera->height, templateHeight * 1.006f, 1e-4f);
}

TEST_F(CarBuilderTest, CameraDistanceWithoutAStoredMultiplierUsesTheFirstRunValue) {
  // SetUp has stored a multiplier of 1, so the key must be removed to reach the missing case.
  // Expecting the same factor of 1.195 shows that a missing key counts as 1 and not as 0.
  Saved::Delete(keys::CarViewDistanceMultiplier);
  BuildBought("010");
  EXPECT_NEAR(TheManager::vehicleCamera->distance,
              CarTemplates::Stock("010")->stockCarViewDistance * 1.195f, 1e-4f);
}

TEST_F(CarBuilderTest, UnderglowReplacesTheShadowProjector) {
  BuyCar("080");
  Saved::Set(keys::car::CarLedEnabled.For("080"), 1);
  Saved::Set(keys::car::CurrentCarLedColor.For("080"), Color(0, 1, 0, 1));
  // The size is read from the template, because the built car's own shadow projector is replaced
  // during the build.
  const float shadowSize = Resources::Load<CarKeeper>("CarPrefabs/080_Car")
                               ->shadowProjector->GetComponent<Projector>()
                               ->orthographicSize;
  TheManager::CreateCarForGamePlay(start->transform());
  const Ref<GameObject> led = TheManager::carKeeper->ledProjector;
  ASSERT_TRUE(led);
  const auto projector = led->GetComponent<Projector>();
  // The projector draws with the hub's shared material itself, so colouring carLedMat is enough to
  // colour the glow.
  EXPECT_EQ(projector->material, TheManager::carLedMat);
  // The glow reaches 15 percent beyond the shadow: a shadow size of 2 would give 2.3.
  EXPECT_NEAR(projector->orthographicSize, shadowSize * 1.15f, 1e-4f);
  EXPECT_EQ(TheManager::carLedMat->color(), Color(0, 1, 0, 1));
  // Destroyed objects go away during a step, so the shadow reference is tested after one. The LED
  // is tested again to show that it survives the removal of the object it was cloned from.
  Runtime::Step(0.02f);
  EXPECT_FALSE(TheManager::carKeeper->shadowProjector) << "the shadow it was cloned from is gone";
  EXPECT_TRUE(TheManager::carKeeper->ledProjector);
}

TEST_F(CarBuilderTest, WithoutUnderglowTheShadowStaysAndNoLedExists) {
  // The same car as in the underglow test, but without the enabled flag. The step is needed here
  // too, as a removal requested by the build would not show before it.
  BuildBought("080");
  Runtime::Step(0.02f);
  EXPECT_TRUE(TheManager::carKeeper->shadowProjector);
  EXPECT_FALSE(TheManager::carKeeper->ledProjector);
}

TEST_F(CarBuilderTest, GarageKeepsItsCarWhenNotAskedForTheStoredOne) {
  Saved::Set(keys::CurrentCarID, std::string("010"));
  TheManager::currentCarID = "095";
  // The rim is stored under "095" alone, so reading "060" back proves that the part ids came from
  // the hub's car and not from the stored "010".
  Saved::Set(keys::car::CurrentRimID.For("095"), std::string("060"));
  TheManager::GetCurrentCarValues(false);
  EXPECT_EQ(TheManager::currentCarID, "095");
  EXPECT_EQ(TheManager::currentCarLevel, CarTemplates::Stock("095")->requiredLevel);
  EXPECT_EQ(TheManager::currentRimID, "060");
  // With true the stored id replaces the hub's, and the car the garage was showing is dropped.
  TheManager::GetCurrentCarValues(true);
  EXPECT_EQ(TheManager::currentCarID, "010");
}

TEST_F(CarBuilderTest, BrakeLightMaterialFollowsTheStoredCurrentCar) {
  Saved::Set(keys::CurrentCarID, std::string("090"));
  TheManager::currentCarID = "050";  // the garage shows another car
  // GetMaterials picks the brake-light material by the id in the store, "090", even while the
  // hub's currentCarID is "050". Code that shows another car must not expect this material to
  // follow it.
  TheManager::GetMaterials();
  ASSERT_TRUE(TheManager::brakeLightMat);
  EXPECT_EQ(TheManager::brakeLightMat->resourcePath(), "BrakeLightMaterials/090");
  // The argument is not the intensity itself: the default emission constant ends up as 1, while an
  // argument of 1 ends up as 2.
  TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
  EXPECT_FLOAT_EQ(TheManager::brakeLightMat->GetFloat("_Intensity"), 1);
  TheManager::SetBrakeMaterial(1);
  EXPECT_FLOAT_EQ(TheManager::brakeLightMat->GetFloat("_Intensity"), 2);
}

TEST_F(CarBuilderTest, UnknownStoredCarBuildsTheFirstCarWithOneLineEach) {
  Saved::Set(keys::CurrentCarID, std::string("999"));
  TheManager::CreateCarForGamePlay(start->transform());
  ASSERT_TRUE(TheManager::carObject);
  // The fallback affects what is built and nothing else. Hub and store both stay at "999", and the
  // template's own carID reveals that the first car was used.
  EXPECT_EQ(TheManager::currentCarID, "999") << "the hub keeps the id as stored";
  EXPECT_EQ(TheManager::carObject->GetComponent<StockCarProperties>()->carID, "010");
  // An exact count catches a warning that is repeated because several build steps look up the same
  // unknown id.
  EXPECT_EQ(Log::Count("No car template for car id \"999\""), 1);
  EXPECT_EQ(Log::Count("No brake-light material for car id \"999\""), 1);
  EXPECT_EQ(TheManager::brakeLightMat->resourcePath(), "BrakeLightMaterials/010");
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "999") << "the store is left as it was";
}

TEST_F(CarBuilderTest, UnknownOrEmptyPartIdsFallBackToStockPartsWithOneLineEach) {
  struct Case {
    const char *rim, *tireType, *tireSize, *vinylType, *vinyl;
    // Null means that the tire is expected to fall back to the stock size. The third case sets it,
    // because "Standard" and "050" name an existing tire and only the rim and vinyl are bad.
    const char* usedTireSize;
  } cases[] = {
      {"zzz", "Racing", "099", "Colorful", "777", nullptr},  // unknown everything
      {"", "", "", "", "", nullptr},                         // a record never written
      {"../CarPrefabs/010_Car", "Standard", "050", "Plain", "..",
       "050"},  // paths out of their folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rim);
    // The log counts below hold for a single case, so each one has to begin with a new engine and
    // store.
    Runtime::Reset();
    SetUp();
    BuyCar("040");
    const Ref<StockCarProperties> stock = CarTemplates::Stock("040");
    using namespace keys::car;
    // The bad ids overwrite the record after the purchase, which otherwise leaves the car with
    // usable parts.
    Saved::Set(CurrentRimID.For("040"), std::string(c.rim));
    Saved::Set(CurrentTireType.For("040"), std::string(c.tireType));
    Saved::Set(CurrentTireSizeID.For("040"), std::string(c.tireSize));
    Saved::Set(CurrentVinylType.For("040"), std::string(c.vinylType));
    Saved::Set(CurrentVinylName.For("040"), std::string(c.vinyl));
    TheManager::CreateCarForGamePlay(start->transform());
    ASSERT_TRUE(TheManager::carObject);
    // The hub keeps the stored ids; only what is built falls back to stock parts.
    EXPECT_EQ(TheManager::currentRimID, c.rim);
    EXPECT_EQ(TheManager::currentTireType, c.tireType);
    EXPECT_EQ(TheManager::currentTireSizeID, c.tireSize);
    EXPECT_EQ(TheManager::currentVinylType, c.vinylType);
    EXPECT_EQ(TheManager::currentVinylID, c.vinyl);
    // The first two cases use the stock size, the third its own "050". The expected tire type is
    // "Standard" in the three cases, also where "Racing" was stored.
    const std::string tireSize = c.usedTireSize ? c.usedTireSize : stock->stockTireSizeID;
    const Ref<GameObject> stockRim =
        Resources::Load<GameObject>(CarPartPaths::Rim(stock->stockRimID));
    const Ref<GameObject> usedTire =
        Resources::Load<GameObject>(CarPartPaths::Tire("Standard", tireSize));
    ASSERT_TRUE(stockRim && usedTire);
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(TheManager::rims[i]);
      ASSERT_TRUE(TheManager::tires[i]);
      // An instantiated copy is named after its template with "(Clone)" added, so the name tells
      // which template was used.
      EXPECT_EQ(TheManager::rims[i]->name(), stockRim->name() + "(Clone)");
      EXPECT_EQ(TheManager::tires[i]->name(), usedTire->name() + "(Clone)");
    }
    // Four wheels are fitted from one bad rim id, yet one line is logged: the fallback is settled
    // once per part, not once per wheel.
    EXPECT_EQ(Log::Count("no rim"), 1);
    EXPECT_EQ(Log::Count("no tyre"), c.usedTireSize ? 0 : 1);
    EXPECT_EQ(Log::Count("no vinyl"), 1);
    EXPECT_EQ(TheManager::carMainMaterial->GetTexture("_OverlayMainTex"),
              Resources::Load<Texture>("Vinyls/Plain/000"));
  }
}

TEST_F(CarBuilderTest, GarageModelGetsShadowWheelsAndShadowSettingsOnce) {
  BuyCar("100");
  Ref<GameObject> spot = GameObject::Create("ShowroomSpot");
  spot->transform().set_position({3, 0, 0});
  TheManager::CreateCarForMenu(spot->transform(), true);
  ASSERT_TRUE(TheManager::carPartsSimple);
  // The spot lies away from the origin, so a model left at its default position would fail here.
  EXPECT_EQ(TheManager::carPartsSimple->transform().position(), Vector3(3, 0, 0));
  EXPECT_FALSE(TheManager::carPartsSimple->GetComponent<RigidBody>()->isKinematic);
  EXPECT_EQ(TheManager::currentPartKeeperSimple,
            TheManager::carPartsSimple->GetComponent<PartKeeperSimple>());
  EXPECT_TRUE(Log::Contains("InstantiateCarPartsSimple"));
  EXPECT_TRUE(TheManager::carPartsSimple->transform().Find("100(Clone)")) << "the ground shadow";
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(TheManager::rims[i]);
  const auto body =
      TheManager::carPartsSimple->transform().Find("Body")->GetComponent<MeshRenderer>();
  // The shadow settings are already on the body before the step, while the component that edits
  // them is gone after it, so they are applied a single time.
  EXPECT_FALSE(body->receiveShadows);
  Runtime::Step(0.02f);
  EXPECT_FALSE(TheManager::carPartsSimple->GetComponent<MeshShadowEditor>());
}

TEST_F(CarBuilderTest, SpawningRimsTwiceLeavesOneSet) {
  BuyCar("010");
  Ref<GameObject> spot = GameObject::Create("OfferSpot");
  // The menu car already gets its own wheels here, so the two calls below ask for a second and a
  // third set on the same anchors.
  TheManager::CreateCarForMenu(spot->transform(), true);
  PartKeeperSimple& keeper = *TheManager::currentPartKeeperSimple;
  TheManager::SpawnRimsAndTires(keeper, "030", "020");
  TheManager::SpawnRimsAndTires(keeper, "070", "060");
  // The first pass checks right after spawning, the second after a step. Old wheels must therefore
  // leave their anchor at once; waiting for their delayed destruction would give more than two
  // children in the first pass.
  for (int step = 0; step < 2; ++step) {
    for (int i = 0; i < 4; ++i) {
      Transform& anchor = keeper.wheelPositions[i]->transform();
      ASSERT_EQ(anchor.childCount(), 2) << "one rim and one tyre";
      EXPECT_EQ(anchor.GetChild(0)->gameObject().name(), "Rim070(Clone)");
      // The scale belongs to the last tire size asked for: "060" gives 0.8, where "020" would have
      // given 1.17.
      EXPECT_EQ(anchor.GetChild(0)->localScale(), Vector3(1, 0.8f, 0.8f));
      // World rotation (0, 0, 0) on the left, (0, 180, 0) on the right, whatever the anchor.
      const Quaternion expected = i % 2 == 1 ? Quaternion::Euler(0, 180, 0) : Quaternion::identity;
      EXPECT_NEAR(Quaternion::Angle(anchor.GetChild(0)->rotation(), expected), 0, 0.05f);
    }
    Runtime::Step(0.02f);
  }
}

TEST_F(CarBuilderTest, PaintFromThePurchaseRecord) {
  BuyCar("050");
  // The order matters: the materials must be loaded before they can be painted, and the record
  // must be read into the hub before SetPartColors uses its values.
  TheManager::GetMaterials();
  TheManager::GetCurrentCarValues(true);
  // A marker value that painting would not produce, so that finding it unchanged below proves the
  // caliper's reflection gloss was not written.
  TheManager::caliperMat->SetFloat("_ReflectionGlossiness", 0.123f);
  TheManager::SetPartColors();
  const Ref<StockCarProperties> stock = CarTemplates::Stock("050");
  for (const Ref<Material>& m : {TheManager::carMainMaterial, TheManager::hoodMat,
                                 TheManager::roofMat, TheManager::spoilerMat}) {
    EXPECT_NEAR(m->GetFloat("_Glossiness"), 0.8924f, 1e-5f);
    EXPECT_NEAR(m->GetFloat("_ReflectionGlossiness"), 0.97f, 1e-6f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Metallic"), 0);
    EXPECT_EQ(m->color(), stock->stockColor);
  }
  EXPECT_NEAR(TheManager::caliperMat->GetFloat("_Glossiness"), 0.8924f, 1e-5f);
  EXPECT_FLOAT_EQ(TheManager::caliperMat->GetFloat("_ReflectionGlossiness"), 0.123f)
      << "the caliper gets no reflection gloss";
  EXPECT_EQ(TheManager::caliperMat->color(), stock->stockCaliperColor);
  EXPECT_EQ(TheManager::carMainMaterial->GetColor("_OverlayColor"), Color::white);
  // The rim takes its gloss and metallic values from the car's stock data, unlike the body parts,
  // which share fixed values.
  EXPECT_FLOAT_EQ(TheManager::rimMat->GetFloat("_Glossiness"), stock->stockRimSoftness);
  EXPECT_FLOAT_EQ(TheManager::rimMat->GetFloat("_Metallic"), stock->stockRimMetallic);
  EXPECT_EQ(TheManager::windowMat->color(), stock->stockWindowColor);
  EXPECT_EQ(TheManager::sideBackWindowMat->color(), stock->stockWindowColor);
}

// The bodies come from their models; the paint, vinyl, window and brake-light code sets the
// shared materials, so each painted part must draw one of them (and the right one).
TEST_F(CarBuilderTest, EveryBodyModelDrawsItsPartsInTheSharedMaterialsThePaintSets) {
  TheManager::GetMaterials();
  for (const char* id : kCarIDs) {
    SCOPED_TRACE(id);
    BuyCar(id);
    TheManager::GetCurrentCarValues(true);
    // Three clearly different colours, so that a body, hood or roof material swapped for another
    // shows up in the checks below.
    Saved::Set(keys::car::CurrentBodyColor.For(id), Color(0.1f, 0.6f, 0.2f, 1));
    Saved::Set(keys::car::CurrentHoodColor.For(id), Color(0.9f, 0.1f, 0.1f, 1));
    Saved::Set(keys::car::CurrentRoofColor.For(id), Color(0.1f, 0.1f, 0.9f, 1));
    Saved::Set(keys::car::CurrentVinylType.For(id), std::string("Colorful"));
    Saved::Set(keys::car::CurrentVinylName.For(id), std::string("003"));
    // The hub holds copies of the record, so the edits above reach SetPartColors only after this
    // second read.
    TheManager::GetCurrentCarValues(true);
    TheManager::SetPartColors();
    // Loaded by id, because the hub's brake material was chosen once, before the loop, and does
    // not change with the car under test.
    const Ref<Material> brake = Resources::Load<Material>(std::string("BrakeLightMaterials/") + id);
    // Both the driven car and the garage model are checked. Their body sits at a different place
    // in the tree: under "Chassis" in the first, directly under the root in the second.
    for (const char* templatePath : {"CarPrefabs/%s_Car", "CarPartsSimple/%s_PartsSimple"}) {
      char path[64];
      std::snprintf(path, sizeof path, templatePath, id);
      const Ref<GameObject> car = Resources::Load<GameObject>(path);
      ASSERT_TRUE(car) << path;
      const Ref<Transform> body = car->transform().Find(
          std::string(path).starts_with("CarPrefabs") ? "Chassis/Body" : "Body");
      ASSERT_TRUE(body) << path;
      // Returns a null material when the part or its renderer is missing, so the comparison below
      // fails for that part and the others are still checked.
      auto drawn = [&](const char* part) {
        const Ref<Transform> t = std::string(part).empty() ? body : body->Find(part);
        if (!t) return Ref<Material>();
        const Ref<MeshRenderer> r = t->GetComponent<MeshRenderer>();
        return r ? r->sharedMaterial() : Ref<Material>();
      };
      // These compare references and not colours: a copy of the material with equal values would
      // miss later painting and must fail.
      EXPECT_EQ(drawn(""), TheManager::carMainMaterial);
      EXPECT_EQ(drawn("Hood"), TheManager::hoodMat);
      EXPECT_EQ(drawn("Roof"), TheManager::roofMat);
      EXPECT_EQ(drawn("Spoiler"), TheManager::spoilerMat);
      EXPECT_EQ(drawn("Windows"), TheManager::windowMat);
      EXPECT_EQ(drawn("SideBackWindows"), TheManager::sideBackWindowMat);
      EXPECT_EQ(drawn("BrakeLightGlass"), brake);
    }
    // What the model draws is what the paint set: colour on each part, the vinyl over the body.
    EXPECT_EQ(TheManager::carMainMaterial->color(), Color(0.1f, 0.6f, 0.2f, 1));
    EXPECT_EQ(TheManager::hoodMat->color(), Color(0.9f, 0.1f, 0.1f, 1));
    EXPECT_EQ(TheManager::roofMat->color(), Color(0.1f, 0.1f, 0.9f, 1));
    EXPECT_EQ(TheManager::carMainMaterial->GetTexture("_OverlayMainTex"),
              Resources::Load<Texture>("Vinyls/Colorful/003"));
    // The vinyl covers the body material; the spoiler's material must not receive it.
    EXPECT_FALSE(TheManager::spoilerMat->GetTexture("_OverlayMainTex") ==
                 Resources::Load<Texture>("Vinyls/Colorful/003"));
  }
}

TEST_F(CarBuilderTest, CarWithoutRecordPaintsTransparentBlackAndLedKeepsLastColour) {
  TheManager::GetMaterials();
  // A colour that differs from the transparent black of a missing record, so the last check can
  // tell a kept colour from an overwritten one.
  TheManager::carLedMat->set_color(Color(1, 0, 1, 1));
  TheManager::currentCarID = "230";  // not owned: nothing stored
  // False keeps "230" as the current car; true would replace it with the stored id.
  TheManager::GetCurrentCarValues(false);
  TheManager::SetPartColors();
  EXPECT_EQ(TheManager::carMainMaterial->color(), Color(0, 0, 0, 0));
  EXPECT_EQ(TheManager::windowMat->color(), Color(0, 0, 0, 0));
  EXPECT_EQ(TheManager::carLedMat->color(), Color(1, 0, 1, 1));
}

TEST_F(CarBuilderTest, BrakeAndReverseGroupsFollowTheTravelDirection) {
  BuildBought("010");
  TheManager::SetActiveLensFlares(true);
  EXPECT_TRUE(TheManager::brakeLensFlares->activeSelf());
  EXPECT_FALSE(TheManager::reverseLensFlares->activeSelf());
  TheManager::SetActiveLensFlares(false);
  EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());

  // Held on the brake at a standstill the car selects reverse; braking then shows the reversing
  // lights.
  PlayerDriver::Current()->controls.brake = 1;
  // At most 200 steps of 0.02, which is 4 seconds of simulated time. The loop ends early once
  // reverse is selected, and the ASSERT after it separates that from running out of time.
  for (int i = 0; i < 200 && Controller().direction() != -1; ++i) Runtime::Step(0.02f);
  ASSERT_EQ(Controller().direction(), -1);
  // The brake group is lit by hand first, so the check below shows that the call switches it off
  // and does not merely leave it off.
  TheManager::brakeLensFlares->SetActive(true);
  TheManager::SetActiveLensFlares(true);
  EXPECT_TRUE(TheManager::reverseLensFlares->activeSelf());
  EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
}

// The scale falls from 1.21 to 0.75 as the size id rises from "010" to "070". An id outside that
// list gives 1, the same as "040", so an unknown size leaves the rim at its modelled size.
TEST_F(CarBuilderTest, RimScaleByTyreSize) {
  const std::pair<const char*, float> table[] = {{"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f},
                                                 {"040", 1},     {"050", 0.9f},  {"060", 0.8f},
                                                 {"070", 0.75f}, {"080", 1},     {"", 1}};
  for (const auto& [id, scale] : table)
    EXPECT_FLOAT_EQ(TheManager::CurrentRimSize(id), scale) << id;
}

}  // namespace
}  // namespace game::tests
