/*
 * Creates, fills and frees the GL objects behind render targets, meshes and textures, and gathers
 * flat triangles into one draw call per run of equal state. The make and upload functions put GL
 * names into plain structs, where 0 means not made yet; these have no destructors, so their owner
 * must free them. Mesh and batch vertices share fixed attribute slots: 0 position, 1 normal, 2
 * texture coordinates, 3 colour. A batch needs Init once, then Begin, then quads or triangles,
 * then Flush, with the GL context current throughout.
 */
#include "platform/window/GlResources.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace platform::gl {

// Can be called again to resize: the old objects go first. Sizes below 1 become 1. The picture's
// contents are undefined until something clears or draws it, and framebuffer 0 is bound on return,
// so the caller binds the target itself.
bool MakeTarget(Target& target, int width, int height, bool withDepth) {
  FreeTarget(target);
  target.width = std::max(1, width);
  target.height = std::max(1, height);
  glGenTextures(1, &target.color);
  glBindTexture(GL_TEXTURE_2D, target.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 exists; GL's default minifying filter expects mipmaps and would leave the texture
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &target.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  }
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Zeroes the struct as well, so valid() is false after a refusal.
  if (!complete) FreeTarget(target);
  return complete;
}

// Names that are 0 are skipped, and the reset makes a second call do nothing.
void FreeTarget(Target& target) {
  if (target.fbo) glDeleteFramebuffers(1, &target.fbo);
  if (target.color) glDeleteTextures(1, &target.color);
  if (target.depth) glDeleteRenderbuffers(1, &target.depth);
  target = Target{};
}

void UploadMesh(const Mesh& mesh, MeshBuffers& buffers) {
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& triangles = mesh.triangles();
  std::vector<float> data;
  std::vector<GLuint> indices;
  // One normal per vertex keeps the mesh's own shared vertices and index list. Any other count,
  // not just none, takes the flat path.
  const bool smooth = normals.size() == positions.size();
  if (smooth) {
    data.reserve(positions.size() * 8);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      // Vertices past the end of the uv list get a default coordinate.
      Vector2 t = i < uv.size() ? uv[i] : Vector2{};
      data.insert(data.end(), {positions[i].x, positions[i].y, positions[i].z, normals[i].x,
                               normals[i].y, normals[i].z, t.x, t.y});
    }
    indices.assign(triangles.begin(), triangles.end());
  } else {
    // No normals: each triangle gets its own face normal.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      const Vector3& a = positions[triangles[t]];
      // A vertex shared by faces at different angles needs a different normal in each, so corners
      // are copied: a cube of 8 vertices and 12 triangles becomes 36 vertices. The order of the
      // corners decides which side the normal points to.
      Vector3 n = Vector3::Cross(positions[triangles[t + 1]] - a, positions[triangles[t + 2]] - a)
                      .normalized();
      for (int k = 0; k < 3; ++k) {
        int i = triangles[t + k];
        Vector2 c = std::size_t(i) < uv.size() ? uv[i] : Vector2{};
        data.insert(data.end(),
                    {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, c.x, c.y});
        // Runs 0, 1, 2 and on, since no corner is shared; both paths can then be drawn by index.
        indices.push_back(GLuint(indices.size()));
      }
    }
  }
  // First upload only: a later one refills the same buffers under the same names.
  if (!buffers.vao) {
    glGenVertexArrays(1, &buffers.vao);
    glGenBuffers(1, &buffers.vbo);
    glGenBuffers(1, &buffers.ibo);
  }
  glBindVertexArray(buffers.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be made while that array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  buffers.indexCount = GLsizei(indices.size());
  // Comparing this with the mesh's own revision tells whether the upload is stale.
  buffers.revision = mesh.revision();
}

void FreeMesh(MeshBuffers& buffers) {
  if (buffers.vao) glDeleteVertexArrays(1, &buffers.vao);
  if (buffers.vbo) glDeleteBuffers(1, &buffers.vbo);
  if (buffers.ibo) glDeleteBuffers(1, &buffers.ibo);
  buffers = MeshBuffers{};
}

