// One camera's picture: sky, meshes (opaque, then transparent far to near), projected decals,
// particles and lens flares.
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LODGroup.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/window/GlBackend.h"

namespace platform::gl {
namespace {

constexpr int kMaxParticlesDrawn = 256;

struct Plane {
  Vector3 n;
  float d;
};

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Frustum planes of a view-projection matrix (column vectors), pointing inwards.
std::array<Plane, 6> FrustumOf(const Matrix4x4& m) {
  std::array<Plane, 6> planes;
  auto row = [&](int r) { return Vector4{m.m[r][0], m.m[r][1], m.m[r][2], m.m[r][3]}; };
  Vector4 w = row(3);
  for (int i = 0; i < 3; ++i) {
    Vector4 r = row(i);
    planes[i * 2] = {{w.x + r.x, w.y + r.y, w.z + r.z}, w.w + r.w};
    planes[i * 2 + 1] = {{w.x - r.x, w.y - r.y, w.z - r.z}, w.w - r.w};
  }
  return planes;
}

bool Visible(const std::array<Plane, 6>& planes, const Bounds& b) {
  for (const Plane& p : planes) {
    float r = std::abs(p.n.x) * b.extents.x + std::abs(p.n.y) * b.extents.y +
              std::abs(p.n.z) * b.extents.z;
    if (Vector3::Dot(p.n, b.center) + p.d < -r) return false;
  }
  return true;
}

// A transform that mirrors (an odd number of negative scales) turns which winding faces the eye.
bool Mirrors(const Matrix4x4& m) {
  const float det = m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1]) -
                    m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0]) +
                    m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
  return det < 0;
}

// What turns a mesh's normals into the world's, column-major: the cofactors of the model's
// turn-and-scale part, which point as its inverse transpose does (the lit program normalises).
std::array<float, 9> NormalMatrix(const Matrix4x4& model, bool mirrored) {
  const auto& a = model.m;
  auto cofactor = [&](int r, int c) {
    const int r0 = (r + 1) % 3, r1 = (r + 2) % 3, c0 = (c + 1) % 3, c1 = (c + 2) % 3;
    return a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0];
  };
  const float sign = mirrored ? -1.0f : 1.0f;
  std::array<float, 9> n;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) n[c * 3 + r] = sign * cofactor(r, c);
  return n;
}

// Renderers of levels of detail that are not chosen for this view.
std::unordered_set<std::uint64_t> HiddenLevels(const Camera& camera) {
  std::unordered_set<std::uint64_t> hidden;
  const Vector3 eye = camera.transform().position();
  const float halfTan = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  for (const Ref<LODGroup>& ref : FindObjectsOfType<LODGroup>()) {
    const LODGroup* group = ref.get();
    if (!group || !group->enabled || group->lods.empty()) continue;
    int chosen = group->forcedLOD();
    if (chosen < 0) {
      float size = 0;
      for (const Ref<Renderer>& r : group->lods[0].renderers)
        if (r) size = std::max(size, r->bounds().size().magnitude());
      float distance = std::max(0.01f, (group->transform().position() - eye).magnitude());
      float screenHeight = camera.orthographic ? size / (2 * camera.orthographicSize)
                                               : size / (2 * distance * halfTan);
      chosen = group->lodCount() - 1;
      for (int i = 0; i < group->lodCount(); ++i)
        if (screenHeight >= group->lods[i].screenRelativeTransitionHeight) {
          chosen = i;
          break;
        }
    }
    for (int i = 0; i < group->lodCount(); ++i)
      if (i != chosen)
        for (const Ref<Renderer>& r : group->lods[i].renderers) hidden.insert(Key(r.id()));
  }
  return hidden;
}

// Distance level of detail: what would cover less than about two pixels of a 720-pixel-high
// picture at its distance (a lamp a few hundred metres off, a kerb stone at the horizon) is
// left out; the farther a thing, the bigger it must be to be drawn.
constexpr float kSmallestDrawn = 0.004f;

// What spans at least this share of the view's height (or holds the eye: the road, the room)
// hides enough behind it to be worth drawing twice, its depth first; smaller things cost the
// renderer more to draw twice than the pixels they would save.
constexpr float kOccluderShare = 0.25f;

// The renderer's vertex work runs on the thread that sends the draws, about 0.2 us a triangle: a
// detailed mesh (a city cell of a few thousand) costs that thread more a second time than its
// early depth saves the pixel threads, so it draws once, near to far, behind the simpler
// occluders' depth.
constexpr int kMostOccluderTriangles = 1000;

}  // namespace

