// The car content under assets/Resources: every car id the game can make current has a complete
// template, and the wheels, vinyls and materials the builders load are there.
#include <gtest/gtest.h>

#include <set>

#include "core/CarKeeper.h"
#include "core/CarPartPaths.h"
#include "core/LensFlaresArray.h"
#include "core/PartKeeperSimple.h"
#include "core/PartProperties.h"
#include "core/SpeedometerKeeper.h"
#include "core/StockCarProperties.h"
#include "driving/CarCollision.h"
#include "platform/render/Material.h"
#include "platform/render/Projector.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "tests/core/CarFixture.h"
#include "tests/core/CarIDs.h"

namespace game::tests {
namespace {

using CarContentTest = CarFixture;

// Checks the templates as loaded, without building a car, so a gap in the content is reported by
// car id here and not as a failed build.
TEST_F(CarContentTest, EveryCarTemplateCarriesWhatTheBuilderNeeds) {
  // A set drops equal values, so its size matches the number of cars at the end only if no two
  // share a torque.
  std::set<float> torques;
  for (const char* id : kCarIDs) {
    SCOPED_TRACE(id);
    const std::string car = std::string(id);
    const Ref<GameObject> root = Resources::Load<GameObject>("CarPrefabs/" + car + "_Car");
    ASSERT_TRUE(root);
    const auto stock = root->GetComponent<StockCarProperties>();
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->carID, car);
    torques.insert(stock->stockTorque);
    // Stock parts are what the builder falls back to for unknown ids, so a missing one would leave
    // it with nothing to mount.
    EXPECT_TRUE(Resources::Exists(CarPartPaths::Rim(stock->stockRimID)));
    EXPECT_TRUE(Resources::Exists(CarPartPaths::Tire("Standard", stock->stockTireSizeID)));
    EXPECT_EQ(stock->tiresFirst.size(), 4u);

    ASSERT_TRUE(root->GetComponent<RigidBody>());
    ASSERT_TRUE(root->GetComponent<CarCollision>());
    const auto vc = root->GetComponent<VehicleController>();
    ASSERT_TRUE(vc);
    for (VehicleWheel* w : vc->wheels()) {
      EXPECT_TRUE(w->collider);
      EXPECT_TRUE(w->model);
    }
    EXPECT_TRUE(vc->chassis);
    // The follow camera of the built car is aimed at this child.
    EXPECT_TRUE(root->transform().Find("c"));

    const auto keeper = root->GetComponent<CarKeeper>();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->enginePitch.size(), 21u);
    for (const Ref<Transform>& mount :
         {keeper->hoodCameraTransform, keeper->insideCameraTransform}) {
      // The build configures the joint on each of these mounts, so a mount without a FixedJoint is
      // incomplete.
      ASSERT_TRUE(mount);
      EXPECT_TRUE(mount->GetComponent<FixedJoint>());
    }
    ASSERT_TRUE(keeper->shadowProjector);
    const auto projector = keeper->shadowProjector->GetComponent<Projector>();
    ASSERT_TRUE(projector && projector->material);
    // Code that sets a material property by name depends on the shader having it, so its presence
    // is checked on the projector's material.
    EXPECT_TRUE(projector->material->HasProperty("_Alpha"));

    const auto parts = root->GetComponent<PartKeeperSimple>();
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->partsParentPosition);
    // The size is asserted because entries 0 and 3 are indexed next.
    ASSERT_EQ(parts->wheelPositions.size(), 4u);
    // Negative x is the car's left side. The order counts, since the builder turns the wheels at
    // odd indices by 180 degrees.
    EXPECT_LT(parts->wheelPositions[0]->transform().localPosition().x, 0) << "front left first";
    EXPECT_GT(parts->wheelPositions[3]->transform().localPosition().z, -10);

    const auto lights = root->GetComponent<LensFlaresArray>();
    ASSERT_TRUE(lights);
    for (const Ref<GameObject>& group :
         {lights->brakelights, lights->headlights, lights->reverselights, lights->indicators,
          lights->backlights}) {
      ASSERT_TRUE(group);
      // A group object without children would pass a null check but have no lamp to light.
      EXPECT_GT(group->transform().childCount(), 0);
    }
    ASSERT_TRUE(stock->speedometerObj);
    const auto speedo = stock->speedometerObj->GetComponent<SpeedometerKeeper>();
    ASSERT_TRUE(speedo);
    EXPECT_TRUE(speedo->speedArrow->GetChild(0));