namespace {
// Clamps, then rounds to nearest: 0.5 gives 127.5 and so 128, while 1.7 gives 255.
std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Upload(GLuint id, int width, int height, const std::vector<std::uint8_t>& rgba, bool repeat,
            bool point = false) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  // Point: small patterns (the vinyls' 8×8 masks) keep hard edges when stretched over a car.
  const GLint filter = point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

void UploadTexture(const Texture2D& texture, TextureUpload& upload) {
  // The id is tested first: it is 0 until the first upload, whatever the other fields hold.
  if (upload.id && upload.width == texture.width() && upload.height == texture.height() &&
      upload.applied == texture.applyCount())
    return;
  if (!upload.id) glGenTextures(1, &upload.id);
  std::vector<Color> pixels = texture.GetPixels();
  std::vector<std::uint8_t> rgba(pixels.size() * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgba[i * 4] = Byte(pixels[i].r);
    rgba[i * 4 + 1] = Byte(pixels[i].g);
    rgba[i * 4 + 2] = Byte(pixels[i].b);
    rgba[i * 4 + 3] = Byte(pixels[i].a);
  }
  Upload(upload.id, texture.width(), texture.height(), rgba,
         texture.wrapMode == TextureWrapMode::Repeat, texture.filterMode == FilterMode::Point);
  upload.width = texture.width();
  upload.height = texture.height();
  upload.applied = texture.applyCount();
}

// The single texel gives its colour at any texture coordinate. The caller owns the returned name.
GLuint MakeSolidTexture(Color color) {
  GLuint id = 0;
  glGenTextures(1, &id);
  Upload(id, 1, 1, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}, true);
  return id;
}

FlatBatch::~FlatBatch() {
  // The context may already be gone at exit; the driver frees its objects with it.
}

void FlatBatch::Init() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Nine floats, 36 bytes: position at byte 0, texture coordinates at 12, colour at 20. Slot 1
  // stays off, as these vertices have no normal.
  const GLsizei stride = sizeof(FlatVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(5 * sizeof(float)));
  glBindVertexArray(0);
}

void FlatBatch::Begin(GLuint program, GLint matrixUniform, GLint modeUniform,
                      const Matrix4x4& matrix) {
  // Pending vertices were meant for the earlier matrix and mode uniform, so they are drawn before
  // those change.
  Flush();
  glUseProgram(program);
  float m[16];
  ToGl(matrix, m);
  glUniformMatrix4fv(matrixUniform, 1, GL_FALSE, m);
  modeUniform_ = modeUniform;
}

// Flushes before taking the new state, because Flush draws everything pending with the stored one.
// Quads with textures A, A, B, A end up as three draws: only neighbours merge, which keeps the
// order that alpha blending depends on.
void FlatBatch::Switch(int mode, GLuint texture, Blend blend) {
  if (!pending_.empty() && (mode != mode_ || texture != texture_ || blend != blend_)) Flush();
  mode_ = mode;
  texture_ = texture;
  blend_ = blend;
}

void FlatBatch::Quad(const Vector3 c[4], const float uv[4][2], Color color, int mode,
                     GLuint texture, Blend blend) {
  Switch(mode, texture, blend);
  auto vertex = [&](int i) {
    return FlatVertex{c[i].x,  c[i].y,  c[i].z,  uv[i][0], uv[i][1],
                      color.r, color.g, color.b, color.a};
  };
  // Two triangles sharing the diagonal from corner 0 to corner 2, which is why the corners must go
  // around the quad.
  for (int i : {0, 1, 2, 0, 2, 3}) pending_.push_back(vertex(i));
}

// Expects whole triangles: with a count that is not a multiple of three, the leftover vertices
// would join up with whatever is added next.
void FlatBatch::Triangles(const std::vector<FlatVertex>& vertices, int mode, GLuint texture,
                          Blend blend) {
  Switch(mode, texture, blend);
  pending_.insert(pending_.end(), vertices.begin(), vertices.end());
}

// Draws with whichever program is current, so no other may be put in use between Begin and here.
// Leaves blending on and its texture bound to unit 0.
void FlatBatch::Flush() {
  if (pending_.empty()) return;
  glUniform1i(modeUniform_, mode_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glEnable(GL_BLEND);
  // Additive leaves the target's alpha as it was. Alpha mode builds up coverage: 0.5 over 0.5
  // gives 0.5 + 0.5 × 0.5 = 0.75.
  if (blend_ == Blend::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pending_.size() * sizeof(FlatVertex)), pending_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(pending_.size()));
  glBindVertexArray(0);
  // Keeps the vector's capacity, so later batches of this size need no new allocation.
  pending_.clear();
  ++drawCalls_;
}

void ToGl(const Matrix4x4& m, float out[16]) {
  // The matrix is indexed row first, GL's array column first: row 0, column 3 lands in out[12].
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) out[c * 4 + r] = m.m[r][c];
}

}  // namespace platform::gl