struct Backend::View {
  Camera* camera;
  Matrix4x4 viewProj;
  Vector3 eye;
  Vector3 right, up, forward;
  Color horizon, zenith;
  float fogStart, fogEnd;
  Vector3 ambient;
  Vector3 sunDirection{0, -1, 0};
  Vector3 sunColor;
  std::vector<Vector4> pointPositions;
  std::vector<Vector3> pointColors;
  std::array<Plane, 6> frustum;
  float halfTan = 0.5f;
};

bool Backend::Occluder(const View& view, const Bounds& bounds, int triangles) {
  if (triangles > kMostOccluderTriangles) return false;
  if (view.camera->orthographic) return true;
  const float size = bounds.size().magnitude();
  const float distance = (bounds.center - view.eye).magnitude() - size * 0.5f;
  return distance <= 0 || size >= 2 * distance * view.halfTan * kOccluderShare;
}

bool Backend::TooSmall(const View& view, const Bounds& bounds) {
  if (view.camera->orthographic) return false;
  const float size = bounds.size().magnitude();
  const float distance = (bounds.center - view.eye).magnitude() - size * 0.5f;
  return distance > 0 && size < 2 * distance * view.halfTan * kSmallestDrawn;
}

void Backend::DrawScene(Camera& camera, const Target& into) {
  View view;
  view.camera = &camera;
  view.viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
  const Transform& t = camera.transform();
  view.eye = t.position();
  view.right = t.right();
  view.up = t.up();
  view.forward = t.forward();
  view.frustum = FrustumOf(view.viewProj);
  view.halfTan = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);

  // The sky fades from the camera's background at the horizon to a deeper zenith; night darkens.
  Color bg = camera.backgroundColor;
  Ref<Sky> sky = FindObjectOfType<Sky>();
  float night = sky && sky->enabled() && sky->isNight() ? 0.3f : 1.0f;
  view.horizon = Color{bg.r, bg.g, bg.b, 1} * night;
  view.horizon.a = 1;
  view.zenith = Color{bg.r * 0.55f, bg.g * 0.65f, std::min(1.0f, bg.b * 1.1f), 1} * night;
  view.zenith.a = 1;
  view.fogEnd = camera.farClipPlane;
  view.fogStart = camera.farClipPlane * 0.35f;
  view.ambient = Rgb(view.horizon) * 0.3f + Vector3{0.2f, 0.2f, 0.22f};

  for (const Ref<Light>& ref : FindObjectsOfType<Light>()) {
    const Light* light = ref.get();
    if (!light || !light->enabled()) continue;
    Vector3 color = Rgb(light->color) * light->intensity;
    if (light->type == LightType::Directional) {
      view.sunDirection = light->transform().forward();
      view.sunColor = view.sunColor + color;
    } else if (int(view.pointPositions.size()) < Backend::kMaxPointLights) {
      // Only lights whose reach touches the view cost anything per pixel.
      Vector3 p = light->transform().position();
      if (!Visible(view.frustum, Bounds{p, Vector3::one * light->range})) continue;
      view.pointPositions.push_back({p.x, p.y, p.z, light->range});
      view.pointColors.push_back(color);
    }
  }

  glViewport(0, 0, into.width, into.height);
  DrawMeshes(view);  // the sky goes in between the opaque and the transparent meshes
  DrawDecals(view);
  DrawParticles(view);
  DrawWorldText(view);
  DrawFlares(view);
  glFlush();  // the renderer's threads draw this view while the next is sent
}

