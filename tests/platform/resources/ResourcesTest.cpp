/*
 * Drives Resources end to end: each test writes small files into its own assets folder, loads them
 * by a path without extension, and checks both the object returned and the lines logged. A failed
 * load gives a null reference and a log line, so several tests clear the log before one step and
 * count lines after it. Loaded assets are cached and shared, which is why many checks compare
 * references, while instantiated and placed templates are separate copies. The cache, the log and
 * the Templates scene are shared state, so the order of loads, clears and unloads matters.
 */
#include <gtest/gtest.h>

#include "platform/app/Settings.h"
#include "platform/resources/AssetTypes.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "tests/platform/resources/TempAssets.h"

using namespace platform;
using namespace content_fixtures;

namespace {

class ResourcesTest : public TempAssetsTest {};

// Keeps the order and the duplicates of its input, so the result can check sorting as well as
// content. No element may be null.
std::vector<std::string> Names(const auto& refs) {
  std::vector<std::string> names;
  for (const auto& r : refs) names.push_back(r->name());
  return names;
}

// Plain strings in "fields" are paths from the object that holds the component: "." is that
// object, "Wheels/FL" a grandchild. An {"asset": ...} value names another resource instead. The
// root has no name here, so it takes the file's.
constexpr const char* kCar = R"({"kind": "template", "root": {
  "tag": "Player",
  "components": [{"type": "Keeper", "fields": {
    "body": "Body", "gauge": "Wheels/FL", "keeper": ".", "pivot": "Wheels",
    "skin": {"asset": "Skins/Red"}, "prefab": {"asset": "Parts/Wheel"}}}],
  "children": [{"name": "Body"}, {"name": "Wheels", "children": [{"name": "FL", "components": [{"type": "Gauge"}]}]}]}})";
constexpr const char* kWheel =
    R"({"kind": "template", "root": {"components": [{"type": "Gauge", "fields": {"spokes": 9}}]}})";

// Adds a car whose Keeper refers both to objects inside its own tree and to two other resources.
// The references resolve when the car is loaded, so the files can be written in any order before
// that.
class ResourcesCarTest : public ResourcesTest {
 protected:
  void SetUp() override {
    // Must come first: it creates the folder that the writes below go into.
    ResourcesTest::SetUp();
    WriteResource("Cars/Car.json", kCar);
    WriteResource("Parts/Wheel.json", kWheel);
    WriteResource("Skins/Red.json", R"({"r": 1})");
  }
};

// A loaded template is a complete object tree that lives in the Templates scene and is not live.
// Its references are resolved on load, to the same shared objects that loading those paths
// directly gives.
TEST_F(ResourcesCarTest, TemplatesArePrototypesOutsideEveryScene) {
  Ref<GameObject> car = Resources::Load<GameObject>("Cars/Car");
  ASSERT_TRUE(car);
  EXPECT_EQ(car->name(), "Car");  // named after the file
  EXPECT_EQ(car->tag(), "Player");
  EXPECT_EQ(car->scene(), &World::Templates());
  EXPECT_FALSE(car->live());
  EXPECT_EQ(Resources::Load<GameObject>("Cars/Car"), car);  // cached
  // A template's root components can be read without making a copy.
  Ref<Keeper> keeper = Resources::Load<Keeper>("Cars/Car");
  ASSERT_TRUE(keeper);
  EXPECT_EQ(keeper.get(), car->GetComponent<Keeper>().get());
  EXPECT_EQ(keeper->prefab, Resources::Load<GameObject>("Parts/Wheel"));
  EXPECT_EQ(keeper->skin, Resources::Load<DataAsset>("Skins/Red"));
  // Checked before the failing load below, which logs a line of its own.
  EXPECT_TRUE(Log::Lines().empty());

  EXPECT_FALSE(Resources::Load<Gauge>("Cars/Car"));  // only on a child
  // The path itself is found, so the line says what it holds and does not report a missing
  // resource.
  EXPECT_EQ(Log::Count("\"Cars/Car\" holds a template, not a Gauge"), 1);
}

