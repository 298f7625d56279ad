#pragma once
// Geometry: vertex positions, normals, texture coordinates and triangles (three vertex indices
// each, clockwise seen from the front). Procedural meshes set the arrays and recalculate.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Ref.h"

namespace platform {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh final : public Asset {
 public:
  Mesh() = default;
  Mesh(const Mesh& other);  // a copy no resource path names

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Triangles that point past the new vertices are dropped (with a log line).
  void set_vertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& normals() const { return normals_; }
  void set_normals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++revision_;
  }
  const std::vector<Vector2>& uv() const { return uv_; }
  void set_uv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++revision_;
  }
  const std::vector<int>& triangles() const { return triangles_; }
  // False (and nothing changes) unless the count is a multiple of 3 and every index names a vertex.
  bool set_triangles(std::vector<int> triangles);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Local bounds, as last recalculated (setting vertices recalculates them too).
  const Bounds& bounds() const { return bounds_; }
  void set_bounds(const Bounds& b) { bounds_ = b; }

  // Smooth normals: each vertex gets the area-weighted sum of its triangles' normals.
  void RecalculateNormals();
  void RecalculateBounds();
  void Clear();
  // Counts changes to the arrays, so a renderer knows when to upload them again.
  std::uint64_t revision() const { return revision_; }

  // A new mesh of a primitive shape, about the origin: cube of side 1, sphere of diameter 1,
  // cylinder and capsule of diameter 1 and height 2, plane of 10 × 10 facing up, quad of 1 × 1
  // facing −z.
  static std::unique_ptr<Mesh> CreatePrimitive(PrimitiveType type);
  // One shared mesh per primitive, kept for the whole run.
  static Ref<Mesh> BuiltIn(PrimitiveType type);

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
  Bounds bounds_;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