void Backend::DrawSky(const View& view) {
  sky_.Use();
  float m[16];
  ToGl(view.viewProj.inverse(), m);
  glUniformMatrix4fv(sky_.Uniform("uInverseViewProj"), 1, GL_FALSE, m);
  glUniform1f(sky_.Uniform("uDepth"), 0.999f);
  glUniform3f(sky_.Uniform("uHorizon"), view.horizon.r, view.horizon.g, view.horizon.b);
  glUniform3f(sky_.Uniform("uZenith"), view.zenith.r, view.zenith.g, view.zenith.b);
  // Behind everything: drawn after the opaque meshes, only where none of them is.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glBindVertexArray(quadVao_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

namespace {
// A point light touches a box when its reach gets to the nearest point of the box.
bool Reaches(const Vector4& light, const Bounds& b) {
  const Vector3 p{light.x, light.y, light.z};
  const Vector3 nearest = Vector3::Min(Vector3::Max(p, b.min()), b.max());
  return (p - nearest).sqrMagnitude() < light.w * light.w;
}
}  // namespace

// What every lit program reads the same for the whole view.
void Backend::SetViewUniforms(Program& p, const View& view) {
  float m[16];
  ToGl(view.viewProj, m);
  glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, m);
  glUniform3f(p.Uniform("uEye"), view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(p.Uniform("uAmbient"), view.ambient.x, view.ambient.y, view.ambient.z);
  glUniform3f(p.Uniform("uSunDirection"), view.sunDirection.x, view.sunDirection.y,
              view.sunDirection.z);
  glUniform3f(p.Uniform("uSunColor"), view.sunColor.x, view.sunColor.y, view.sunColor.z);
  glUniform3f(p.Uniform("uFogColor"), view.horizon.r, view.horizon.g, view.horizon.b);
  glUniform2f(p.Uniform("uFog"), view.fogStart, view.fogEnd);
  glUniform1i(p.Uniform("uTexture"), 0);
  glUniform1i(p.Uniform("uOverlay"), 1);
}

void Backend::DrawMeshes(const View& view) {
  struct Item {
    const MeshBuffers* buffers;
    const Surface* surface;
    bool doubleSided;
    bool mirrored;  // which winding faces the eye turns, and the normals with it
    Matrix4x4 model;
    Bounds bounds;
    float distance;
    bool occluder;
  };
  std::vector<Item> opaque, transparent;
  const std::unordered_set<std::uint64_t> hidden = HiddenLevels(*view.camera);
  const int mask = view.camera->cullingMask;
  auto collect = [&](const Renderer& r, const Mesh* mesh) {
    if (!mesh || !r.isVisible() || !(mask & (1 << r.gameObject().layer()))) return;
    if (hidden.contains(Key(r.id()))) return;
    const Matrix4x4 model = r.transform().localToWorldMatrix();
    const Bounds bounds = mesh->bounds().Transformed(model);
    if (!Visible(view.frustum, bounds) || TooSmall(view, bounds)) {
      ++counting_.culled;
      return;
    }
    const MeshBuffers* buffers = BuffersOf(*mesh);
    if (!buffers) return;
    const Material* material = r.sharedMaterial().get();
    const Surface& surface = SurfaceOf(material);
    Item item{buffers,
              &surface,
              material && material->doubleSided(),
              Mirrors(model),
              model,
              bounds,
              (bounds.center - view.eye).sqrMagnitude(),
              Occluder(view, bounds, int(buffers->indexCount / 3))};
    (material && surface.transparent ? transparent : opaque).push_back(item);
  };
  for (const Ref<MeshRenderer>& ref : FindObjectsOfType<MeshRenderer>())
    if (const MeshRenderer* r = ref.get()) {
      const Ref<MeshFilter> filter = r->GetComponent<MeshFilter>();
      collect(*r, filter ? filter->sharedMesh().get() : nullptr);
    }
  for (const Ref<SkinnedMeshRenderer>& ref : FindObjectsOfType<SkinnedMeshRenderer>())
    if (const SkinnedMeshRenderer* r = ref.get()) collect(*r, r->sharedMesh.get());
  // Near to far, so the depth test drops hidden pixels early; glass far to near over it.
  std::sort(opaque.begin(), opaque.end(),
            [](const Item& a, const Item& b) { return a.distance < b.distance; });
  std::sort(transparent.begin(), transparent.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });

  // Each program gets the view's uniforms when first used in this view, and a surface's only
  // when the mesh drawn before with it had another.
  std::array<bool, kLitVariants> viewSet{};
  std::array<const Surface*, kLitVariants> surfaceSet{};
  const Program* current = nullptr;
  auto use = [&](Program& program, const Surface& surface) {
    const int k = int(&program - lit_.data());
    if (&program != current) program.Use();
    current = &program;
    if (!viewSet[k]) SetViewUniforms(program, view);
    viewSet[k] = true;
    // The textures are bound for each draw (tracked, so only changes cost anything): another
    // program's surface may have changed them.
    if (surfaceSet[k] == &surface) {
      BindTexture(0, surface.texture ? surface.texture : white_);
      BindTexture(1, surface.overlay ? surface.overlay : white_);
      return;
    }
    SetSurface(program, surface, Rgb(view.horizon));
    surfaceSet[k] = &surface;
  };
  bound_[0] = bound_[1] = ~GLuint(0);  // unknown: the surfaces' uploads bound their own
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Meshes wind their triangles clockwise seen from the front; back faces are dropped before
  // any pixel is lit, except on double-sided materials. Which winding is the front is set for
  // those too: the lit program lights the side that shows by it.
  glCullFace(GL_BACK);
  int culling = -1;  // unknown, off, on
  GLenum front = 0;  // unknown, GL_CW, GL_CCW
  auto cull = [&](const Item& item) {
    const int want = item.doubleSided ? 0 : 1;
    if (want != culling) want ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    culling = want;
    const GLenum winding = item.mirrored ? GL_CCW : GL_CW;
    if (winding != front) glFrontFace(winding);
    front = winding;
  };

  float m[16];
  Vector4 positions[kMaxPointLights];
  Vector3 colors[kMaxPointLights];
  auto draw = [&](const Item& item) {
    const Surface& surface = *item.surface;
    // Only the point lights that reach this mesh cost its pixels anything.
    int lights = 0;
    if (!surface.unlit)
      for (std::size_t i = 0; i < view.pointPositions.size(); ++i)
        if (Reaches(view.pointPositions[i], item.bounds)) {
          positions[lights] = view.pointPositions[i];
          colors[lights++] = view.pointColors[i];
        }
    Program& p = LitProgram(surface, lights);
    use(p, surface);
    if (lights > 0) {
      glUniform4fv(p.Uniform("uPointPosition"), lights, &positions[0].x);
      glUniform3fv(p.Uniform("uPointColor"), lights, &colors[0].x);
    }
    ToGl(item.model, m);
    glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, m);
    if (!surface.unlit) {
      const std::array<float, 9> n = NormalMatrix(item.model, item.mirrored);
      glUniformMatrix3fv(p.Uniform("uNormalMatrix"), 1, GL_FALSE, n.data());
    }
    cull(item);
    glBindVertexArray(item.buffers->vao);
    glDrawElements(GL_TRIANGLES, item.buffers->indexCount, GL_UNSIGNED_INT, nullptr);
    ++counting_.meshes;
    counting_.triangles += item.buffers->indexCount / 3;
  };
  glDisable(GL_BLEND);
  // The big occluders' depth first, which costs a software renderer little per pixel; then their
  // pixels are lit once, for the surface that shows, however many lie behind it.
  depth_.Use();
  ToGl(view.viewProj, m);
  glUniformMatrix4fv(depth_.Uniform("uViewProj"), 1, GL_FALSE, m);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (const Item& item : opaque) {
    if (!item.occluder) continue;
    ToGl(item.model, m);
    glUniformMatrix4fv(depth_.Uniform("uModel"), 1, GL_FALSE, m);
    cull(item);
    glBindVertexArray(item.buffers->vao);
    glDrawElements(GL_TRIANGLES, item.buffers->indexCount, GL_UNSIGNED_INT, nullptr);
    ++counting_.meshes;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glFlush();  // the renderer's threads fill the depth while the lit meshes are sent
  // A few depth steps of slack, should the two passes round a vertex differently.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0, -4);
  glDepthMask(GL_FALSE);
  for (const Item& item : opaque)
    if (item.occluder) draw(item);
  glDepthMask(GL_TRUE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // The rest, near to far, with their own depth.
  for (const Item& item : opaque)
    if (!item.occluder) draw(item);
  glDisable(GL_CULL_FACE);  // the sky is drawn whichever way it winds
  culling = 0;
  DrawSky(view);
  current = nullptr;  // the sky changed the program
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& item : transparent) draw(item);
  glDepthMask(GL_TRUE);
  // What comes after (decals, particles, text, flares) is drawn whichever way it winds.
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

void Backend::DrawDecals(const View& view) {
  batch_.Begin(flat_.id(), flat_.Uniform("uMatrix"), flat_.Uniform("uMode"), view.viewProj);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -1);
  for (const Ref<Projector>& ref : FindObjectsOfType<Projector>()) {
    const Projector* p = ref.get();
    if (!p || !p->enabled() || !p->material) continue;
    const Transform& t = p->transform();
    const Vector3 origin = t.position(), forward = t.forward();
    const GameObject* root = &p->gameObject();
    while (root->parent()) root = root->parent();
    // The first surface the projector faces that is not part of its own object.
    std::optional<RaycastHit> ground;
    for (const RaycastHit& hit : Physics::RaycastAll(origin, forward, p->farClipPlane)) {
      const GameObject* o = hit.gameObject.get();
      while (o && o->parent()) o = o->parent();
      if (o != root && hit.distance >= p->nearClipPlane) {
        ground = hit;
        break;
      }
    }
    if (!ground) continue;
    float half = p->orthographic
                     ? p->orthographicSize
                     : ground->distance * std::tan(p->fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 normal = ground->normal.sqrMagnitude() > 0 ? ground->normal.normalized() : Vector3::up;
    Vector3 across = Vector3::Cross(normal, t.up());
    if (across.sqrMagnitude() < 1e-6f) across = Vector3::Cross(normal, t.right());
    across = across.normalized() * (half * std::max(0.01f, p->aspectRatio));
    Vector3 along = Vector3::Cross(across.normalized(), normal).normalized() * half;
    Vector3 c = ground->point + normal * 0.01f;
    Vector3 corners[4] = {c - across - along, c - across + along, c + across + along,
                          c + across - along};
    const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Color color = p->material->color();
    float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // Dark decals (shadows) darken; bright ones (glows) add light.
    batch_.Quad(corners, uv, color, 2, white_, luminance < 0.2f ? Blend::Alpha : Blend::Additive);
  }
  batch_.Flush();
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
}

namespace {
// A repeatable value in 0..1 for particle `index` of a system.
float Hash(std::uint64_t seed, std::int64_t index, int salt) {
  std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + std::uint64_t(index) * 0xBF58476D1CE4E5B9ull +
                    std::uint64_t(salt) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  x *= 0xD6E8FEB86659FD93ull;
  x ^= x >> 32;
  return float(x & 0xffffff) / float(0x1000000);
}
}  // namespace

void Backend::DrawParticles(const View& view) {
  batch_.Begin(flat_.id(), flat_.Uniform("uMatrix"), flat_.Uniform("uMode"), view.viewProj);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  std::vector<FlatVertex> quads;
  for (const Ref<ParticleSystem>& ref : FindObjectsOfType<ParticleSystem>()) {
    const ParticleSystem* ps = ref.get();
    if (!ps || !ps->isPlaying()) continue;
    const auto& main = ps->main();
    const auto& emission = ps->emission();
    if (!emission.enabled || emission.rateOverTime <= 0 || main.startLifetime <= 0) continue;
    Ref<ParticleSystemRenderer> renderer = ps->renderer();
    if (renderer && !renderer->isVisible()) continue;
    const Material* mat = renderer ? renderer->sharedMaterial().get() : nullptr;
    Color tint = Color::white;
    if (mat)
      tint = mat->HasProperty("_TintColor") ? mat->GetColor("_TintColor") * 2.0f : mat->color();
    const float now = ps->time(), life = main.startLifetime, rate = emission.rateOverTime;
    const Transform& t = ps->transform();
    const Vector3 origin = t.position(), up = t.up(), right = t.right(), fwd = t.forward();
    const Vector3 gravity = Physics::gravity() * main.gravityModifier;
    const std::uint64_t seed = Key(ps->id());
    std::int64_t last = std::int64_t(std::floor(now * rate));
    std::int64_t first = std::int64_t(std::ceil((now - life) * rate));
    if (!main.loop) first = std::max<std::int64_t>(first, 0);
    if (!main.loop) last = std::min<std::int64_t>(last, std::int64_t(main.duration * rate));
    first = std::max(first, last - std::int64_t(std::min(main.maxParticles, kMaxParticlesDrawn)));
    quads.clear();
    for (std::int64_t k = first; k <= last; ++k) {
      float age = now - float(k) / rate;
      if (age < 0 || age > life) continue;
      // A cone of 25 degrees around the emitter's up.
      float a = Hash(seed, k, 1) * 6.2831853f, spread = Hash(seed, k, 2) * 0.45f;
      Vector3 dir = (up + (right * std::cos(a) + fwd * std::sin(a)) * spread).normalized();
      Vector3 p = origin + dir * (main.startSpeed * age) + gravity * (0.5f * age * age);
      float fade = 1.0f - age / life;
      float half = main.startSize * 0.5f;
      Color c = main.startColor * tint;
      c.a *= fade;
      Vector3 r = view.right * half, u = view.up * half;
      Vector3 corners[4] = {p - r - u, p - r + u, p + r + u, p + r - u};
      const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      for (int i : {0, 1, 2, 0, 2, 3})
        quads.push_back(
            {corners[i].x, corners[i].y, corners[i].z, uv[i][0], uv[i][1], c.r, c.g, c.b, c.a});
    }
    bool additive = !mat || Contains(mat->shaderName(), "Additive");
    batch_.Triangles(quads, 2, white_, additive ? Blend::Additive : Blend::Alpha);
  }
  batch_.Flush();
  glDepthMask(GL_TRUE);
}

void Backend::DrawWorldText(const View& view) {
  // A line of text is characterSize × fontSize / 100 world units high, in the object's plane.
  constexpr int kDefaultFontSize = 32;
  batch_.Begin(flat_.id(), flat_.Uniform("uMatrix"), flat_.Uniform("uMode"), view.viewProj);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  for (const Ref<TextMesh>& ref : FindObjectsOfType<TextMesh>()) {
    const TextMesh* mesh = ref.get();
    if (!mesh || mesh->text.empty()) continue;
    const int size = mesh->fontSize > 0 ? mesh->fontSize : kDefaultFontSize;
    const TextImage* image = text_.Get(mesh->text, size, frame_);
    if (!image || image->height <= 0) continue;
    const Transform& t = mesh->transform();
    const float height = mesh->characterSize * size / 100.0f;
    const float width = height * image->width / image->height;
    // The anchor's place on the text: 0, ½ or 1 of its width and height.
    const int anchor = static_cast<int>(mesh->anchor);
    const float ax = (anchor % 3) * 0.5f, ay = 1.0f - (anchor / 3) * 0.5f;
    const Vector3 right = t.right() * width, up = t.up() * height;
    const Vector3 origin = t.position() - right * ax - up * ay;
    Vector3 corners[4] = {origin, origin + up, origin + up + right, origin + right};
    // Text rows run from the top.
    const float uv[4][2] = {{image->u0, image->v1},
                            {image->u0, image->v0},
                            {image->u1, image->v0},
                            {image->u1, image->v1}};
    batch_.Quad(corners, uv, mesh->color, 3, image->texture, Blend::Alpha);
  }
  batch_.Flush();
  glDepthMask(GL_TRUE);
}

void Backend::DrawFlares(const View& view) {
  const Camera& camera = *view.camera;
  float aspect = camera.aspect();
  batch_.Begin(flat_.id(), flat_.Uniform("uMatrix"), flat_.Uniform("uMode"), Matrix4x4::identity);
  glDisable(GL_DEPTH_TEST);
  for (const Ref<LensFlare>& ref : FindObjectsOfType<LensFlare>()) {
    const LensFlare* flare = ref.get();
    if (!flare || !flare->enabled() || flare->brightness <= 0) continue;
    Vector3 vp = camera.WorldToViewportPoint(flare->transform().position());
    if (vp.z <= camera.nearClipPlane || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) continue;
    float x = vp.x * 2 - 1, y = vp.y * 2 - 1;
    float h = std::min(0.4f, 0.06f * flare->brightness * std::clamp(10.0f / vp.z, 0.3f, 2.0f));
    float w = h / std::max(0.1f, aspect);
    Vector3 corners[4] = {
        {x - w, y - h, 0}, {x - w, y + h, 0}, {x + w, y + h, 0}, {x + w, y - h, 0}};
    const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Color c = flare->color;
    c.a = std::min(1.0f, c.a * 0.8f);
    batch_.Quad(corners, uv, c, 2, white_, Blend::Additive);
  }
  batch_.Flush();
  glEnable(GL_DEPTH_TEST);
}

void Backend::Blur(const Target& source, const Target& into, float size, int iterations) {
  Target& pong = Scratch(1, source.width, source.height);
  blur_.Use();
  glUniform1i(blur_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(quadVao_);
  iterations = std::min(iterations, 8);
  for (int i = 0; i < iterations; ++i) {
    float spread = size * (1.0f + 0.5f * i);
    const bool last = i == iterations - 1;
    glBindFramebuffer(GL_FRAMEBUFFER, pong.fbo);
    glViewport(0, 0, pong.width, pong.height);
    glBindTexture(GL_TEXTURE_2D, source.color);
    glUniform2f(blur_.Uniform("uStep"), spread / source.width, 0);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    const Target& out = last ? into : source;
    glBindFramebuffer(GL_FRAMEBUFFER, out.fbo);
    glViewport(0, 0, out.width, out.height);
    glBindTexture(GL_TEXTURE_2D, pong.color);
    glUniform2f(blur_.Uniform("uStep"), 0, spread / source.height);
    glDrawArrays(GL_TRIANGLES, 0, 6);
  }
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace platform::gl