// Fills the cache, deletes the folder behind it, then sorts the lookups into those served from
// memory and those that need a file.
TEST_F(ResourcesCarTest, LoadedEntriesAnswerWithoutTheDisk) {
  Ref<GameObject> car = Resources::Load<GameObject>("Cars/Car");
  ASSERT_TRUE(car);
  Ref<DataAsset> skin = Resources::Load<DataAsset>("Skins/Red");
  ASSERT_TRUE(skin);
  // With the files gone, what is loaded still answers; anything else needs the disk.
  std::filesystem::remove_all(dir / "Resources");
  Log::Clear();
  EXPECT_EQ(Resources::Load<GameObject>("Cars/Car"), car);
  EXPECT_EQ(Resources::Load<Keeper>("Cars/Car").get(), car->GetComponent<Keeper>().get());
  EXPECT_EQ(Resources::Load<DataAsset>("Skins/Red"), skin);
  // Exists answers from the cache too; for Skins/Red it turns false below, once that asset is
  // unloaded.
  EXPECT_TRUE(Resources::Exists("Cars/Car"));
  EXPECT_TRUE(Log::Lines().empty());

  struct Miss {
    const char* path;
    bool loadText;     // ask for the raw text (not loaded yet) rather than a template
    const char* line;  // the one line logged
  };
  // The misspelt paths are close to the cached "Cars/Car" but must not be tidied up into it. The
  // last row uses the right path and still misses: the cached template does not serve a request
  // for text, which goes back to the deleted file.
  const Miss misses[] = {
      {"Cars/./Car", false, "rejected: it has a \".\" step"},
      {"Cars//Car", false, "rejected: it has an empty step"},
      {"Cars/Car/", false, "rejected: it has an empty step"},
      {"Parts/Tyre", false, "no resource at \"Parts/Tyre\""},
      {"Cars/Car", true, "no resource at \"Cars/Car\""},
  };
  for (const Miss& m : misses) {
    SCOPED_TRACE(m.path);
    Log::Clear();
    // The two loads return different Ref types, so each becomes a bool before the conditional
    // joins them.
    const bool loaded = m.loadText ? bool(Resources::Load<TextAsset>(m.path))
                                   : bool(Resources::Load<GameObject>(m.path));
    EXPECT_FALSE(loaded);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find(m.line), std::string::npos) << Log::Lines()[0].text;
    // Exists takes no type, so for the text row it would still find the cached template and answer
    // true.
    if (!m.loadText) {
      EXPECT_FALSE(Resources::Exists(m.path));
    }
  }

  // The wrong type is told from the cache; an unloaded entry is looked for on the disk again.
  Log::Clear();
  EXPECT_FALSE(Resources::Load<Gauge>("Cars/Car"));
  EXPECT_EQ(Log::Count("\"Cars/Car\" holds a template, not a Gauge"), 1);
  // An explicit unload goes through although the car's Keeper still refers to this skin.
  Resources::UnloadAsset(skin);
  EXPECT_FALSE(Resources::Exists("Skins/Red"));
  EXPECT_FALSE(Resources::Load<DataAsset>("Skins/Red"));
  EXPECT_EQ(Log::Count("no resource at \"Skins/Red\""), 1);
  // The two failed loads gave one line each, so the Exists call between them logged nothing.
  EXPECT_EQ(Log::Lines().size(), 2u);
}

