// What a material asks of the lit programs: worked out once a frame per material, and set on a
// program only when the mesh drawn before with it had another.
#include <string_view>

#include "platform/app/Log.h"
#include "platform/render/Material.h"
#include "platform/window/GlBackend.h"
#include "platform/window/GlShaders.h"

namespace platform::gl {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool IsTransparent(const Material& m) {
  const std::string& shader = m.shaderName();
  return m.color().a < 0.99f || Contains(shader, "Transparent") ||
         shader.starts_with("Particles") || shader.starts_with("Sprites") ||
         m.GetFloat("_Mode") >= 2;
}

// The lit program's display curve from screen values to linear light, for a whole surface.
float Linear(float c) { return c * c * (c * 0.305306f + 0.682171f) + c * 0.012523f; }

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

const Backend::Surface& Backend::SurfaceOf(const Material* mat) {
  if (!mat) {
    if (plainSurface_.frame < 0) {
      plainSurface_.frame = 0;
      plainSurface_.color = Color{0.7f, 0.7f, 0.7f, 1};
      plainSurface_.linear = {Linear(0.7f), Linear(0.7f), Linear(0.7f)};
    }
    return plainSurface_;
  }
  Surface& s = surfaces_[Key(mat->id())];
  if (s.frame == frame_) return s;
  s = Surface{};
  s.frame = frame_;
  const std::string& shader = mat->shaderName();
  s.unlit = shader.starts_with("Unlit") || shader.starts_with("Particles");
  s.transparent = IsTransparent(*mat);
  s.color = mat->HasProperty(Material::kMainColor) ? mat->color() : Color::white;
  s.linear = {Linear(s.color.r), Linear(s.color.g), Linear(s.color.b)};
  s.metallic = mat->GetFloat("_Metallic");
  s.glossiness = mat->GetFloat("_Glossiness");
  if (mat->HasProperty("_EmissionColor")) {
    const float intensity = mat->HasProperty("_Intensity") ? mat->GetFloat("_Intensity") : 1.0f;
    s.emission = Rgb(mat->GetColor("_EmissionColor")) * intensity;
  }
  if (Contains(shader, "Self-Illumin")) s.emission = s.emission + Rgb(s.color) * 0.6f;
  const Vector2 scale = mat->mainTextureScale(), offset = mat->mainTextureOffset();
  s.uvTransform = {scale.x, scale.y, offset.x, offset.y};
  if (Ref<Texture> main = mat->mainTexture()) s.texture = TextureOf(main.get());
  // A vinyl, tinted by its colour, in the mesh's own UVs with the slot's scale and offset.
  if (auto it = mat->textures().find(Material::kOverlayTexture);
      it != mat->textures().end() && it->second.texture) {
    const TextureSlot& slot = it->second;
    s.overlay = TextureOf(slot.texture.get());
    const auto tint = mat->colors().find(Material::kOverlayColor);
    s.overlayColor = tint != mat->colors().end() ? tint->second : Color::white;
    s.overlayUvTransform = {slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y};
  }
  return s;
}

void Backend::BindTexture(int unit, GLuint id) {
  if (bound_[unit] == id) return;
  bound_[unit] = id;
  if (unit != 0) glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id);
  if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

Program& Backend::LitProgram(const Surface& surface, int lights) {
  const int k = surface.unlit ? kUnlit : lights;
  const int full = Variant(k, true, true);
  const int variant = Variant(k, surface.texture != 0, surface.overlay != 0);
  if (!litTried_[variant]) {
    litTried_[variant] = true;
    const std::string fragment =
        shaders::LitFragment(k, surface.unlit, surface.texture != 0, surface.overlay != 0);
    if (std::string error = lit_[variant].Build("lit variant", shaders::kLitVertex, fragment);
        !error.empty())
      Log::Error("render: " + error + "; its surfaces draw with the full program");
  }
  return lit_[variant].ok() ? lit_[variant] : lit_[full];
}

void Backend::SetSurface(Program& p, const Surface& s, Vector3 fogColor) {
  // Every form the variants read: a variant that has no use for one ignores it.
  const float diffuseScale = 1.0f - 0.5f * s.metallic;
  const float specular = (0.04f + 0.96f * s.metallic) * s.glossiness;
  const Vector3 surroundings = (fogColor + Vector3::one * 0.8f) * 0.5f;
  const Vector3 reflection = surroundings * ((0.02f + 0.58f * s.metallic) * s.glossiness);
  const Vector3 tint = Vector3::one + (s.linear - Vector3::one) * s.metallic;
  glUniform4f(p.Uniform("uColor"), s.color.r, s.color.g, s.color.b, s.color.a);
  glUniform1f(p.Uniform("uMetallic"), s.metallic);
  glUniform1f(p.Uniform("uDiffuseScale"), diffuseScale);
  glUniform3f(p.Uniform("uDiffuse"), s.linear.x * diffuseScale, s.linear.y * diffuseScale,
              s.linear.z * diffuseScale);
  glUniform3f(p.Uniform("uSpecularTint"), s.linear.x * specular, s.linear.y * specular,
              s.linear.z * specular);
  glUniform1f(p.Uniform("uSpecular"), specular);
  glUniform1f(p.Uniform("uPower"), 8.0f + 248.0f * s.glossiness);
  const bool perPixel = s.texture || s.overlay;
  const Vector3 r = perPixel ? reflection : Vector3::Scale(reflection, tint);
  glUniform3f(p.Uniform("uReflection"), r.x, r.y, r.z);
  glUniform3f(p.Uniform("uEmission"), s.emission.x, s.emission.y, s.emission.z);
  glUniform4f(p.Uniform("uUvTransform"), s.uvTransform.x, s.uvTransform.y, s.uvTransform.z,
              s.uvTransform.w);
  BindTexture(0, s.texture ? s.texture : white_);
  // Where a variant did not build, the full program draws this surface: a clear vinyl and a
  // white texture leave its colour as it is.
  BindTexture(1, s.overlay ? s.overlay : white_);
  const Color overlay = s.overlay ? s.overlayColor : Color{0, 0, 0, 0};
  glUniform4f(p.Uniform("uOverlayColor"), overlay.r, overlay.g, overlay.b, overlay.a);
  glUniform4f(p.Uniform("uOverlayUvTransform"), s.overlayUvTransform.x, s.overlayUvTransform.y,
              s.overlayUvTransform.z, s.overlayUvTransform.w);
}

}  // namespace platform::gl
