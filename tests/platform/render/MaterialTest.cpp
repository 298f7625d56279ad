/*
 * Checks who owns a material and who sees a change to it. Renderers hold a shared material until
 * material() or materials() is called; that first call puts a private copy in the slot, and later
 * reads, shared ones included, return the copy. The tests follow such copies through painting,
 * Instantiate and the destruction of their renderer. Others cover shader defaults, shader lookup
 * and the world bounds a renderer works out from its mesh and transform.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace platform;

class MaterialTest : public testing_support::EngineTest {};

TEST_F(MaterialTest, NewMaterialStartsWithItsShaderDefaults) {
  Material m(Shader::Find("Standard"));
  EXPECT_EQ(m.shaderName(), "Standard");
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
  EXPECT_EQ(m.color(), Color::white);
  EXPECT_FALSE(m.HasProperty("_Nothing"));
  // Reading a property that is not there gives zero or clear instead of failing, so HasProperty is
  // the way to tell missing from zero.
  EXPECT_EQ(m.GetFloat("_Nothing"), 0.0f);
  EXPECT_EQ(m.GetColor("_Nothing"), Color::clear);
  m.SetFloat("_Metallic", 0.7f);
  m.SetColor("_OverlayColor", Color::red);
  EXPECT_FLOAT_EQ(m.GetFloat("_Metallic"), 0.7f);
  EXPECT_EQ(m.GetColor("_OverlayColor"), Color::red);
  EXPECT_TRUE(m.HasProperty("_OverlayColor"));
}

TEST_F(MaterialTest, UnknownShaderIsNullAndLogged) {
  EXPECT_FALSE(Shader::Find("No/Such Shader"));
  // The log line holds the name asked for, so a misspelt shader can be found from the log.
  EXPECT_TRUE(Log::Contains("No/Such Shader"));
  EXPECT_TRUE(Shader::Find("Mobile/DiffuseCustom"));
  EXPECT_TRUE(Shader::Find("Legacy Shaders/Self-Illumin/Diffuse"));
}

TEST_F(MaterialTest, RendererCopyIsNamedInstanceAndIndependentOfTheSharedMaterial) {
  Material shared;
  shared.set_name("Body");
  shared.set_resourcePath("Materials/Body");
  shared.SetFloat("_Glossiness", 0.2f);

  auto a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->set_sharedMaterial(Ref<Material>(shared));
  b->set_sharedMaterial(Ref<Material>(shared));

  // sharedMaterial never copies.
  EXPECT_EQ(a->sharedMaterial(), Ref<Material>(shared));

  // The first call makes the copy and stores it in the renderer's slot, which is why
  // sharedMaterial() returns it too from here on.
  Ref<Material> own = a->material();
  ASSERT_TRUE(own);
  EXPECT_EQ(own->name(), "Body (Instance)");
  EXPECT_FALSE(own == Ref<Material>(shared));
  // The copy is no longer the asset at that path, so it does not carry the path on.
  EXPECT_TRUE(own->resourcePath().empty());
  EXPECT_FLOAT_EQ(own->GetFloat("_Glossiness"), 0.2f);  // starts as a copy
  // Asking again gives the same copy, not a copy of the copy.
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(a->sharedMaterial(), own);

  own->set_color(Color::blue);
  own->SetFloat("_Glossiness", 0.9f);
  EXPECT_EQ(shared.color(), Color::white);
  EXPECT_FLOAT_EQ(shared.GetFloat("_Glossiness"), 0.2f);
  EXPECT_EQ(b->sharedMaterial(), Ref<Material>(shared));

  // A change to the shared material reaches b but not a's copy.
  shared.set_color(Color::green);
  EXPECT_EQ(b->sharedMaterial()->color(), Color::green);
  EXPECT_EQ(own->color(), Color::blue);

  // The copy belongs to the renderer and goes with it.
  World::DestroyNow(a.get());
  // A Ref turns false when its target is destroyed; holding one does not keep the material alive.
  EXPECT_FALSE(own);
}

TEST_F(MaterialTest, MaterialsCopiesEverySlotOnce) {
  Material body, glass;
  body.set_name("Body");
  glass.set_name("Glass");
  auto r = GameObject::Create("car")->AddComponent<MeshRenderer>();
  // The third slot is empty on purpose: it must stay empty and keep its place, since slots are
  // matched by index.
  r->set_sharedMaterials({Ref<Material>(body), Ref<Material>(glass), Ref<Material>()});
  std::vector<Ref<Material>> own = r->materials();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[0]->name(), "Body (Instance)");
  EXPECT_EQ(own[1]->name(), "Glass (Instance)");
  EXPECT_FALSE(own[2]);
  EXPECT_EQ(r->materials()[1], own[1]);
  EXPECT_EQ(r->sharedMaterials()[0], own[0]);
}

TEST_F(MaterialTest, CopiedObjectKeepsItsPaintWhenTheOriginalGoes) {
  Material shared;
  shared.set_name("Paint");
  Ref<GameObject> car = GameObject::Create("car");
  auto r = car->AddComponent<MeshRenderer>();
  r->set_sharedMaterial(Ref<Material>(shared));
  // The original now has a private red copy, and that copy, not the white shared material, is what
  // Instantiate finds in the slot.
  r->material()->set_color(Color::red);

  Ref<GameObject> copy = Instantiate(car);
  auto copied = copy->GetComponent<MeshRenderer>();
  Ref<Material> paint = copied->sharedMaterial();
  ASSERT_TRUE(paint);
  EXPECT_FALSE(paint == r->sharedMaterial()) << "the copy owns its own paint";
  EXPECT_EQ(paint->name(), "Paint (Instance)");
  EXPECT_EQ(paint->color(), Color::red);
  EXPECT_EQ(copied->material(), paint) << "already the copy's own: no second suffix";

  // This destroys the original's private material as well. Had the two objects shared it, paint
  // would turn false here.
  World::DestroyNow(car.get());
  ASSERT_TRUE(paint);
  EXPECT_EQ(copied->sharedMaterial()->color(), Color::red);
  EXPECT_EQ(shared.color(), Color::white);
}

TEST_F(MaterialTest, BoundsFollowTheMeshAndTheTransform) {
  auto go = GameObject::Create("box");
  go->AddComponent<MeshFilter>()->set_sharedMesh(Mesh::BuiltIn(PrimitiveType::Cube));
  auto r = go->AddComponent<MeshRenderer>();
  go->transform().set_position({10, 0, 0});
  go->transform().set_localScale({2, 4, 2});
  // The cube has sides of 1, so half sizes are 0.5 times the scale: 0.5 * 2 = 1 along x and 0.5 *
  // 4 = 2 along y.
  Bounds b = r->bounds();
  EXPECT_NEAR(b.center.x, 10, 1e-5);
  EXPECT_NEAR(b.extents.x, 1, 1e-5);
  EXPECT_NEAR(b.extents.y, 2, 1e-5);
  // Turned 45 degrees about y, the box's footprint widens to the diagonal.
  go->transform().set_localScale(Vector3::one);
  go->transform().set_rotation(Quaternion::Euler(0, 45, 0));
  // The half size along x is 0.5 * cos 45 + 0.5 * sin 45, about 0.707, which is the square root of
  // 0.5.
  EXPECT_NEAR(r->bounds().extents.x, std::sqrt(0.5f), 1e-5);
}