// Makes two copies of one prototype, one plain and one with a position, rotation and parent.
// References inside the copied tree must follow the copy, and references leaving it must stay as
// they were.
TEST_F(ResourcesCarTest, InstantiateRepointsInnerReferencesAndKeepsOuterOnes) {
  Ref<GameObject> prototype = Resources::Load<GameObject>("Cars/Car");
  ASSERT_TRUE(prototype);
  Ref<GameObject> parent = GameObject::Create("Showroom");
  parent->transform().set_position({10, 0, 0});

  Ref<GameObject> a = Resources::Instantiate(prototype);
  Ref<GameObject> b = Resources::Instantiate(prototype, {1, 2, 3}, Quaternion::Euler(0, 90, 0),
                                             parent->transform());
  for (const Ref<GameObject>& copy : {a, b}) {
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->live());
    EXPECT_EQ(copy->name(), "Car(Clone)");
    const Keeper& k = *copy->GetComponent<Keeper>();
    // Each inner reference is compared with its counterpart in the copy's own tree, so one still
    // pointing into the prototype fails here.
    EXPECT_EQ(k.body.get(), &copy->transform().Find("Body")->gameObject());
    EXPECT_EQ(k.gauge.get(),
              copy->transform().Find("Wheels/FL")->gameObject().GetComponent<Gauge>().get());
    EXPECT_EQ(k.pivot.get(), copy->transform().Find("Wheels").get());
    // The "." reference: a component that refers to itself must come to refer to its copy.
    EXPECT_EQ(k.keeper.get(), &k);
    // Outside the copied tree: the same shared objects.
    EXPECT_EQ(k.skin, prototype->GetComponent<Keeper>()->skin);
    EXPECT_EQ(k.prefab, Resources::Load<GameObject>("Parts/Wheel"));
  }
  EXPECT_NE(a->GetComponent<Keeper>()->body, b->GetComponent<Keeper>()->body);
  EXPECT_EQ(b->transform().parent().get(), &parent->transform());
  // The position given is in world space. The parent stands at x = 10, so a local x of 1 would
  // read back as 11.
  EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
  // Copying must leave the prototype's own references alone, since later copies are made from it.
  EXPECT_EQ(prototype->GetComponent<Keeper>()->body.get(),
            &prototype->transform().Find("Body")->gameObject());

  EXPECT_FALSE(Resources::Instantiate(Ref<GameObject>()));
  EXPECT_EQ(Log::Count("the template is null"), 1);
}

// LoadAll goes into subfolders, passes over names that begin with a dot and returns what fits the
// type asked for. CountTemplates follows the same folders but counts only templates.
TEST_F(ResourcesTest, LoadAllIsSortedByPathAndFilteredByType) {
  const char* tmpl = R"({"kind": "template", "root": {}})";
  WriteResource("Cars/b.json", tmpl);
  WriteResource("Cars/sub/c.json", tmpl);
  WriteResource("Cars/a.json", tmpl);
  // "B" comes before "a" in the expected lists, so the order is by character code (66 against 97)
  // and not alphabetical. The test needs a file system that tells B.json from b.json.
  WriteResource("Cars/B.json", tmpl);
  WriteResource("Cars/a_notes.txt", "notes");
  WriteResource("Cars/.hidden.json", tmpl);
  WriteResource("Other/d.json", tmpl);

  EXPECT_EQ(Names(Resources::LoadAll<GameObject>("Cars")),
            (std::vector<std::string>{"B", "a", "b", "c"}));
  // A trailing slash is accepted for a folder, though the path of a single resource may not have
  // one.
  EXPECT_EQ(Names(Resources::LoadAll<GameObject>("Cars/")),
            (std::vector<std::string>{"B", "a", "b", "c"}));
  // JSON files can be read as raw text too, so the four templates appear here beside the notes.
  EXPECT_EQ(Names(Resources::LoadAll<TextAsset>("Cars")),
            (std::vector<std::string>{"B", "a", "a_notes", "b", "c"}));
  EXPECT_EQ(Resources::CountTemplates("Cars"), 4);
  // The empty path stands for the whole Resources folder: four templates under Cars and one under
  // Other.
  EXPECT_EQ(Resources::CountTemplates(""), 5);
  EXPECT_EQ(Resources::CountTemplates("Cars/sub"), 1);
  EXPECT_EQ(Resources::CountTemplates("Nowhere"), 0);
  EXPECT_TRUE(Log::Lines().empty()) << "counting a missing folder is no fault";
  EXPECT_TRUE(Resources::LoadAll<GameObject>("Nowhere").empty());
  EXPECT_EQ(Log::Count("no folder \"Nowhere\""), 1);
}