    // The garage model, ground shadow and brake-light material are found by putting the car id
    // into a path, so a new car needs these three beside its driving template.
    EXPECT_TRUE(Resources::Load<GameObject>("CarPartsSimple/" + car + "_PartsSimple"));
    EXPECT_TRUE(Resources::Load<GameObject>("CarShadows/" + car));
    EXPECT_TRUE(Resources::Load<Material>("BrakeLightMaterials/" + car));
  }
  EXPECT_EQ(torques.size(), std::size(kCarIDs)) << "each model has its own performance";
}

TEST_F(CarContentTest, WheelsVinylsAndSharedMaterials) {
  const auto rims = Resources::LoadAll<GameObject>("Wheels/Rims");
  EXPECT_GE(rims.size(), 5u);
  for (const Ref<GameObject>& rim : rims) {
    // The caliper is found by position, as the rim's second child. Two children are asserted
    // before GetChild(1), and the name check guards the order.
    ASSERT_GE(rim->transform().childCount(), 2);
    EXPECT_EQ(rim->transform().GetChild(1)->gameObject().name(), "Caliper");
  }
  // The garage's rim menu sells a rim by the id and price of its part data, and shows a size by
  // the tyre's.
  for (const char* id : kCarIDs) {
    const auto stock =
        Resources::Load<StockCarProperties>("CarPrefabs/" + std::string(id) + "_Car");
    // Loading by component type gives the component on the rim's template, so a rim without part
    // data fails here although its model exists.
    const auto rim = Resources::Load<PartProperties>(CarPartPaths::Rim(stock->stockRimID));
    ASSERT_TRUE(rim) << id;
    EXPECT_EQ(rim->partNo, stock->stockRimID);
    EXPECT_GT(rim->price, 0);
  }
  // The seven sizes are the ids that have a place in the rim scale table; a size added there needs
  // a tire model here.
  for (const char* size : {"010", "020", "030", "040", "050", "060", "070"}) {
    EXPECT_TRUE(Resources::Load<GameObject>(CarPartPaths::Tire("Standard", size))) << size;
    const auto tire = Resources::Load<PartProperties>(CarPartPaths::Tire("Standard", size));
    EXPECT_TRUE(tire && tire->partNo == size) << size;
  }
  // This texture is what a car gets when its stored vinyl is unknown.
  EXPECT_TRUE(Resources::Load<Texture>("Vinyls/Plain/000"));
  for (const char* kind : {"Plain", "Colorful", "Camouflage"}) {
    const auto vinyls = Resources::LoadAll<Texture>(std::string("Vinyls/") + kind);
    // At least two, so that a kind offers something besides its plain entry "000", which must load
    // first.
    ASSERT_GE(vinyls.size(), 2u) << kind;
    EXPECT_EQ(vinyls[0]->name(), "000") << kind << ": the list starts with the plain car";
  }
  for (const char* name : {"carpaint_main", "carpaint_hood", "carpaint_roof", "carpaint_spoiler",
                           "caliper", "carpaint_windows", "carpaint_windows_sideback", "rim",
                           "tire_side", "disk", "diskDiffuse", "WheelsLOD", "carled"})
    EXPECT_TRUE(Resources::Load<Material>(std::string("CarMaterials/") + name)) << name;
  for (const char* path : {"Misc/OffroadSound", "Misc/NosLightEffect", "Misc/HeadLight",
                           "Misc/CinematicCameraPositions", "Misc/ExhaustPuff",
                           "Vehicle/FollowCamera", "Vehicle/OffroadWheelParticles"})
    EXPECT_TRUE(Resources::Load<GameObject>(path)) << path;
  // Checked apart from the paths above because it is a material and would not load as a
  // GameObject.
  EXPECT_TRUE(Resources::Load<Material>("Misc/SkidMat"));
}

}  // namespace
}  // namespace game::tests
