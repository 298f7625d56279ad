// The picture itself: a point light lights what it reaches, a face shows its front (and its back
// only when double-sided), a material's overlay lies on its paint, a render texture holds its
// camera's frame, the blur softens an edge, the screen size follows the window, and F12 and
// screenshots read the real frame.
#include <filesystem>
#include <fstream>

#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UIRoot.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {
namespace {

class RendererWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(Open());
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->backgroundColor = Color::black;
    camera->farClipPlane = 5000;  // no fog on the test shapes
  }
  // An unlit white quad filling the left half of the view, two metres ahead.
  void WhiteLeftHalf() {
    Ref<GameObject> quad = GameObject::Create("Quad");
    quad->AddComponent<MeshFilter>()->set_sharedMesh(Mesh::BuiltIn(PrimitiveType::Quad));
    material = std::make_unique<Material>(Shader::Find("Unlit/Color"));
    material->set_color(Color::white);
    quad->AddComponent<MeshRenderer>()->set_sharedMaterial(Ref<Material>(material.get()));
    float halfHeight = 2 * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * camera->aspect();
    quad->transform().set_position({-halfWidth / 2, 0, 2});
    quad->transform().set_localScale({halfWidth, halfHeight * 2, 1});
  }
  Ref<Camera> camera;
  std::unique_ptr<Material> material;
};

}  // namespace

TEST_F(RendererWindowTest, TheSkyTakesTheCameraBackgroundAndAMeshItsMaterial) {
  camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
  WhiteLeftHalf();
  Frames(2);
  const int w = Screen::Width(), h = Screen::Height();
  Color left = Pixels(w / 4, h / 2, 1, 1)[0], right = Pixels(3 * w / 4, h / 2, 1, 1)[0];
  EXPECT_NEAR(left.r, 1.0f, 0.02f);
  EXPECT_NEAR(left.b, 1.0f, 0.02f);
  EXPECT_NEAR(right.r, 0.2f, 0.03f) << "the horizon is the background colour";
  EXPECT_NEAR(right.b, 0.6f, 0.03f);
}

// Each mesh is lit by the point lights whose reach touches it, and only by those: lamps by the
// left block brighten it and leave the right block as it was without them.
TEST_F(RendererWindowTest, APointLightLightsTheMeshItReachesAndNoOther) {
  material = std::make_unique<Material>(Shader::Find("Standard"));
  material->set_color({0.4f, 0.4f, 0.4f, 1});
  const float halfHeight = 2 * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * camera->aspect();
  for (float side : {-1.0f, 1.0f}) {
    Ref<GameObject> block = GameObject::Create("Half");
    block->AddComponent<MeshFilter>()->set_sharedMesh(Mesh::BuiltIn(PrimitiveType::Cube));
    block->AddComponent<MeshRenderer>()->set_sharedMaterial(Ref<Material>(material.get()));
    block->transform().set_position({side * halfWidth / 2, 0, 2});
    block->transform().set_localScale({halfWidth * 0.8f, halfHeight * 2, 0.2f});
  }
  const int w = Screen::Width(), h = Screen::Height();
  auto brightness = [&](int x) {
    Color c = Pixels(x, h / 2, 1, 1)[0];
    return c.r + c.g + c.b;
  };
  Frames(2);
  const float leftUnlit = brightness(w / 4), rightUnlit = brightness(3 * w / 4);
  // One lamp before the left block and one behind it, each 0.4 m off its faces: both reach it,
  // neither reaches the right block's nearest edge.
  for (float z : {1.5f, 2.5f}) {
    Ref<GameObject> lamp = GameObject::Create("Lamp");
    Ref<Light> light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->intensity = 2;
    light->range = 1;
    lamp->transform().set_position({-halfWidth / 2, 0, z});
  }
  Frames(2);
  EXPECT_GT(brightness(w / 4), leftUnlit + 0.3f);
  EXPECT_NEAR(brightness(3 * w / 4), rightUnlit, 0.01f);
}