// The problem is a fragment to look for in the message, not the whole message.
struct PathCase {
  const char* path;
  const char* problem;  // empty: sound
};

// Dots and spaces inside a name are sound, as in "a.b/c d"; a step that is just "." is not, nor is
// a ".." that leads out of the folder.
const PathCase kPaths[] = {
    {"Cars/010_Car", ""},
    {"a.b/c d", ""},
    {"", "empty"},
    {"..", "climbs out"},
    {"../settings", "climbs out"},
    {"Cars/../../x", "climbs out"},
    {"Cars\\010", "backslash"},
    {"/etc/passwd", "absolute"},
    {"C:/x", "colon"},
    {"Cars//010", "empty step"},
    {"Cars/", "empty step"},
    {"./Cars", "\".\" step"},
    {"Cars/\n010", "control character"},
    {"Cars/\x7f", "control character"},
};

// Puts each path through CheckResourcePath, Load and Exists, which must agree. The sound paths
// need real files behind them, written first.
TEST_F(ResourcesTest, PathsAreCheckedAndABadOneGivesNullAndOneLine) {
  WriteResource("Cars/010_Car.json", R"({"kind": "template", "root": {}})");
  WriteResource("a.b/c d.txt", "x");
  // Lies beside Resources, so "../settings" names a file that is there: it is refused for its
  // form, not because nothing was found.
  Write("settings.json", "{}");
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.path);
    std::string problem = CheckResourcePath(c.path);
    Log::Clear();
    Ref<Object> loaded = Resources::Load<Object>(c.path);
    // True when the expected problem is the empty string, whose first character is the terminator.
    if (*c.problem == 0) {
      EXPECT_EQ(problem, "");
      EXPECT_TRUE(loaded);
      EXPECT_TRUE(Resources::Exists(c.path));
      EXPECT_TRUE(Log::Lines().empty());
      continue;
    }
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(Resources::Exists(c.path));
    // Load and Exists have both run by now, so a single line means that Exists refuses the path
    // silently.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("rejected"), std::string::npos);
  }
  // With true as the second argument the path is judged as a folder's, which may be empty or end
  // in a slash.
  EXPECT_EQ(CheckResourcePath("", true), "");
  EXPECT_EQ(CheckResourcePath("Cars/", true), "");

  Log::Clear();
  // A well-formed path with no file behind it gets a different line from a rejected one.
  EXPECT_FALSE(Resources::Load<GameObject>("Cars/011_Car"));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].text, "Resources: no resource at \"Cars/011_Car\"");
}

// Sets up a file link and a folder link that lead out of Resources, and one link that stays
// inside. The first two read as missing resources; the third loads like a file.
TEST_F(ResourcesTest, LinksOutOfResourcesAreNotFollowed) {
  Write("secret.txt", "key");
  Write("outside/inner.txt", "key");
  // The links are made before the first WriteResource call, so the folder has to be created here.
  std::filesystem::create_directories(dir / "Resources");
  std::filesystem::create_symlink(dir / "secret.txt", dir / "Resources/Link.txt");
  std::filesystem::create_directory_symlink(dir / "outside", dir / "Resources/Out");
  WriteResource("Real.txt", "fine");
  std::filesystem::create_symlink(dir / "Resources/Real.txt", dir / "Resources/Alias.txt");

  EXPECT_FALSE(Resources::Load<TextAsset>("Link"));
  EXPECT_FALSE(Resources::Load<TextAsset>("Out/inner"));
  EXPECT_EQ(Log::Count("no resource at"), 2);
  // "Link" and the contents of "Out" are left out of the listing as well, while the inner link
  // appears under its own name.
  EXPECT_EQ(Names(Resources::LoadAll<TextAsset>("")), (std::vector<std::string>{"Alias", "Real"}));
  EXPECT_EQ(Resources::Load<TextAsset>("Alias")->text(), "fine");
}

