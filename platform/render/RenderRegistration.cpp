/*
 * Connects type and kind names in content to the code that builds them. Component types go in
 * through a macro. Asset kinds pair a name with a load function and, for some, a visitor for the
 * references the asset holds; file extensions then map to a kind by that name.
 */
#include "platform/render/RenderRegistration.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/LODGroup.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PngLoader.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/render/TextMesh.h"

namespace platform {

void RegisterRenderComponents() {
  REGISTER_COMPONENT(MeshFilter);
  REGISTER_COMPONENT(MeshRenderer);
  REGISTER_COMPONENT(SkinnedMeshRenderer);
  REGISTER_COMPONENT(ParticleSystem);
  REGISTER_COMPONENT(ParticleSystemRenderer);
  REGISTER_COMPONENT(Light);
  REGISTER_COMPONENT(LensFlare);
  REGISTER_COMPONENT(Projector);
  REGISTER_COMPONENT(Camera);
  REGISTER_COMPONENT(TextMesh);
  REGISTER_COMPONENT(LODGroup);
  REGISTER_COMPONENT(BlurEffect);
  REGISTER_COMPONENT(MotionBlur);
  REGISTER_COMPONENT(AmbientOcclusion);
  REGISTER_COMPONENT(Sky);

  // The visitor receives a plain Asset and casts it without a check, so the loader registered
  // under this name has to produce a Material.
  AssetTypes::Register("Material", LoadMaterialAsset, [](Asset& a, FieldVisitor& v) {
    static_cast<Material&>(a).VisitTextureRefs(v);
  });
  AssetTypes::Register("Texture2D", LoadTextureAsset);
  AssetTypes::Register("RenderTexture", LoadRenderTextureAsset);
  AssetTypes::Register("Mesh", LoadMeshAsset);
  // The same unchecked cast applies here: whatever loads as this kind must be a Model.
  AssetTypes::Register("Model", LoadGltfAsset,
                       [](Asset& a, FieldVisitor& v) { static_cast<Model&>(a).VisitRefs(v); });
  // The second argument repeats the kind name registered just above; renaming one means renaming
  // both.
  AssetTypes::RegisterExtension(".glb", "Model");
  AssetTypes::Register("PngTexture", LoadPngAsset);
  AssetTypes::RegisterExtension(".png", "PngTexture");
}

}  // namespace platform
