/*
 * Writes small JSON assets to a temporary resource folder and loads them back through Resources,
 * as game content would be. Materials name textures, and templates name materials and meshes, so
 * one load pulls in others by path. The tests check the loaded values, the message a bad file
 * leaves in the log, and that dropping unused assets spares whatever an instance still draws.
 */
#include <gtest/gtest.h>

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderRegistration.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "tests/platform/resources/TempAssets.h"

using namespace platform;

namespace {

class RenderAssetsTest : public content_fixtures::TempAssetsTest {
 protected:
  void SetUp() override {
    TempAssetsTest::SetUp();
    // The templates below name MeshFilter, MeshRenderer and Light as text, so these types are
    // registered before a test loads one.
    RegisterRenderComponents();
  }
};

TEST_F(RenderAssetsTest, MaterialLoadsFromJsonWithItsTexture) {
  WriteResource("Textures/Body.json",
                R"({"kind": "Texture2D", "width": 4, "height": 2, "color": "#FF0000"})");
  // Colours come in two forms, a list of numbers or a hex string. A list of three leaves alpha at
  // 1, which is why _Color equals Color::blue. A null texture is accepted and leaves the slot
  // empty.
  WriteResource("Materials/Body.json", R"({"kind": "Material", "shader": "Car/Paint",
      "floats": {"_Glossiness": 0.6, "_Metallic": 1},
      "colors": {"_Color": [0, 0, 1], "_OverlayColor": "#FFFFFF80"},
      "textures": {"_MainTex": {"asset": "Textures/Body"}, "_OverlayMainTex": null},
      "keywords": ["_EMISSION"], "doubleSided": true})");
  Ref<Material> m = Resources::Load<Material>("Materials/Body");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->name(), "Body");
  EXPECT_EQ(m->resourcePath(), "Materials/Body");
  EXPECT_EQ(m->shaderName(), "Car/Paint");
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.6f);
  EXPECT_FLOAT_EQ(m->GetFloat("_ReflectionGlossiness"), 0.5f);  // the shader's default
  EXPECT_EQ(m->color(), Color::blue);
  // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(m->GetColor("_OverlayColor").a, 128 / 255.0f, 1e-4);
  EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(m->doubleSided());
  EXPECT_TRUE(Material(*m).doubleSided());  // a renderer's own copy shows both sides too
  Ref<Texture> t = m->mainTexture();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 4);
  // mainTexture() is typed as the general Texture, so it is cast to Texture2D before its pixels
  // can be read.
  EXPECT_EQ(t.As<Texture2D>()->GetPixel(0, 0), Color::red);
  EXPECT_FALSE(m->GetTexture("_OverlayMainTex"));
}

TEST_F(RenderAssetsTest, ATextureMayListItsPixelsFromTheLowerLeft) {
  // Pixels run along a row and then upwards, so pixel (x, y) is item y * width + x: item 1 is (1,
  // 0), item 2 is (0, 1) and item 3 is (1, 1).
  WriteResource("Textures/Stripes.json", R"({"kind": "Texture2D", "width": 2, "height": 2,
      "pixels": ["#FF0000", "#00FF00", [0, 0, 1], "#FFFFFF00"]})");
  Ref<Texture2D> t = Resources::Load<Texture2D>("Textures/Stripes");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetPixel(1, 0), Color::green);
  EXPECT_EQ(t->GetPixel(0, 1), Color::blue);
  EXPECT_EQ(t->GetPixel(1, 1), Color(1, 1, 1, 0));
}