// Covers plain text, JSON without a "kind", which is data as a whole, and a "data" record, whose
// content lies under its "data" key.
TEST_F(ResourcesTest, TextAndDataAssets) {
  WriteResource("Text/Names.txt", "Ann\nBob\n");
  WriteResource("Text/Bots.json", R"(["Ann", "Bob"])");
  WriteResource("Text/Offer.json", R"({"kind": "data", "data": {"min": 2, "max": 5}})");
  WriteResource("Text/Broken.json", R"({"oops": )");

  Ref<TextAsset> names = Resources::Load<TextAsset>("Text/Names");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->text(), "Ann\nBob\n");
  EXPECT_EQ(names->resourcePath(), "Text/Names");
  EXPECT_EQ(Resources::Load<Object>("Text/Names"), names);

  Ref<DataAsset> bots = Resources::Load<DataAsset>("Text/Bots");
  ASSERT_TRUE(bots);
  EXPECT_EQ(bots->json().size(), 2u);
  // One path can give two assets, the parsed data and the raw text, depending on the type asked
  // for.
  EXPECT_EQ(Resources::Load<TextAsset>("Text/Bots")->text(), R"(["Ann", "Bob"])");

  Ref<DataAsset> offer = Resources::Load<DataAsset>("Text/Offer");
  ASSERT_TRUE(offer);
  Limits limits;
  // ReadInto gives a false value when the read went well; both fields are filled.
  EXPECT_FALSE(offer->ReadInto(limits));
  EXPECT_EQ(limits.min, 2);
  EXPECT_EQ(limits.max, 5);

  // Raw text needs no parse; the record does.
  EXPECT_EQ(Resources::Load<TextAsset>("Text/Broken")->text(), R"({"oops": )");
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_FALSE(Resources::Load<DataAsset>("Text/Broken"));
  ASSERT_EQ(Log::Lines().size(), 1u);
  // The file holds nine characters, the last a space, so the parser runs out of text at column 10.
  EXPECT_EQ(Log::Lines()[0].text,
            "content error in Resources/Text/Broken.json: malformed JSON at line 1, column 10");
}

// Loads a template with a wrong field, then one that refers to it. Neither may leave objects
// behind, and the log must lead to the exact field.
TEST_F(ResourcesTest, ABadTemplateGivesOneLineWithFileObjectAndField) {
  WriteResource("Tests/Bad.json", R"({"kind": "template", "root": {"name": "Car",
    "children": [{"name": "FL", "components": [{"type": "Gauge", "fields": {"radius": "big"}}]}]}})");
  WriteResource(
      "Tests/UsesBad.json",
      R"({"kind": "template", "root": {"components": [{"type": "Keeper", "fields": {"prefab": {"asset": "Tests/Bad"}}}]}})");
  // Taken before the load, so that a half-built tree left over from the failure would show as a
  // higher count.
  const int before = Object::LiveCount();
  EXPECT_FALSE(Resources::Load<GameObject>("Tests/Bad"));
  ASSERT_EQ(Log::Lines().size(), 1u);
  // The object path begins with the root's "name" from the file, "Car", and not with the file's
  // own name. UsesBad.json gives no name, so its root goes by the file's.
  EXPECT_EQ(Log::Lines()[0].text,
            "content error in Resources/Tests/Bad.json, object \"Car/FL\", field \"Gauge.radius\": "
            "expected a "
            "number, found text");
  EXPECT_EQ(Object::LiveCount(), before);
  EXPECT_TRUE(World::Templates().roots().empty());

  Log::Clear();
  // The failure was not cached: the bad file is tried again and logs its line again, after the log
  // was cleared.
  EXPECT_FALSE(Resources::Load<GameObject>("Tests/UsesBad"));
  ASSERT_EQ(Log::Lines().size(), 2u);  // the bad file's own line, then the reference to it
  EXPECT_NE(Log::Lines()[1].text.find(
                "Resources/Tests/UsesBad.json, object \"UsesBad\", field \"Keeper.prefab\""),
            std::string::npos);
  EXPECT_TRUE(World::Templates().roots().empty());
}

