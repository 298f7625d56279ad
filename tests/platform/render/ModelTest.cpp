// Model files (.glb) and PNG pictures through the resources layer, and templates whose named
// children come from their model. Fixture models are written by tools/art/gen_art.py.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/app/Log.h"
#include "platform/render/LODGroup.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Model.h"
#include "platform/render/RenderRegistration.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/scenes/ContentCheck.h"
#include "tests/platform/resources/TempAssets.h"

using namespace platform;

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in("tests/platform/render/fixtures/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ModelTest : public content_fixtures::TempAssetsTest {
 protected:
  void SetUp() override {
    TempAssetsTest::SetUp();
    RegisterRenderComponents();
    car = Fixture("Car.glb");
    ASSERT_GT(car.size(), 100u);
    WriteResource("Mats/Paint.json", R"({"kind": "Material", "shader": "Car/Paint"})");
  }
  // A template that draws `model` and expects `nodes` of it.
  Ref<GameObject> CarTemplate(const std::string& model, const std::string& nodes) {
    WriteResource("Cars/Car.json",
                  R"({"kind": "template", "root": {"name": "Car", "model": {"path": ")" + model +
                      R"(", "nodes": )" + nodes + R"(}, "children": [{"name": "Lights"}]}})");
    return Resources::Load<GameObject>("Cars/Car");
  }
  static const Transform* Child(const GameObject& go, const char* path) {
    return go.transform().Find(path).get();
  }
  std::string car;
};

TEST_F(ModelTest, NamedNodesBecomeTheTemplatesChildrenWithMeshesAndMaterials) {
  WriteResource("Models/Car.glb", car);
  Ref<GameObject> t = CarTemplate("Models/Car", R"(["Body", "Body/Hood", "Wheel"])");
  ASSERT_TRUE(t);
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
  // The model's nodes come first, in file order; the template's own children follow.
  ASSERT_EQ(t->transform().childCount(), 3);
  EXPECT_EQ(t->transform().GetChild(0)->gameObject().name(), "Body");
  EXPECT_EQ(t->transform().GetChild(1)->gameObject().name(), "Wheel");
  EXPECT_EQ(t->transform().GetChild(2)->gameObject().name(), "Lights");

  const GameObject& body = Child(*t, "Body")->gameObject();
  Ref<Mesh> mesh = body.GetComponent<MeshFilter>()->sharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->vertexCount(), 24);
  EXPECT_EQ(mesh->triangles().size(), 36u);
  EXPECT_EQ(mesh->normals().size(), 24u);
  EXPECT_EQ(mesh->uv().size(), 24u);
  EXPECT_NEAR(mesh->bounds().size().z, 4.0f, 1e-4f);
  EXPECT_NEAR(mesh->bounds().center.y, 0.5f, 1e-4f);
  // A material named by a resource path is that shared material: painting it paints the model.
  EXPECT_EQ(body.GetComponent<MeshRenderer>()->sharedMaterial(), Resources::Load<Material>("Mats/Paint"));

  // Glass: colour with alpha, metallic, roughness as gloss, blended, its embedded picture.
  const GameObject& hood = Child(*t, "Body/Hood")->gameObject();
  Ref<Material> glass = hood.GetComponent<MeshRenderer>()->sharedMaterial();
  ASSERT_TRUE(glass);
  EXPECT_NEAR(glass->color().a, 0.5f, 1e-5f);
  EXPECT_NEAR(glass->GetFloat("_Metallic"), 0.25f, 1e-5f);
  EXPECT_NEAR(glass->GetFloat("_Glossiness"), 0.8f, 1e-5f);
  EXPECT_GE(glass->GetFloat("_Mode"), 2.0f);
  EXPECT_TRUE(glass->doubleSided());
  EXPECT_FALSE(t->transform().Find("Wheel")->gameObject().GetComponent<MeshRenderer>()
                   ->sharedMaterial()->doubleSided());
  ASSERT_TRUE(glass->mainTexture());
  EXPECT_EQ(glass->mainTexture()->width(), 16);
  EXPECT_EQ(glass->mainTexture()->height(), 32);
  // The hood faces up once x is mirrored back into the engine's space.
  Ref<Mesh> hoodMesh = hood.GetComponent<MeshFilter>()->sharedMesh();
  EXPECT_NEAR(hoodMesh->normals()[0].y, 1.0f, 1e-4f);
  const auto& v = hoodMesh->vertices();
  const auto& tri = hoodMesh->triangles();
  EXPECT_GT(Vector3::Cross(v[tri[1]] - v[tri[0]], v[tri[2]] - v[tri[0]]).y, 0.0f);

  // Node poses: the wheel's translation and its quarter turn about y survive the mirror.
  const Transform& wheel = *Child(*t, "Wheel");
  EXPECT_NEAR(wheel.localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(wheel.localPosition().z, 1.5f, 1e-5f);
  EXPECT_NEAR(wheel.localEulerAngles().y, 90.0f, 1e-3f);

  // A copy draws the same shared mesh, and the model stays loaded while a copy uses it.
  Ref<GameObject> copy = Resources::Instantiate(t);
  EXPECT_EQ(copy->transform().Find("Body")->gameObject().GetComponent<MeshFilter>()->sharedMesh(), mesh);
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(mesh);
}

