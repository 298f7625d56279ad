// The window drops back faces, so a triangle wound against its normals is a hole in the model:
// every committed model must wind each triangle clockwise seen from the side its normals face.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/GltfLoader.h"
#include "platform/render/Model.h"
#include "tests/platform/resources/TempAssets.h"

using namespace platform;

namespace {

class WindingTest : public content_fixtures::TempAssetsTest {};

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first triangle of `mesh` whose winding turns from its corners' normals, or −1.
int FirstTurnedTriangle(const Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& t = mesh.triangles();
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    const Vector3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
    if (face.sqrMagnitude() < 1e-14f) continue;  // no area: nothing to draw either way
    if (Vector3::Dot(face, normal) < 0) return int(i / 3);
  }
  return -1;
}

TEST_F(WindingTest, EveryModelWindsEachTriangleTowardsItsNormals) {
  int models = 0;
  for (const char* folder : {"assets/Resources/Models", "tests/platform/render/fixtures"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".glb") continue;
      const std::string file = entry.path().string(), bytes = Bytes(entry.path());
      const AssetLoad load = LoadGltfAsset({"Models/Checked", file, nullptr, bytes});
      auto* model = dynamic_cast<Model*>(load.asset.get());
      ASSERT_TRUE(model) << file << ": " << load.error;
      ++models;
      for (const ModelNode& node : model->nodes())
        for (const ModelPart& part : node.parts) {
          ASSERT_EQ(part.mesh->normals().size(), part.mesh->vertices().size()) << file;
          const int turned = FirstTurnedTriangle(*part.mesh);
          EXPECT_EQ(turned, -1) << file << ", node " << node.name << ", mesh "
                                << part.mesh->name() << ": triangle " << turned
                                << " is wound against its normals";
        }
    }
  }
  EXPECT_GT(models, 40);
}

}  // namespace