// Loading A places B, which places A while A is still loading. The loop is reported once, not once
// per file, and nothing stays in Templates.
TEST_F(ResourcesTest, ATemplateThatPlacesItselfIsAnError) {
  WriteResource("Loop/A.json",
                R"({"kind": "template", "root": {"children": [{"template": "Loop/B"}]}})");
  WriteResource("Loop/B.json",
                R"({"kind": "template", "root": {"children": [{"template": "Loop/A"}]}})");
  EXPECT_FALSE(Resources::Load<GameObject>("Loop/A"));
  EXPECT_EQ(Log::Count("places itself"), 1);
  EXPECT_TRUE(World::Templates().roots().empty());
}

// Places one wheel template twice under different names. The Keeper's paths lead to components
// that came from the placed template, and the list keeps the file's order, so index 1 is FR.
TEST_F(ResourcesTest, PlacedTemplatesAreCopiesWithOverrides) {
  WriteResource("Parts/Wheel.json", kWheel);
  WriteResource("Cars/Car.json", R"({"kind": "template", "root": {
    "components": [{"type": "Keeper", "fields": {"gauge": "FL", "gauges": ["FL", "FR"]}}],
    "children": [{"name": "FL", "template": "Parts/Wheel"},
                 {"name": "FR", "template": "Parts/Wheel", "active": false, "transform": {"scale": [-1, 1, 1]}}]}})");
  Ref<GameObject> car = Resources::Load<GameObject>("Cars/Car");
  ASSERT_TRUE(car);
  const Keeper& k = *car->GetComponent<Keeper>();
  ASSERT_EQ(k.gauges.size(), 2u);
  // The 9 comes from Wheel.json, which shows that the component's fields were copied with it.
  EXPECT_EQ(k.gauges[0]->spokes, 9);
  EXPECT_EQ(&k.gauges[1]->gameObject(), &car->transform().Find("FR")->gameObject());
  // "active" and "transform" stand beside "template" in the car's file and apply to this copy.
  EXPECT_FALSE(k.gauges[1]->gameObject().activeSelf());
  EXPECT_EQ(k.gauges[1]->transform().localScale(), Vector3(-1, 1, 1));
  Ref<GameObject> wheel = Resources::Load<GameObject>("Parts/Wheel");
  EXPECT_NE(k.gauge.get(), wheel->GetComponent<Gauge>().get());
}

// A registered asset kind whose members are read by its field list.
class Swatch : public Asset {
 public:
  Color colour;
  Ref<TextAsset> pattern;
  // Pairs each JSON key with the member it fills. The keys stand beside "kind" at the top level of
  // the file, and a file may leave them out, as Blue.json does further down.
  void Fields(FieldVisitor& v) {
    Field(v, "colour", colour);
    Field(v, "pattern", pattern);
  }
};

// Has no field list: the loader function registered for its kind fills it from the file's bytes.
class Blob : public Asset {
 public:
  std::string bytes;
};

