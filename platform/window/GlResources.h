#pragma once
// GL objects the backend keeps per scene object: render targets, uploaded meshes and textures,
// and a batch of flat quads drawn with one call per texture and mode.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/scene/Object.h"

namespace platform {
class Mesh;
class Texture2D;
}  // namespace platform

namespace platform::gl {

inline std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.generation) << 32) | id.index; }
inline ObjectId IdOf(std::uint64_t key) {
  return {std::uint32_t(key & 0xffffffffu), std::uint32_t(key >> 32)};
}

// A framebuffer with a colour texture and, when asked, a depth buffer; or the window's own
// (framebuffer 0, nothing of ours to free).
struct Target {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  bool window = false;
  bool valid() const { return fbo != 0 || window; }
};
// False (and nothing made) when the driver refuses the framebuffer.
bool MakeTarget(Target& target, int width, int height, bool withDepth);
void FreeTarget(Target& target);

struct MeshBuffers {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  std::uint64_t revision = 0;
};
// Uploads positions, normals (flat ones when the mesh has none) and texture coordinates.
void UploadMesh(const Mesh& mesh, MeshBuffers& buffers);
void FreeMesh(MeshBuffers& buffers);

struct TextureUpload {
  GLuint id = 0;
  int width = 0, height = 0, applied = -1;
};
// Uploads the texture when it is new, resized or applied since.
void UploadTexture(const Texture2D& texture, TextureUpload& upload);
GLuint MakeSolidTexture(Color color);

// Blend modes of flat quads.
enum class Blend { Alpha, Additive };

struct FlatVertex {
  float x, y, z, u, v, r, g, b, a;
};

class FlatBatch {
 public:
  ~FlatBatch();
  void Init();
  // Adds a quad (corners in order around it); flushes first when the state differs.
  void Quad(const Vector3 corners[4], const float uv[4][2], Color color, int mode, GLuint texture,
            Blend blend);
  void Triangles(const std::vector<FlatVertex>& vertices, int mode, GLuint texture, Blend blend);
  // Draws what is pending with `program` (its uMatrix and uMode are set here).
  void Flush();
  void Begin(GLuint program, GLint matrixUniform, GLint modeUniform, const Matrix4x4& matrix);
  int drawCalls() const { return drawCalls_; }
  void ResetCount() { drawCalls_ = 0; }

 private:
  void Switch(int mode, GLuint texture, Blend blend);
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<FlatVertex> pending_;
  int mode_ = 0;
  GLuint texture_ = 0;
  Blend blend_ = Blend::Alpha;
  GLint modeUniform_ = -1;
  int drawCalls_ = 0;
};

// Column-major floats for glUniformMatrix4fv.
void ToGl(const Matrix4x4& m, float out[16]);

}  // namespace platform::gl
