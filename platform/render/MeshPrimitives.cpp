// The primitive shapes. Every triangle is wound to face away from the shape (or towards its
// face normal for the flat ones), so RecalculateNormals gives outward normals.
#include <array>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace platform {
namespace {

struct Builder {
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<int> tri;

  int Add(Vector3 p, Vector2 t) {
    v.push_back(p);
    uv.push_back(t);
    return static_cast<int>(v.size()) - 1;
  }
  // Adds a, b, c wound so that the triangle faces `outward`.
  void Tri(int a, int b, int c, Vector3 outward) {
    Vector3 n = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
    tri.insert(tri.end(), {a, b, c});
  }
  void Quad(int a, int b, int c, int d, Vector3 outward) {  // a b / c d, in either winding
    Tri(a, b, d, outward);
    Tri(a, d, c, outward);
  }
  std::unique_ptr<Mesh> Finish(const char* name) {
    auto mesh = std::make_unique<Mesh>();
    mesh->set_name(name);
    mesh->set_vertices(std::move(v));
    mesh->set_uv(std::move(uv));
    mesh->set_triangles(std::move(tri));
    mesh->RecalculateNormals();
    return mesh;
  }
};

// A grid of (cols + 1) × (rows + 1) vertices spanning origin + u·[0,1] + w·[0,1].
void Grid(Builder& b, Vector3 origin, Vector3 u, Vector3 w, int cols, int rows, Vector3 normal) {
  int first = static_cast<int>(b.v.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      float s = float(c) / cols, t = float(r) / rows;
      b.Add(origin + u * s + w * t, {s, t});
    }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      int i = first + r * (cols + 1) + c;
      b.Quad(i, i + 1, i + cols + 1, i + cols + 2, normal);
    }
}

std::unique_ptr<Mesh> Cube() {
  Builder b;
  const std::array<Vector3, 6> normals = {Vector3::right, Vector3::left,    Vector3::up,
                                          Vector3::down,  Vector3::forward, Vector3::back};
  for (Vector3 n : normals) {
    Vector3 a = std::abs(n.y) > 0.5f ? Vector3::forward : Vector3::up;
    Vector3 u = Vector3::Cross(a, n), w = Vector3::Cross(n, u);
    Grid(b, n * 0.5f - u * 0.5f - w * 0.5f, u, w, 1, 1, n);
  }
  return b.Finish("Cube");
}

// Rings of a surface of revolution about y: each ring is (radius, height); the seam vertex is
// doubled for the texture wrap.
void Revolve(Builder& b, const std::vector<std::pair<float, float>>& rings, int segments,
             Vector3 (*outward)(Vector3 centroid)) {
  int first = static_cast<int>(b.v.size());
  for (std::size_t r = 0; r < rings.size(); ++r)
    for (int s = 0; s <= segments; ++s) {
      float angle = Mathf::PI * 2.0f * s / segments;
      auto [radius, y] = rings[r];
      b.Add({radius * std::cos(angle), y, radius * std::sin(angle)},
            {float(s) / segments, float(r) / (rings.size() - 1)});
    }
  for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      int i = first + int(r) * (segments + 1) + s, j = i + segments + 1;
      Vector3 centroid = (b.v[i] + b.v[i + 1] + b.v[j] + b.v[j + 1]) * 0.25f;
      // Quads that shrink to a point at a pole give one real triangle and one empty one.
      b.Quad(i, i + 1, j, j + 1, outward(centroid));
    }
}

std::unique_ptr<Mesh> Sphere(float halfGap, const char* name) {
  constexpr int kLatitudes = 16, kSegments = 24;
  std::vector<std::pair<float, float>> rings;
  for (int i = 0; i <= kLatitudes; ++i) {
    float phi = Mathf::PI * i / kLatitudes;
    float r = 0.5f * std::sin(phi), y = 0.5f * std::cos(phi);
    if (halfGap == 0) {
      rings.push_back({r, y});
      continue;
    }
    // A capsule: the upper half raised, the lower half lowered, the equator doubled as the band.
    if (i <= kLatitudes / 2) rings.push_back({r, y + halfGap});
    if (i >= kLatitudes / 2) rings.push_back({r, y - halfGap});
  }
  Builder b;
  if (halfGap == 0)
    Revolve(b, rings, kSegments, [](Vector3 c) { return c; });
  else
    Revolve(b, rings, kSegments, [](Vector3 c) {
      return c - Vector3{0, Mathf::Clamp(c.y, -0.5f, 0.5f), 0};
    });
  return b.Finish(name);
}

std::unique_ptr<Mesh> Cylinder() {
  constexpr int kSegments = 24;
  Builder b;
  Revolve(b, {{0.5f, 1.0f}, {0.5f, -1.0f}}, kSegments, [](Vector3 c) {
    return Vector3{c.x, 0, c.z};
  });
  for (float y : {1.0f, -1.0f}) {
    int centre = b.Add({0, y, 0}, {0.5f, 0.5f});
    int ring = static_cast<int>(b.v.size());
    for (int s = 0; s < kSegments; ++s) {
      float angle = Mathf::PI * 2.0f * s / kSegments;
      b.Add({0.5f * std::cos(angle), y, 0.5f * std::sin(angle)},
            {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    for (int s = 0; s < kSegments; ++s)
      b.Tri(centre, ring + s, ring + (s + 1) % kSegments, {0, y, 0});
  }
  return b.Finish("Cylinder");
}

std::unique_ptr<Mesh> Plane() {
  Builder b;
  Grid(b, {-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, 10, 10, Vector3::up);
  return b.Finish("Plane");
}

std::unique_ptr<Mesh> Quad() {
  Builder b;
  Grid(b, {-0.5f, -0.5f, 0}, Vector3::right, Vector3::up, 1, 1, Vector3::back);
  return b.Finish("Quad");
}

}  // namespace

std::unique_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere:
      return Sphere(0, "Sphere");
    case PrimitiveType::Capsule:
      return Sphere(0.5f, "Capsule");
    case PrimitiveType::Cylinder:
      return Cylinder();
    case PrimitiveType::Cube:
      return Cube();
    case PrimitiveType::Plane:
      return Plane();
    case PrimitiveType::Quad:
      return Quad();
  }
  return std::make_unique<Mesh>();
}

Ref<Mesh> Mesh::BuiltIn(PrimitiveType type) {
  // Never freed: the shared meshes stay for the whole run.
  static auto* meshes = new std::array<std::unique_ptr<Mesh>, 6>();
  auto& slot = (*meshes)[static_cast<int>(type)];
  if (!slot) slot = CreatePrimitive(type);
  return Ref<Mesh>(slot.get());
}

}  // namespace platform