// Registers one kind read through its field list and one read by a function, then loads good and
// bad files of both sorts. Each bad file must give one line that tells its own cause.
TEST_F(ResourcesTest, RegisteredKindsLoadByKindOrExtension) {
  ASSERT_TRUE(AssetTypes::RegisterWithFields<Swatch>("Swatch"));
  AssetTypes::Register("Blob", [](const AssetSource& src) {
    // The bytes are copied into the asset, so it does not depend on the source's buffer.
    auto blob = std::make_unique<Blob>();
    blob->bytes = std::string(src.bytes);
    return AssetLoad{std::move(blob), "", ""};
  });
  // A binary file has no "kind" to read, so its extension chooses the kind.
  AssetTypes::RegisterExtension(".bin", "Blob");
  EXPECT_FALSE(AssetTypes::Register("template", {}));
  EXPECT_EQ(Log::Count("asset kind \"template\" is reserved"), 1);
  Log::Clear();

  WriteResource(
      "Paint/Red.json",
      R"({"kind": "Swatch", "colour": [1, 0, 0], "pattern": {"asset": "Paint/Stripes"}})");
  WriteResource("Paint/Stripes.txt", "|||");
  WriteResource("Paint/Raw.bin", std::string("\x01\x02", 2));
  WriteResource("Paint/Bad.json", R"({"kind": "Swatch", "colour": "crimson"})");
  WriteResource("Paint/Odd.json", R"({"kind": "Sound"})");
  WriteResource("Paint/Image.png", "png");

  Ref<Swatch> red = Resources::Load<Swatch>("Paint/Red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->colour, Color::red);
  // Loading Red also loaded the text asset that its field names.
  EXPECT_EQ(red->pattern->text(), "|||");
  EXPECT_EQ(red->name(), "Red");
  EXPECT_EQ(Resources::Load<Blob>("Paint/Raw")->bytes, std::string("\x01\x02", 2));
  EXPECT_TRUE(Log::Lines().empty());

  EXPECT_FALSE(Resources::Load<Swatch>("Paint/Bad"));
  EXPECT_EQ(Log::Count("content error in Resources/Paint/Bad.json, field \"colour\": \"crimson\" "
                       "is not a colour"),
            1);
  EXPECT_FALSE(Resources::Load<Swatch>("Paint/Odd"));
  EXPECT_EQ(Log::Count("unknown kind \"Sound\""), 1);
  EXPECT_FALSE(Resources::Load<Object>("Paint/Image"));
  EXPECT_EQ(Log::Count("no asset kind reads \".png\" files"), 1);
  EXPECT_EQ(Log::Lines().size(), 3u);
}

// Builds a chain of references from one live object and sweeps twice, before and after that object
// is destroyed.
TEST_F(ResourcesTest, UnloadUnusedKeepsWhatLiveFieldsReach) {
  ASSERT_TRUE(AssetTypes::RegisterWithFields<Swatch>("Swatch"));
  WriteResource(
      "Cars/Car.json",
      R"({"kind": "template", "root": {"components": [{"type": "Keeper", "fields": {"skin": {"asset": "Paint/Red"}}}]}})");
  WriteResource("Cars/Spare.json", R"({"kind": "template", "root": {}})");
  WriteResource("Paint/Red.json", R"({"kind": "Swatch", "pattern": {"asset": "Paint/Stripes"}})");
  WriteResource("Paint/Stripes.txt", "|||");
  WriteResource("Paint/Blue.json", R"({"kind": "Swatch"})");
  WriteResource("Text/Loose.txt", "x");

  Ref<GameObject> car = Resources::Load<GameObject>("Cars/Car");
  Ref<GameObject> spare = Resources::Load<GameObject>("Cars/Spare");
  Ref<Swatch> red = Resources::Load<Swatch>("Paint/Red");
  Ref<TextAsset> stripes = red->pattern;
  Ref<Swatch> blue = Resources::Load<Swatch>("Paint/Blue");
  // A local Ref like this does not keep an asset loaded: spare and loose are both held by one and
  // still go in the first sweep.
  Ref<TextAsset> loose = Resources::Load<TextAsset>("Text/Loose");
  ASSERT_TRUE(car && spare && red && stripes && blue && loose);

  // A live object refers to the car template (which needs Red, which needs Stripes) and to Blue.
  Ref<Keeper> user = GameObject::Create("Garage")->AddComponent<Keeper>();
  user->prefab = car;
  user->skin = blue;

  // The two are spare and loose. The car is held by prefab, Red by the car's skin, Stripes by
  // Red's pattern, and Blue by the live Keeper's skin.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
  EXPECT_TRUE(car && red && stripes && blue);
  EXPECT_FALSE(spare);
  EXPECT_FALSE(loose);

  Destroy(user->gameObject().self());
  // One frame runs between Destroy and the sweep, after which the Keeper's references no longer
  // count.
  Runtime::Step(1.0f / 60);
  // The whole chain goes in one sweep: car, Red, Stripes and Blue.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 4);
  EXPECT_FALSE(car || red || stripes || blue);
  EXPECT_TRUE(World::Templates().roots().empty());
  EXPECT_EQ(Resources::CachedCount(), 0);
  // Gone from memory, not from disk.
  Ref<GameObject> again = Resources::Load<GameObject>("Cars/Car");
  ASSERT_TRUE(again);
  EXPECT_NE(again, car);
}

TEST_F(ResourcesTest, UnloadAssetDropsOneAsset) {
  WriteResource("Text/A.txt", "a");
  Ref<TextAsset> a = Resources::Load<TextAsset>("Text/A");
  ASSERT_TRUE(a);
  Resources::UnloadAsset(a);
  // The Ref held here tests false after the unload, so a holder has to check its Ref again before
  // using it.
  EXPECT_FALSE(a);
  EXPECT_EQ(Resources::Load<TextAsset>("Text/A")->text(), "a");
}

TEST_F(ResourcesTest, ResetForgetsTheCacheAndTheFolder) {
  WriteResource("Text/A.txt", "a");
  Ref<TextAsset> a = Resources::Load<TextAsset>("Text/A");
  ASSERT_TRUE(a);
  Runtime::Reset();
  EXPECT_FALSE(a);
  // Reset also drops the folder set by the fixture, so a test that loads after a reset must set it
  // again.
  EXPECT_NE(Resources::AssetsDirectory(), dir);
}

}  // namespace