TEST_F(RenderAssetsTest, BadMaterialFilesNameTheField) {
  // The error is a piece of text the log must contain, in most cases the field at fault with its
  // path, such as floats._Glossiness.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"kind": "Material", "shader": "Nope"})", "unknown shader"},
      {R"({"kind": "Material", "floats": {"_Glossiness": "high"}})", "floats._Glossiness"},
      {R"({"kind": "Material", "textures": {"_MainTex": {"asset": "Textures/Missing"}}})",
       "textures._MainTex"},
      {R"({"kind": "Material", "colour": [1, 0, 0]})", "colour"},
      {R"({"kind": "Texture2D", "width": 0})", "width"},
      {R"({"kind": "Texture2D", "width": 2, "height": 2, "pixels": ["#FF0000"]})", "pixels"},
      {R"({"kind": "RenderTexture", "depth": 8})", "depth"},
      {R"({"kind": "Mesh", "primitive": "Torus"})", "Torus"},
      {R"({"kind": "Mesh", "vertices": [[0,0,0]], "triangles": [0, 0, 1]})", "triangles"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a path of its own, so no load can be answered with the result of an earlier
    // one.
    std::string path = "Bad/Asset" + std::to_string(n++);
    WriteResource(path + ".json", c.json);
    // Without this, a line left by an earlier case could satisfy the check below.
    Log::Clear();
    // The cases mix materials, textures and meshes, so they are loaded as plain Asset; a null then
    // comes from the bad content and not from asking for the wrong type.
    EXPECT_FALSE(Resources::Load<Asset>(path)) << c.json;
    EXPECT_TRUE(Log::Contains(c.error))
        << c.json << " → " << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  }
}

TEST_F(RenderAssetsTest, TemplateRenderersTakeMaterialsAndMeshes) {
  WriteResource("Materials/Glass.json", R"({"kind": "Material", "shader": "Unlit/Color"})");
  WriteResource("Meshes/Box.json", R"({"kind": "Mesh", "primitive": "Cube"})");
  // Enum fields are written as numbers: 0 is read back below as ShadowCastingMode::Off, and the
  // lamp's type 2 as LightType::Spot.
  WriteResource("Props/Box.json", R"({"kind": "template", "root": {"components": [
      {"type": "MeshFilter", "fields": {"mesh": {"asset": "Meshes/Box"}}},
      {"type": "MeshRenderer", "fields": {"materials": [{"asset": "Materials/Glass"}], "shadowCastingMode": 0}}]}})");
  WriteResource("Props/Lamp.json", R"({"kind": "template", "root": {"components": [
      {"type": "Light", "enabled": false, "fields": {"type": 2, "range": 25, "color": [1, 0.5, 0]}}]}})");
  Ref<GameObject> box = Resources::Instantiate(Resources::Load<GameObject>("Props/Box"));
  ASSERT_TRUE(box);
  auto renderer = box->GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->sharedMaterial()->name(), "Glass");
  EXPECT_EQ(renderer->shadowCastingMode, ShadowCastingMode::Off);
  // Asking for material() copies here too, so painting this box would not change the loaded Glass
  // asset.
  EXPECT_EQ(renderer->material()->name(), "Glass (Instance)");
  EXPECT_NEAR(renderer->bounds().size().x, 1, 1e-5);
  // Loading a template's path as a component type gives the component on the template itself;
  // nothing is instantiated.
  auto light = Resources::Load<Light>("Props/Lamp");
  ASSERT_TRUE(light);
  EXPECT_FALSE(light->enabled());
  EXPECT_EQ(light->type, LightType::Spot);
  EXPECT_FLOAT_EQ(light->range, 25);
}

TEST_F(RenderAssetsTest, UsedMaterialsKeepTheirTexturesLoaded) {
  WriteResource("Textures/Atlas.json", R"({"kind": "Texture2D"})");
  WriteResource("Materials/City.json",
                R"({"kind": "Material", "textures": {"_MainTex": {"asset": "Textures/Atlas"}}})");
  WriteResource("Props/Building.json", R"({"kind": "template", "root": {"components": [
      {"type": "MeshRenderer", "fields": {"materials": [{"asset": "Materials/City"}]}}]}})");
  Ref<GameObject> building = Resources::Instantiate(Resources::Load<GameObject>("Props/Building"));
  Ref<Texture> atlas = Resources::Load<Texture>("Textures/Atlas");
  // The atlas is in use only through a chain: the building's renderer holds the City material,
  // which holds the texture. The sweep has to follow both steps, or the building would lose its
  // picture while still being drawn.
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(atlas);
  EXPECT_TRUE(building->GetComponent<MeshRenderer>()->sharedMaterial());
}

}  // namespace