// Back faces are dropped unless the material is double-sided, whose back is lit as a front:
// three lit quads side by side (one-sided, double-sided, one-sided and mirrored), each with a
// lamp on the camera's side, all show while their fronts face the camera; turned round, only
// the double-sided one does.
TEST_F(RendererWindowTest, AOneSidedFaceShowsOnlyItsFrontAndADoubleSidedOneBoth) {
  material = std::make_unique<Material>(Shader::Find("Standard"));
  material->set_color({0.4f, 0.4f, 0.4f, 1});
  Material twoSided(*material);
  twoSided.set_doubleSided(true);
  const float halfHeight = 2 * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * camera->aspect();
  const float xs[3] = {-halfWidth * 2 / 3, 0, halfWidth * 2 / 3};
  std::vector<Ref<GameObject>> quads;
  for (int i = 0; i < 3; ++i) {
    Ref<GameObject> quad = GameObject::Create("Quad");
    quad->AddComponent<MeshFilter>()->set_sharedMesh(Mesh::BuiltIn(PrimitiveType::Quad));
    quad->AddComponent<MeshRenderer>()->set_sharedMaterial(
        Ref<Material>(i == 1 ? &twoSided : material.get()));
    quad->transform().set_position({xs[i], 0, 2});
    quad->transform().set_localScale({halfWidth * 0.5f * (i == 2 ? -1 : 1), halfHeight * 2, 1});
    quads.push_back(quad);
    Ref<Light> light = GameObject::Create("Lamp")->AddComponent<Light>();
    light->type = LightType::Point;
    light->intensity = 2;
    light->range = 1;
    light->transform().set_position({xs[i], 0, 1.6f});
  }
  const int w = Screen::Width(), h = Screen::Height();
  auto brightness = [&](int i) {
    Color c = Pixels(int(w * (0.5f + xs[i] / (2 * halfWidth))), h / 2, 1, 1)[0];
    return c.r + c.g + c.b;
  };
  Frames(2);
  EXPECT_GT(brightness(0), 0.5f) << "a one-sided face seen from its front";
  EXPECT_GT(brightness(1), 0.5f) << "a double-sided face seen from its front";
  EXPECT_GT(brightness(2), 0.5f) << "a mirrored one-sided face seen from its front";
  for (const Ref<GameObject>& quad : quads) quad->transform().set_eulerAngles({0, 180, 0});
  Frames(2);
  EXPECT_LT(brightness(0), 0.05f) << "a one-sided face seen from behind is dropped";
  EXPECT_GT(brightness(1), 0.5f) << "a double-sided face is lit on the side facing the eye";
  EXPECT_LT(brightness(2), 0.05f) << "a mirrored one-sided face seen from behind is dropped";
}

TEST_F(RendererWindowTest, AnOverlayLiesOnThePaintByItsAlphaAndClearingItBringsThePaintBack) {
  WhiteLeftHalf();
  const Color paint{0, 0, 1, 1};
  material->set_color(paint);
  // Opaque on the quad's left half (u < 0.5), clear on its right.
  Texture2D vinyl(2, 1, Color::clear);
  vinyl.SetPixel(0, 0, Color::white);
  vinyl.filterMode = FilterMode::Point;
  vinyl.wrapMode = TextureWrapMode::Clamp;
  vinyl.Apply();
  material->SetTexture(Material::kOverlayTexture, Ref<Texture>(&vinyl));
  const int w = Screen::Width(), h = Screen::Height();
  auto expectNear = [](Color got, Color want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 0.03f) << where;
    EXPECT_NEAR(got.g, want.g, 0.03f) << where;
    EXPECT_NEAR(got.b, want.b, 0.03f) << where;
  };
  struct {
    Color tint, opaquePart;
  } cases[] = {{{1, 0, 0, 1}, {1, 0, 0, 1}},            // the tint where the vinyl is opaque
               {{1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}}};  // half over the paint
  for (const auto& c : cases) {
    material->SetColor(Material::kOverlayColor, c.tint);
    Frames(2);
    expectNear(Pixels(w / 8, h / 2, 1, 1)[0], c.opaquePart, "under the vinyl");
    expectNear(Pixels(3 * w / 8, h / 2, 1, 1)[0], paint, "where the vinyl is clear");
  }
  material->SetTexture(Material::kOverlayTexture, {});
  Frames(2);
  expectNear(Pixels(w / 8, h / 2, 1, 1)[0], paint, "cleared");
}

