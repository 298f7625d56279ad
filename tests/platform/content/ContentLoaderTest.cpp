/*
 * Builds object trees from JSON text and checks both the trees and the errors. Text goes through
 * the fixture's Template helper or straight to the scene builder, and comes back as a result
 * holding either detached roots or one error with file, object, field and message. References
 * inside a file are paths, while assets and placed templates are asked of the resolver, whose
 * callbacks a test fills in before building. The table of bad content runs through one
 * parameterised test that also checks that a failed build leaves no objects behind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/ContentLoader.h"
#include "platform/scene/World.h"
#include "tests/platform/content/ContentFixtures.h"
#include "tests/support/EngineTest.h"

using namespace platform;
using namespace content_fixtures;

namespace {

class ContentLoaderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterFixtureComponents();
  }
  // Each text is built under the same file name, which the bad-content test expects to find in its
  // errors.
  content::TemplateBuild Template(std::string_view text) {
    return content::BuildTemplateText(text, "Car.json", resolver);
  }
  // Has no callbacks until a test assigns them. In that state an asset or template path fails with
  // "no resource loader", which the last rows of the bad-content table rely on.
  content::ContentResolver resolver;
};

// Dereferences the result of Find unchecked, so the path must exist in the tree. Paths start below
// the given object and do not include its own name.
const Transform& Child(const GameObject& go, const char* path) {
  return *go.transform().Find(path);
}

TEST_F(ContentLoaderTest, ObjectsTransformsAndValuesComeFromTheFile) {
  auto built = Template(R"({"kind": "template", "root": {
    "name": "Car", "tag": "Player", "layer": 8,
    "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    "components": [{"type": "Gauge", "enabled": false, "fields": {
      "driven": true, "spokes": 7, "radius": 0.5, "label": "front", "size": [3, 4], "offset": [0, 1, 0],
      "tilt": [0, 0, 0.7071068, 0.7071068], "paint": "#FF000080", "side": 1,
      "limits": {"max": 9}, "curve": [1, 2.5, 3], "stages": [{"min": 1}, {"max": 4}]}}],
    "children": [{"name": "Wheels", "active": false, "children": [{"name": "FL", "components": [{"type": "Gauge"}]}]}]
  }})");
  ASSERT_TRUE(built.ok()) << built.error->Line();
  const GameObject& car = *built.root;
  // Building does not put the tree into a world; the result owns it as a detached object.
  EXPECT_FALSE(car.live());
  EXPECT_EQ(car.name(), "Car");
  EXPECT_EQ(car.tag(), "Player");
  EXPECT_EQ(car.layer(), 8);
  EXPECT_EQ(car.transform().localPosition(), Vector3(1, 2, 3));
  // Three rotation numbers are Euler angles in degrees, while the four in "tilt" are quaternion
  // components with w last.
  EXPECT_NEAR(car.transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(car.transform().localScale(), Vector3(2, 2, 2));

  const Gauge& g = *car.GetComponent<Gauge>();
  EXPECT_FALSE(g.enabled());
  EXPECT_TRUE(g.driven);
  EXPECT_EQ(g.spokes, 7);
  EXPECT_FLOAT_EQ(g.radius, 0.5f);
  EXPECT_EQ(g.label, "front");
  EXPECT_EQ(g.size, Vector2(3, 4));
  EXPECT_EQ(g.offset, Vector3(0, 1, 0));
  EXPECT_NEAR(g.tilt.z, 0.7071068f, 1e-6);
  EXPECT_EQ(g.paint.r, 1.0f);
  // The last two hex digits are alpha: 80 is 128, so the value is 128/255.
  EXPECT_NEAR(g.paint.a, 128 / 255.0f, 1e-6);
  // The file gives the number 1, and Right is the second name, counted from 0.
  EXPECT_EQ(g.side, Side::Right);
  EXPECT_EQ(g.limits.min, 0);  // absent: the default stays
  EXPECT_EQ(g.limits.max, 9);
  EXPECT_EQ(g.curve, (std::vector<float>{1, 2.5f, 3}));
  ASSERT_EQ(g.stages.size(), 2u);
  EXPECT_EQ(g.stages[0].min, 1);
  EXPECT_EQ(g.stages[1].max, 4);

  const GameObject& wheels = Child(car, "Wheels").gameObject();
  EXPECT_FALSE(wheels.activeSelf());
  const Gauge& fl = *Child(car, "Wheels/FL").gameObject().GetComponent<Gauge>();
  // The component's own flag stays true although its parent object Wheels is inactive.
  EXPECT_TRUE(fl.enabled());
  EXPECT_EQ(fl.spokes, 5);
  EXPECT_EQ(fl.label, "none");
}

TEST_F(ContentLoaderTest, ReferencesResolveInsideTheTemplate) {
  // Paths start at the template's root, with "." for the root itself. A ":Type" suffix picks a
  // component and "[n]" counts from 0 among those of that type, so "Wheels/FR:Gauge[1]" is the
  // Gauge with 2 spokes.
  auto built = Template(R"({"kind": "template", "root": {"name": "Car",
    "components": [{"type": "Keeper", "fields": {
      "body": "Body", "gauge": "Wheels/FR", "pivot": "Wheels", "keeper": ".", "any": "Wheels/FR:Gauge[1]",
      "gauges": ["Wheels/FL:Gauge", "Wheels/FR", null]}}],
    "children": [{"name": "Body"},
                 {"name": "Wheels", "children": [
                   {"name": "FL", "components": [{"type": "Gauge"}]},
                   {"name": "FR", "components": [{"type": "Gauge", "fields": {"spokes": 1}},
                                                 {"type": "Gauge", "fields": {"spokes": 2}}]}]}]
  }})");
  ASSERT_TRUE(built.ok()) << built.error->Line();
  const GameObject& car = *built.root;
  const Keeper& k = *car.GetComponent<Keeper>();
  EXPECT_EQ(k.body.get(), &Child(car, "Body").gameObject());
  EXPECT_EQ(k.gauge->spokes, 1);  // the first Gauge the field accepts
  EXPECT_EQ(k.pivot.get(), &Child(car, "Wheels"));
  EXPECT_EQ(k.keeper.get(), &k);
  EXPECT_EQ(k.any.As<Gauge>()->spokes, 2);
  // The null in the list keeps its slot as an empty reference, so three entries are expected and
  // not two.
  ASSERT_EQ(k.gauges.size(), 3u);
  EXPECT_EQ(k.gauges[0].get(), Child(car, "Wheels/FL").gameObject().GetComponent<Gauge>().get());
  EXPECT_EQ(k.gauges[1]->spokes, 1);
  EXPECT_FALSE(k.gauges[2]);
}

TEST_F(ContentLoaderTest, SceneReferencesStartAtRootObjectsAndMayPointForward) {
  // Here a path begins with the name of a root object. Manager comes before Garage in the file, so
  // its references can only be resolved once the later objects exist.
  auto built = content::BuildSceneText(R"({"kind": "scene", "objects": [
    {"name": "Manager", "components": [{"type": "Keeper", "fields": {"body": "Garage/Lift", "gauge": "Garage/Lift"}}]},
    {"name": "Garage", "children": [{"name": "Lift", "components": [{"type": "Gauge"}]}]}]})",
                                       "Test.json", resolver);
  ASSERT_TRUE(built.ok()) << built.error->Line();
  ASSERT_EQ(built.roots.size(), 2u);
  const Keeper& k = *built.roots[0]->GetComponent<Keeper>();
  const GameObject& lift = built.roots[1]->transform().Find("Lift")->gameObject();
  EXPECT_EQ(k.body.get(), &lift);
  EXPECT_EQ(k.gauge.get(), lift.GetComponent<Gauge>().get());
}

TEST_F(ContentLoaderTest, AssetsAndPlacedTemplatesComeFromTheResolver) {
  // A local asset type is enough, because the loader only needs an object that the field accepts.
  class Skin : public Asset {};
  Skin skin;
  // The test keeps ownership of the prototype and the resolver hands out a plain pointer, so the
  // wheel has to stay alive while the template is built.
  std::unique_ptr<GameObject> wheel = GameObject::NewDetached("Wheel");
  wheel->AttachComponent(std::make_unique<Gauge>());
  wheel->GetComponent<Gauge>()->spokes = 12;
  std::vector<std::string> asked;
  // A null result means failure, and the text put into why explains it. Calling accepts keeps an
  // asset of the wrong type out of the field.
  resolver.asset = [&](std::string_view path, const RefField& field, std::string& why) -> Object* {
    asked.emplace_back(path);
    if (path == "Skins/Red" && field.accepts(&skin)) return &skin;
    why = "no such asset";
    return nullptr;
  };
  resolver.prototype = [&](std::string_view path, std::string& why) -> const GameObject* {
    if (path == "Parts/Wheel") return wheel.get();
    why = "no such template";
    return nullptr;
  };
  auto built = Template(R"({"kind": "template", "root": {"name": "Car",
    "components": [{"type": "Keeper", "fields": {"skin": {"asset": "Skins/Red"}, "gauge": "Front"}}],
    "children": [{"name": "Front", "template": "Parts/Wheel", "transform": {"position": [1, 0, 0]},
                  "children": [{"name": "Cap"}]}]}})");
  ASSERT_TRUE(built.ok()) << built.error->Line();
  const Keeper& k = *built.root->GetComponent<Keeper>();
  EXPECT_EQ(k.skin.get(), &skin);
  // The full list is compared, so a second request for the same path would fail here as well.
  EXPECT_EQ(asked, std::vector<std::string>{"Skins/Red"});
  const GameObject& front = Child(*built.root, "Front").gameObject();
  EXPECT_EQ(front.GetComponent<Gauge>()->spokes, 12);  // copied from the template
  // The placed object holds its own Gauge, so later changes to it cannot reach the prototype.
  EXPECT_NE(front.GetComponent<Gauge>().get(), wheel->GetComponent<Gauge>().get());
  // "Front" has no Gauge in the file; the reference finds the one that came with the copy.
  EXPECT_EQ(k.gauge.get(), front.GetComponent<Gauge>().get());
  EXPECT_EQ(front.transform().localPosition(), Vector3(1, 0, 0));
  EXPECT_TRUE(front.transform().Find("Cap"));
}

// Enums with a name table read by name, and still by the numbers older content holds.
TEST_F(ContentLoaderTest, EnumsReadByNameOrByTheirOldNumber) {
  // Here message is the complete text and is compared for equality, unlike the fragments in the
  // bad-content table.
  struct Case {
    const char* value;
    bool ok;
    Side side;
    const char* message;
  } cases[] = {
      {R"("Right")", true, Side::Right, ""},
      {"1", true, Side::Right, ""},
      {"0.0", true, Side::Left, ""},
      {R"("right")", false, Side::Left, "no Side is called \"right\" (names: Left, Right)"},
      {"2", false, Side::Left, "2 is no Side (names: Left, Right)"},
      {"true", false, Side::Left, "expected a Side name (names: Left, Right)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The value is pasted in as raw JSON, so a case for a name carries its own quotes and a case
    // for a number does not.
    auto built = Template(std::string(R"({"kind": "template", "root": {"components": [
      {"type": "Gauge", "fields": {"side": )") +
                          c.value + "}}]}}");
    ASSERT_EQ(built.ok(), c.ok);
    if (c.ok) {
      EXPECT_EQ(built.root->GetComponent<Gauge>()->side, c.side);
    } else {
      EXPECT_EQ(built.error->field, "Gauge.side");
      EXPECT_EQ(built.error->message, c.message);
    }
  }
  // Describe reports the same name list that the error messages show, so the two are checked
  // together.
  bool described = false;
  for (const FieldInfo& f : ComponentRegistry::Describe("Gauge"))
    described |= f.path == "side" && f.kind == "enum Side (Left, Right)";
  EXPECT_TRUE(described);
}

// A placement overrides fields of its copy's components; the template keeps its own values, and
// references in an override lead into the placing file.
TEST_F(ContentLoaderTest, PlacementsOverrideFieldsOfTheirCopiesComponents) {
  std::unique_ptr<GameObject> wheel = GameObject::NewDetached("Wheel");
  wheel->AttachComponent(std::make_unique<Gauge>());
  wheel->GetComponent<Gauge>()->spokes = 12;
  std::unique_ptr<GameObject> hub = GameObject::NewDetached("Hub");
  hub->AttachComponent(std::make_unique<Keeper>());
  // Hands the hub over to the wheel, so the pointer hub is empty from here on.
  wheel->AddChildDetached(std::move(hub));
  resolver.prototype = [&](std::string_view path, std::string& why) -> const GameObject* {
    if (path == "Parts/Wheel") return wheel.get();
    why = "no such template";
    return nullptr;
  };
  // Two kinds of path meet here. The override keys start at the placed object, so "Hub:Keeper" is
  // inside the wheel. The references in the values start at the root of the placing file, so
  // "Body" is Car's child and "Front" is the copy itself.
  const char* placing = R"({"kind": "template", "root": {"name": "Car", "children": [
    {"name": "Body"},
    {"name": "Front", "template": "Parts/Wheel", "overrides": {
      ".:Gauge": {"spokes": 7, "limits": {"max": 3}},
      "Hub:Keeper": {"body": "Body", "gauge": "Front"}}},
    {"name": "Rear", "template": "Parts/Wheel"}]}})";
  auto built = Template(placing);
  ASSERT_TRUE(built.ok()) << built.error->Line();
  const GameObject& front = Child(*built.root, "Front").gameObject();
  const GameObject& rear = Child(*built.root, "Rear").gameObject();
  EXPECT_EQ(front.GetComponent<Gauge>()->spokes, 7);
  EXPECT_EQ(front.GetComponent<Gauge>()->limits.max, 3);
  EXPECT_EQ(front.GetComponent<Gauge>()->limits.min, 0);  // a member not named keeps its value
  // Rear is placed from the same prototype after Front, so its 12 spokes show that Front's
  // override changed only Front's copy.
  EXPECT_EQ(rear.GetComponent<Gauge>()->spokes, 12);
  EXPECT_EQ(wheel->GetComponent<Gauge>()->spokes, 12);
  const Keeper& keeper = *Child(*built.root, "Front/Hub").gameObject().GetComponent<Keeper>();
  EXPECT_EQ(keeper.body.get(), &Child(*built.root, "Body").gameObject());
  EXPECT_EQ(keeper.gauge.get(), front.GetComponent<Gauge>().get());

  // The field must match exactly, with the override key in brackets, while message is only a part
  // of the expected text.
  struct Bad {
    const char* overrides;
    const char* field;
    const char* message;
  } bad[] = {
      {R"({".:Gauge": {"spokess": 1}})", "overrides[.:Gauge].spokess", "no such field"},
      {R"({".:Keeper": {}})", "overrides[.:Keeper]", "has no Keeper"},
      {R"({"Rim:Gauge": {}})", "overrides[Rim:Gauge]", "names no object"},
      {R"({".": {}})", "overrides[.]", "names a component"},
      {R"({"Hub:Keeper": {"body": "Nowhere"}})", "overrides[Hub:Keeper].body", "names no object"},
      {R"([])", "overrides", "expected an object"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.overrides);
    auto failed = Template(std::string(R"({"kind": "template", "root": {"name": "Car", "children": [
      {"name": "Front", "template": "Parts/Wheel", "overrides": )") +
                           b.overrides + "}]}}");
    ASSERT_TRUE(failed.error);
    // The error names the placed object even when the override leads to a child such as Hub; the
    // child appears in the field path instead.
    EXPECT_EQ(failed.error->object, "Car/Front");
    EXPECT_EQ(failed.error->field, b.field);
    EXPECT_NE(failed.error->message.find(b.message), std::string::npos) << failed.error->message;
  }
  // An empty set of overrides is refused too, since the object is not placed from a template and
  // has no copy to change.
  auto plain = Template(R"({"kind": "template", "root": {"overrides": {}}})");
  ASSERT_TRUE(plain.error);
  EXPECT_NE(plain.error->message.find("only an object placed from a \"template\""),
            std::string::npos);
}

// Bad content: each gives no tree, one error line, and the place of the fault.
struct BadCase {
  // Becomes part of the generated test name, so it has to stay unique once punctuation is
  // replaced.
  const char* name;
  const char* text;
  // Names joined with "/" from the root, as in "Car/FL". It is empty when the fault lies outside
  // any object, such as an unknown top member.
  const char* object;
  // For components the path starts with the type name, as in "Gauge.stages[1].max". When the type
  // itself is at fault, it uses the position in the list, as in "components[0].type".
  const char* field;
  const char* message;  // a fragment of the message
};

const BadCase kBadCases[] = {
    {"malformed JSON", "{\n  \"kind\": \"template\",\n  \"root\": {,}\n}", "", "",
     "malformed JSON at line 3, column 12"},
    {"not a template", R"({"kind": "scene", "objects": []})", "", "kind", "expected \"template\""},
    {"no root", R"({"kind": "template"})", "", "root", "needs a \"root\""},
    {"unknown top member", R"({"kind": "template", "root": {}, "extra": 1})", "", "extra",
     "no such member"},
    {"unknown object member", R"({"kind": "template", "root": {"name": "Car", "colour": 1}})",
     "Car", "colour", "no such member"},
    {"unknown component type",
     R"({"kind": "template", "root": {"name": "Car", "components": [{"type": "Wing"}]}})", "Car",
     "components[0].type", "unknown component type \"Wing\""},
    {"transform as component",
     R"({"kind": "template", "root": {"name": "Car", "components": [{"type": "Transform"}]}})",
     "Car", "components[0].type", "the transform is set by"},
    {"component without type",
     R"({"kind": "template", "root": {"name": "Car", "components": [{"fields": {}}]}})", "Car",
     "components[0]", "needs a \"type\""},
    {"wrong value type",
     R"({"kind": "template", "root": {"name": "Car", "children": [{"name": "FL", "components": [{"type": "Gauge", "fields": {"radius": "big"}}]}]}})",
     "Car/FL", "Gauge.radius", "expected a number, found text"},
    {"fraction for a whole number",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Gauge", "fields": {"spokes": 2.5}}]}})",
     "C", "Gauge.spokes", "expected a whole number"},
    {"short vector",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Gauge", "fields": {"offset": [1, 2]}}]}})",
     "C", "Gauge.offset", "expected [x, y, z]"},
    {"bad colour",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Gauge", "fields": {"paint": "red"}}]}})",
     "C", "Gauge.paint", "is not a colour"},
    {"zero quaternion",
     R"({"kind": "template", "root": {"name": "C", "transform": {"rotation": [0, 0, 0, 0]}}})", "C",
     "transform.rotation", "zero quaternion"},
    {"bad element",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Gauge", "fields": {"stages": [{}, {"max": true}]}}]}})",
     "C", "Gauge.stages[1].max", "expected a number, found true/false"},
    {"unknown field",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Gauge", "fields": {"radus": 1}}]}})",
     "C", "Gauge.radus", "no such field"},
    {"unknown record field",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Gauge", "fields": {"limits": {"mid": 1}}}]}})",
     "C", "Gauge.limits.mid", "no such field (fields: min, max)"},
    {"enabled on a plain component",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Marker", "enabled": true}]}})",
     "C", "Marker.enabled", "not a behaviour"},
    {"layer out of range", R"({"kind": "template", "root": {"name": "C", "layer": 32}})", "C",
     "layer", "0 to 31"},
    {"children not an array", R"({"kind": "template", "root": {"name": "C", "children": {}}})", "C",
     "children", "expected an array"},
    {"path names nothing",
     R"({"kind": "template", "root": {"name": "Car", "components": [{"type": "Keeper", "fields": {"body": "Wheels/FX"}}], "children": [{"name": "Wheels"}]}})",
     "Car", "Keeper.body", "\"Wheels/FX\" names no object"},
    {"wrong referenced type",
     R"({"kind": "template", "root": {"name": "Car", "components": [{"type": "Keeper", "fields": {"gauge": "Body:Marker"}}], "children": [{"name": "Body", "components": [{"type": "Marker"}]}]}})",
     "Car", "Keeper.gauge", "\"Body:Marker\" is a Marker, the field takes a Gauge"},
    {"no component of the field's type",
     R"({"kind": "template", "root": {"name": "Car", "components": [{"type": "Keeper", "fields": {"gauge": "Body"}}], "children": [{"name": "Body"}]}})",
     "Car", "Keeper.gauge", "has no Gauge"},
    {"missing component index",
     R"({"kind": "template", "root": {"name": "Car", "components": [{"type": "Keeper", "fields": {"any": ".:Keeper[1]"}}]}})",
     "Car", "Keeper.any", "has no Keeper[1] component"},
    {"bad reference form",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Keeper", "fields": {"body": 3}}]}})",
     "C", "Keeper.body", "expected a path inside this file"},
    {"path for an asset field",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Keeper", "fields": {"skin": "C"}}]}})",
     "C", "Keeper.skin", "an asset field takes {\"asset\""},
    {"asset without a loader",
     R"({"kind": "template", "root": {"name": "C", "components": [{"type": "Keeper", "fields": {"skin": {"asset": "S"}}}]}})",
     "C", "Keeper.skin", "no resource loader"},
    {"template without a loader",
     R"({"kind": "template", "root": {"name": "C", "template": "Parts/Wheel"}})", "C", "template",
     "no resource loader"},
};

// Takes its set-up and the Template helper from the loader fixture, so each row starts with the
// fixture types registered and no resolver callbacks.
class BadContentTest : public ContentLoaderTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadContentTest, ReportsFileObjectAndFieldAndBuildsNothing) {
  const BadCase& c = GetParam();
  // Taken before the build, so objects that already exist do not disturb the comparison at the
  // end.
  const int before = Object::LiveCount();
  auto built = Template(c.text);
  EXPECT_FALSE(built.root);
  // Asserted and not just expected, because the following lines read through the error.
  ASSERT_TRUE(built.error);
  EXPECT_EQ(built.error->file, "Car.json");
  EXPECT_EQ(built.error->object, c.object);
  EXPECT_EQ(built.error->field, c.field);
  EXPECT_NE(built.error->message.find(c.message), std::string::npos) << built.error->message;
  // One fault must give exactly one log line, and that line is the same text the caller gets from
  // Line.
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(Log::Lines()[0].text, built.error->Line());
  EXPECT_EQ(Object::LiveCount(), before);  // nothing half-built is left behind
  EXPECT_TRUE(World::Templates().roots().empty());
}

// Test names may hold only letters, digits and underscores, so other characters are replaced: "bad
// colour" becomes "bad_colour". The cast to unsigned char is needed because isalnum is undefined
// for negative values other than EOF.
INSTANTIATE_TEST_SUITE_P(Cases, BadContentTest, testing::ValuesIn(kBadCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// Children nest at most 64 deep, whether the document came from text or was built in code; text
// deeper than the parser's 128 levels is refused before any object is made.
TEST_F(ContentLoaderTest, NestingBeyondTheLimitIsRefusedWithoutBuilding) {
  // Built as a JSON value, so the text parser and its own limit play no part and the builder's
  // limit of 64 has to act.
  nlohmann::json doc = {{"kind", "template"}, {"root", {{"name", "L0"}}}};
  nlohmann::json* level = &doc["root"];
  // Each pass gives the current object one child and then steps into it. The pointer stays valid
  // because an object's children are not changed again after that step.
  for (int i = 1; i <= 1000; ++i) {
    (*level)["children"] = nlohmann::json::array({{{"name", "L" + std::to_string(i)}}});
    level = &(*level)["children"][0];
  }
  const int before = Object::LiveCount();
  auto built = content::BuildTemplate(doc, "Deep.json", resolver);
  ASSERT_TRUE(built.error);
  EXPECT_NE(built.error->message.find("nested deeper than 64 levels"), std::string::npos)
      << built.error->message;
  // The count is unchanged, so the refusal leaves behind none of the levels above the limit.
  EXPECT_EQ(Object::LiveCount(), before);

  // The document and the root make 2 levels, and each of the 70 children adds an array and an
  // object, so the text reaches 142 levels. The parser's limit of 128 is therefore reported,
  // although 70 nested children would break the builder's limit too.
  std::string text = R"({"kind": "template", "root": {"name": "A")";
  for (int i = 0; i < 70; ++i) text += R"(, "children": [{"name": "A")";
  // Closes the 70 objects and their arrays; the root and the document are closed by the line
  // after.
  for (int i = 0; i < 70; ++i) text += "}]";
  text += "}}";
  auto parsed = Template(text);
  ASSERT_TRUE(parsed.error);
  EXPECT_NE(parsed.error->message.find("nested deeper than 128 levels at line 1"),
            std::string::npos)
      << parsed.error->message;
}

TEST_F(ContentLoaderTest, ErrorLineNamesFileObjectAndField) {
  // The members are given in the order file, object, field, message, and Line puts them together
  // in that order.
  ContentError e{"Resources/Car.json", "Car/Wheels/FL", "Gauge.radius",
                 "expected a number, found text"};
  EXPECT_EQ(e.Line(),
            "content error in Resources/Car.json, object \"Car/Wheels/FL\", field "
            "\"Gauge.radius\": expected a "
            "number, found text");
}

TEST_F(ContentLoaderTest, SceneRootPathsCannotUseTheTemplateRootForm) {
  // In a template "." means its single root. A scene can have several roots, so a path there must
  // name one, and the form is refused.
  auto built = content::BuildSceneText(
      R"({"objects": [{"name": "A", "components": [{"type": "Keeper", "fields": {"body": "."}}]}]})",
      "S.json", resolver);
  ASSERT_FALSE(built.ok());
  EXPECT_EQ(built.error->object, "A");
  EXPECT_NE(built.error->message.find("a scene path starts with a root object's name"),
            std::string::npos);
  // The object A was well formed apart from its reference, yet no roots are handed over.
  EXPECT_TRUE(built.roots.empty());
}

}  // namespace
