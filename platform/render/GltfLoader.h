#pragma once
// Model files: glTF 2.0 binaries (".glb"). Meshes keep their normals and UVs, materials map onto
// ours (base colour and its texture, metallic, roughness as 1 − "_Glossiness", emission, alpha
// blending for glass), nodes keep their names and local poses. glTF is right-handed, the engine
// left-handed: x is mirrored and the winding turned on load. Textures are embedded PNGs or PNG
// files beside the model under Resources; a texture that is missing is reported and the
// material is drawn without it.
#include "platform/resources/AssetTypes.h"

namespace platform {

AssetLoad LoadGltfAsset(const AssetSource& source);

}  // namespace platform
