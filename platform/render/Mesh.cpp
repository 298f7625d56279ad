/*
 * Keeps a mesh's arrays consistent as they change: both setters check that every triangle index
 * names a vertex, which lets RecalculateNormals index without checks. Vertices must be set before
 * triangles, since an empty mesh rejects any index.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <string>

#include "platform/app/Log.h"

namespace platform {

Mesh::Mesh(const Mesh& other)
    : Asset(other),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      triangles_(other.triangles_),
      bounds_(other.bounds_) {
  set_resourcePath({});
}

namespace {
bool IndicesFit(const std::vector<int>& triangles, std::size_t vertexCount) {
  return std::all_of(triangles.begin(), triangles.end(),
                     [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < vertexCount; });
}
}  // namespace

// Normals and UVs are left untouched, so a caller that changes the vertex count must renew them as
// well.
void Mesh::set_vertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  ++revision_;
  if (!IndicesFit(triangles_, vertices_.size())) {
    Log::Error("mesh " + name() + ": triangles point past the new vertices and were dropped");
    triangles_.clear();
  }
  RecalculateBounds();
}

bool Mesh::set_triangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error("mesh " + name() + ": " + std::to_string(triangles.size()) +
               " triangle indices is not a multiple of 3");
    return false;
  }
  if (!IndicesFit(triangles, vertices_.size())) {
    Log::Error("mesh " + name() + ": a triangle index is outside the " +
               std::to_string(vertices_.size()) + " vertices");
    return false;
  }
  triangles_ = std::move(triangles);
  ++revision_;
  return true;
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3::zero);
  ++revision_;
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    // Clockwise from the front in a left-handed space: (b − a) × (c − a) points to the viewer.
    Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  for (Vector3& n : normals_) n = n.normalized();
}

void Mesh::RecalculateBounds() {
  // Without vertices there is no first point to start lo and hi from, so the bounds reset.
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  triangles_.clear();
  bounds_ = {};
  ++revision_;
}

}  // namespace platform
