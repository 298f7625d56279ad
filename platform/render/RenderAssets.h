#pragma once
// The asset files of the render layer, under Resources (see docs/content-format.md):
//
//   {"kind": "Material", "shader": "Car/Paint", "floats": {"_Glossiness": 0.6},
//    "colors": {"_Color": [1, 0, 0], "_OverlayColor": "#FFFFFF80"},
//    "textures": {"_MainTex": {"asset": "Textures/Body"}}, "keywords": ["_EMISSION"]}
//   {"kind": "Texture2D", "width": 256, "height": 256, "color": [1, 1, 1]}
//   {"kind": "RenderTexture", "width": 1024, "height": 512, "depth": 24}
//   {"kind": "Mesh", "primitive": "Cube"}  or  {"kind": "Mesh", "vertices": [[0,0,0], ...],
//    "uv": [[0,0], ...], "triangles": [0, 1, 2, ...]}  (normals and bounds are recalculated)
//
// Members not listed are errors; a material's shader must be a known one (Shader::Names()).
#include "platform/resources/AssetTypes.h"

namespace platform {

AssetLoad LoadMaterialAsset(const AssetSource& source);
AssetLoad LoadTextureAsset(const AssetSource& source);
AssetLoad LoadRenderTextureAsset(const AssetSource& source);
AssetLoad LoadMeshAsset(const AssetSource& source);

}  // namespace platform