TEST_F(ModelTest, RootNodesNamedAsLowerLevelsOfDetailMakeALevelOfDetailGroup) {
  WriteResource("Models/Lod.glb", Fixture("Lod.glb"));
  Ref<GameObject> t = CarTemplate("Models/Lod", R"(["Box", "Box_LOD1", "Stand"])");
  ASSERT_TRUE(t);
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
  auto renderer = [](const GameObject& root, const char* path) {
    return root.transform().Find(path)->gameObject().GetComponent<Renderer>();
  };
  for (const Ref<GameObject>& car : {t, Resources::Instantiate(t)}) {
    ASSERT_EQ(car->GetComponents<LODGroup>().size(), 1u) << "one group; \"Stand\" is in none";
    Ref<LODGroup> group = car->GetComponent<LODGroup>();
    ASSERT_EQ(group->lodCount(), 2);
    // The near level is the node and its second part's child; its height is the file's.
    EXPECT_NEAR(group->lods[0].screenRelativeTransitionHeight, 0.25f, 1e-6f);
    EXPECT_EQ(group->lods[0].renderers,
              (std::vector<Ref<Renderer>>{renderer(*car, "Box"), renderer(*car, "Box/Box#1")}));
    EXPECT_EQ(group->lods[1].screenRelativeTransitionHeight, 0.0f) << "the last, at any size";
    EXPECT_EQ(group->lods[1].renderers, std::vector<Ref<Renderer>>{renderer(*car, "Box_LOD1")});
  }
}

TEST_F(ModelTest, ABrokenOrMissingModelGivesOneLineAndTheTemplateLoadsWithoutIt) {
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file
    const char* expected;
  } cases[] = {
      {"malformed", "glTF but nothing that follows is a model", "malformed glTF binary"},
      {"truncated", car.substr(0, car.size() / 2), "malformed glTF binary"},
      {"not glTF", "PK\x03\x04 a zip file", "not a glTF binary"},
      {"missing", "", "no resource at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Resources::UnloadUnusedAssets();
    Log::Clear();
    const std::string model = std::string("Models/") + (c.bytes.empty() ? "Gone" : c.what);
    if (!c.bytes.empty()) WriteResource(model + ".glb", c.bytes);
    Ref<GameObject> t = CarTemplate(model, R"(["Body"])");
    ASSERT_TRUE(t);
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Count(c.expected), 1) << (Log::Lines().empty() ? "" : Log::Lines()[0].text);
    ASSERT_EQ(t->transform().childCount(), 1);  // only its own "Lights"
    World::DestroyNow(t.get());  // so the next case loads the template afresh
  }
}