TEST_F(RendererWindowTest, ARenderTextureHoldsItsCamerasPictureForATextureWidget) {
  RenderTexture target(64, 64, 24);
  Ref<Camera> still = GameObject::Create("Still")->AddComponent<Camera>();
  still->backgroundColor = {1, 0, 0, 1};
  still->targetTexture = Ref<RenderTexture>(&target);
  still->depth = -1;
  Ref<UIRoot> root = UIRoot::Create();
  Ref<TextureWidget> backdrop =
      GameObject::Create("Backdrop", root->transform())->AddComponent<TextureWidget>();
  backdrop->width = 4000;
  backdrop->height = 4000;
  backdrop->mainTexture = Ref<Texture>(&target);
  Frames(2);
  std::vector<Color> held;
  ASSERT_TRUE(Rendering::Backend().ReadPixels(&target, 32, 32, 1, 1, held));
  EXPECT_NEAR(held[0].r, 1.0f, 0.05f);
  EXPECT_NEAR(held[0].g, 0.0f, 0.02f);
  Color shown = Pixels(Screen::Width() / 2, Screen::Height() / 2, 1, 1)[0];
  EXPECT_NEAR(shown.r, 1.0f, 0.05f) << "the widget shows the texture over the black screen";
  still->targetTexture = {};
}

TEST_F(RendererWindowTest, TheBlurSoftensAHardEdge) {
  WhiteLeftHalf();
  Frames(2);
  const int w = Screen::Width(), y = Screen::Height() / 2;
  std::vector<Color> sharp = Pixels(w / 2 - 6, y, 12, 1);
  Ref<BlurEffect> blur = camera->gameObject().AddComponent<BlurEffect>();
  blur->blurSize = 3;
  blur->iterations = 2;
  Frames(2);
  std::vector<Color> soft = Pixels(w / 2 - 6, y, 12, 1);
  auto between = [](const std::vector<Color>& row) {
    return std::count_if(row.begin(), row.end(), [](Color c) { return c.g > 0.1f && c.g < 0.9f; });
  };
  EXPECT_LE(between(sharp), 1);
  EXPECT_GE(between(soft), 4);
  blur->set_enabled(false);
  Frames(2);
  EXPECT_LE(between(Pixels(w / 2 - 6, y, 12, 1)), 1) << "switched off, the edge is hard again";
}

TEST_F(RendererWindowTest, TextPlacedInTheWorldDrawsWhereItStands) {
  Ref<GameObject> sign = GameObject::Create("Sign");
  sign->transform().set_position({0, 0, 3});
  Ref<TextMesh> text = sign->AddComponent<TextMesh>();
  text->text = "HELLO";
  text->fontSize = 64;
  text->anchor = TextAnchor::MiddleCenter;
  Frames(2);
  const int w = Screen::Width(), h = Screen::Height();
  auto bright = [](const std::vector<Color>& block) {
    return std::count_if(block.begin(), block.end(), [](Color c) { return c.g > 0.8f; });
  };
  EXPECT_GT(bright(Pixels(w / 2 - 100, h / 2 - 40, 200, 80)), 200) << "the letters at the centre";
  EXPECT_EQ(bright(Pixels(0, 0, 200, 80)), 0);
}

TEST_F(RendererWindowTest, TheScreenSizeFollowsTheWindow) {
  Window::Resize(800, 600);
  Frames(2);
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 600);
  std::vector<Color> all;
  EXPECT_TRUE(Rendering::Backend().ReadPixels(nullptr, 0, 0, 800, 600, all));
  EXPECT_FALSE(Rendering::Backend().ReadPixels(nullptr, 0, 0, 1280, 720, all));
}

TEST_F(RendererWindowTest, F12AndScreenshotsWriteTheRealFrame) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("window-shots-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  ScreenCapture::SetDirectory(dir);
  // A curtain of pure green over the whole screen.
  Ref<Widget> curtain =
      GameObject::Create("Curtain", UIRoot::Create()->transform())->AddComponent<Widget>();
  curtain->width = curtain->height = 4000;
  curtain->color = {0, 1, 0, 1};
  Frames(2);
  PushKey(SDLK_F12, true);
  PushKey(SDLK_F12, false);
  Frames(1);
  ASSERT_FALSE(Window::LastScreenshot().empty());
  const std::filesystem::path shot = Window::LastScreenshot();
  EXPECT_EQ(shot.parent_path(), std::filesystem::weakly_canonical(dir));
  EXPECT_TRUE(shot.filename().string().starts_with("screenshot-"));

  // The PNG holds the frame: its stored (uncompressed) rows carry the green.
  std::ifstream in(shot, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  const std::string green("\x00\xff\x00\xff", 4);
  EXPECT_NE(png.find(green + green + green), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace window_test
