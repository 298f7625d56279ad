/*
 * Checks how component types are registered under a name, created from it and described. Set-up
 * registers the fixture types before each test, so the tests start from a registry that already
 * holds Gauge and Keeper. Creation and description both go by name, and the descriptions compared
 * here come from the Fields methods in the content fixtures, so reordering a field there changes
 * the expected lists.
 */
#include <gtest/gtest.h>

#include "platform/content/ComponentRegistry.h"
#include "tests/platform/content/ContentFixtures.h"
#include "tests/support/EngineTest.h"

using namespace platform;
using namespace content_fixtures;

namespace {

class ComponentRegistryTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterFixtureComponents();
  }
};

// Spells out by hand what it needs to claim another type's name. It is a different C++ type from
// the fixture Gauge, which is what makes its registration a conflict and not a repeat.
class OtherGauge : public Component {
 public:
  static constexpr const char* kTypeName = "Gauge";  // the name another type already holds
  const char* TypeName() const override { return kTypeName; }
  std::unique_ptr<Component> NewSame() const override { return std::make_unique<OtherGauge>(); }
};

TEST_F(ComponentRegistryTest, CreatesRegisteredTypesByName) {
  std::unique_ptr<Component> c = ComponentRegistry::Create("Gauge");
  ASSERT_TRUE(c);
  EXPECT_NE(dynamic_cast<Gauge*>(c.get()), nullptr);
  EXPECT_FALSE(ComponentRegistry::Create("Nothing"));
  EXPECT_TRUE(ComponentRegistry::Register<Gauge>());  // again: harmless
  auto names = ComponentRegistry::Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ComponentRegistryTest, ANameTakenByAnotherTypeIsRefused) {
  EXPECT_FALSE(ComponentRegistry::Register<OtherGauge>());
  EXPECT_EQ(Log::Count("already taken"), 1);
  // The first registration stays in force after the refusal. The temporary owner lives until the
  // end of the statement, so the cast pointer is still valid when compared.
  EXPECT_NE(dynamic_cast<Gauge*>(ComponentRegistry::Create("Gauge").get()), nullptr);
}

TEST_F(ComponentRegistryTest, DescribesFieldsFromTheFieldList) {
  // A record is listed itself and then member by member, and "[]" marks a list's element.
  std::vector<FieldInfo> fields = ComponentRegistry::Describe("Gauge");
  std::vector<std::string> seen;
  for (const FieldInfo& f : fields) seen.push_back(f.path + " " + f.kind);
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "driven bool", "spokes int", "radius float", "label text", "size Vector2",
                "offset Vector3", "tilt Quaternion", "paint Color", "side enum Side (Left, Right)",
                "limits record", "limits.min float", "limits.max float", "curve[] float",
                "stages[] record", "stages[].min float", "stages[].max float"}));
  std::vector<FieldInfo> keeper = ComponentRegistry::Describe("Keeper");
  // Index 1 is the second field Keeper visits, and the last one is skin.
  ASSERT_GE(keeper.size(), 2u);
  EXPECT_EQ(keeper[1].kind, "ref Gauge");
  EXPECT_EQ(keeper.back().kind, "asset Asset");
}

}  // namespace