TEST_F(ModelTest, ANodeTheTemplateExpectsButTheModelLacksIsOneLine) {
  WriteResource("Models/Car.glb", car);
  Ref<GameObject> t = CarTemplate("Models/Car", R"(["Body", "Body/Spoiler"])");
  ASSERT_TRUE(t);
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Count("has no node \"Body/Spoiler\""), 1);
  EXPECT_TRUE(t->transform().Find("Body/Hood"));  // what the model has is still there
}

TEST_F(ModelTest, AMissingTextureIsOneLineAndTheMaterialKeepsItsColour) {
  WriteResource("Models/NoTexture.glb", Fixture("NoTexture.glb"));
  Ref<GameObject> t = CarTemplate("Models/NoTexture", R"(["Box"])");
  ASSERT_TRUE(t);
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Count("its texture \"Gone.png\" is missing"), 1);
  Ref<Material> m = Child(*t, "Box")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial();
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->mainTexture());

  // Beside the model it is found (by its resource path, without ".png").
  Resources::UnloadUnusedAssets();
  World::DestroyNow(t.get());
  Log::Clear();
  WriteResource("Models/Gone.png", Fixture("../../../../assets/Resources/Models/Shared/BlobShadow.png"));
  Ref<Model> model = Resources::Load<Model>("Models/NoTexture");
  ASSERT_TRUE(model);
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_TRUE(model->nodes()[0].parts[0].material->mainTexture());
}

// A challenge start drops unused assets: the pictures beside a model that something still draws
// must stay, or the city's walls and roads turn blank.
TEST_F(ModelTest, APictureBesideTheModelStaysLoadedWhileACopyDrawsIt) {
  WriteResource("Models/NoTexture.glb", Fixture("NoTexture.glb"));
  WriteResource("Models/Gone.png", Fixture("../../../../assets/Resources/Models/Shared/BlobShadow.png"));
  Ref<GameObject> copy = Resources::Instantiate(CarTemplate("Models/NoTexture", R"(["Box"])"));
  ASSERT_TRUE(copy);
  Ref<Material> m = Child(*copy, "Box")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial();
  ASSERT_TRUE(m && m->mainTexture());
  Resources::UnloadUnusedAssets();
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->mainTexture());
}

TEST_F(ModelTest, PngPicturesLoadWithRowsFromTheLowerLeft) {
  // The kerb picture: red and white bands 16 rows high, red at the top of the file.
  WriteResource("Pics/Kerb.png", Fixture("../../../../assets/Resources/Models/LapRace/Kerb.png"));
  Ref<Texture2D> t = Resources::Load<Texture2D>("Pics/Kerb");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 16);
  EXPECT_EQ(t->height(), 32);
  EXPECT_GT(t->GetPixel(0, 31).r, 0.8f);
  EXPECT_LT(t->GetPixel(0, 31).g, 0.2f);
  EXPECT_GT(t->GetPixel(0, 0).g, 0.9f);

  WriteResource("Pics/Bad.png", "\x89PNG not really");
  EXPECT_FALSE(Resources::Load<Texture2D>("Pics/Bad"));
  EXPECT_EQ(Log::Count("not a readable image"), 1);
}

TEST_F(ModelTest, TheContentCheckNamesBrokenModelsAndPictures) {
  WriteResource("Models/Car.glb", car);
  WriteResource("Models/Cut.glb", car.substr(0, 200));
  WriteResource("Pics/Bad.png", "nope");
  std::vector<ContentError> problems;
  for (const ContentError& e : CheckContent(dir))
    if (e.file.starts_with("Resources/")) problems.push_back(e);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].file, "Resources/Models/Cut.glb");
  EXPECT_NE(problems[0].message.find("malformed glTF binary"), std::string::npos);
  EXPECT_EQ(problems[1].file, "Resources/Pics/Bad.png");
}

}  // namespace