namespace {

// A content file over the size limit is refused by its size, before a byte of it is read: a
// 200 MB template (sparse, so the test writes nothing) and a scene, each with one line.
TEST_F(ResourcesTest, AFileOverTheContentSizeLimitIsRefusedUnread) {
  WriteResource("Cars/Huge.json", "");
  // The file must exist before it can be resized. 200 << 20 is the 209715200 in the message, and
  // the default limit of 8388608 is 8 << 20.
  std::filesystem::resize_file(dir / "Resources/Cars/Huge.json", 200u << 20);
  EXPECT_FALSE(Resources::Load<GameObject>("Cars/Huge"));
  EXPECT_EQ(Log::Count("Resources/Cars/Huge.json: the file is 209715200 bytes, over the content "
                       "size limit of 8388608 (setting content.maxFileBytes)"),
            1)
      << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  // The limit holds for raw text too, not just for content that gets parsed.
  EXPECT_FALSE(Resources::Load<TextAsset>("Cars/Huge"));

  // The limit is a setting: a small one refuses a small file.
  Settings::Set(SettingKey::ContentMaxFileBytes, "64");
  WriteResource("Cars/Small.json", kWheel);
  Log::Clear();
  EXPECT_FALSE(Resources::Load<GameObject>("Cars/Small"));
  EXPECT_TRUE(Log::Contains("over the content size limit of 64"));
  Settings::Reset();
  // The same file loads once the default limit is back, so the earlier refusal was not remembered.
  EXPECT_TRUE(Resources::Load<GameObject>("Cars/Small"));
}

}  // namespace
