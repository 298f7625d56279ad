#pragma once
// The backend's GLSL programs: a lit surface (with an optional overlay over its paint), the sky,
// flat quads (widgets, particles, flares, decals, text) and a one-direction blur.
#include <string>

namespace platform::gl::shaders {

inline constexpr const char* kLitVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec4 uOverlayUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vOverlayUv;
// The depth pass and the lit pass must put every vertex at the very same depth.
invariant gl_Position;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vOverlayUv = aUv * uOverlayUvTransform.xy + uOverlayUvTransform.zw;
  gl_Position = uViewProj * world;
}
)";

// The lit surface's fragment program without its version line: LitFragment puts the variant's
// switches in front. Under a software renderer every instruction here runs for every pixel, and
// one that reads only uniforms costs as much as one that reads the pixel's own values, so what a
// surface does not use is compiled out and what is the same for the whole mesh comes worked out
// (Backend::SetSurface): POINT_LIGHTS is how many point lights reach the surface (the loop
// unrolls), UNLIT drops the lighting, TEXTURED reads the main texture (without it the colour is
// the material's alone, given in linear light) and OVERLAY puts a vinyl over the paint.
inline constexpr const char* kLitFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if OVERLAY
in vec2 vOverlayUv;
uniform sampler2D uOverlay;
uniform vec4 uOverlayColor;
#endif
uniform vec4 uColor;
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
#endif
#define PER_PIXEL_COLOR (TEXTURED || OVERLAY)
#if PER_PIXEL_COLOR
uniform float uMetallic;
uniform float uDiffuseScale;
#else
uniform vec3 uDiffuse;
uniform vec3 uSpecularTint;
#endif
uniform float uSpecular;
uniform float uPower;
uniform vec3 uReflection;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 outColor;
void main() {
  vec4 base = uColor;
#if TEXTURED
  base *= texture(uTexture, vUv);
#endif
#if OVERLAY
  // A vinyl lies on the paint where its alpha says; the surface keeps its gloss and metal.
  vec4 overlay = uOverlayColor * texture(uOverlay, vOverlayUv);
  base.rgb = mix(base.rgb, overlay.rgb, overlay.a);
#endif
  vec3 toEye = uEye - vWorld;
  float eyeDistance = length(toEye);
#if UNLIT
  vec3 color = base.rgb;
#else
#if PER_PIXEL_COLOR
  // Light adds up in linear space; colours are given as they show on screen. The display curve
  // both ways in polynomials and square roots: within a level or two of the power law, at a
  // fraction of its cost per pixel.
  vec3 albedo = base.rgb * base.rgb * (base.rgb * 0.305306 + 0.682171) + base.rgb * 0.012523;
  vec3 diffuse = albedo * uDiffuseScale;
  vec3 specularTint = albedo * uSpecular;
  vec3 reflection = uReflection * mix(vec3(1.0), albedo, uMetallic);
#else
  vec3 diffuse = uDiffuse;
  vec3 specularTint = uSpecularTint;
  vec3 reflection = uReflection;
#endif
  vec3 v = toEye / max(eyeDistance, 1e-6);
  // Meshes wind one way, so the side that shows is the side the triangle faces.
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 l = -uSunDirection;
  vec3 h = normalize(l + v);
  // Sky from above, a darker bounce from below.
  vec3 color = diffuse * uAmbient * (n.y * 0.3 + 0.85);
  color += uSunColor * (diffuse * max(dot(n, l), 0.0) +
                        specularTint * pow(max(dot(n, h), 0.0), uPower));
#if POINT_LIGHTS > 0
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 toLight = uPointPosition[i].xyz - vWorld;
    float d = length(toLight);
    float reach = max(uPointPosition[i].w, 0.001);
    float fade = clamp(1.0 - d / reach, 0.0, 1.0);
    vec3 pl = toLight / max(d, 0.0001);
    vec3 ph = normalize(pl + v);
    color += uPointColor[i] * fade * fade *
             (diffuse * max(dot(n, pl), 0.0) + uSpecular * pow(max(dot(n, ph), 0.0), uPower));
  }
#endif
  // Metals reflect their surroundings in their own colour (gold looks warm, chrome bright),
  // more at grazing angles: (1 - n.v) to the fifth.
  float grazing = 1.0 - max(dot(n, v), 0.0);
  float grazing2 = grazing * grazing;
  color += reflection * (0.3 + 0.7 * grazing2 * grazing2 * grazing);
  color = max(color, vec3(0.0));
  vec3 root = sqrt(color), root4 = sqrt(root);
  color = max(0.585122 * root + 0.783140 * root4 - 0.368263 * sqrt(root4), 0.0);
#endif
  color += uEmission;
  float fog = clamp((eyeDistance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  outColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

inline std::string LitFragment(int pointLights, bool unlit, bool textured, bool overlay) {
  return "#version 330 core\n#define POINT_LIGHTS " + std::to_string(unlit ? 0 : pointLights) +
         "\n#define UNLIT " + (unlit ? "1" : "0") + "\n#define TEXTURED " +
         (textured ? "1" : "0") + "\n#define OVERLAY " + (overlay ? "1" : "0") + "\n" +
         kLitFragmentBody;
}

// The depth pass runs the lit vertex program with this: depth only, no colour.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A full-screen pass (the blur): the quad's corners in device coordinates.
inline constexpr const char* kScreenVertex = R"(#version 330 core
in vec3 aPosition;
out vec2 vUv;
void main() {
  vUv = aPosition.xy * 0.5 + 0.5;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

// The sky: the ray through each corner of the screen, made at the corners (a ray's direction is
// linear across the screen) and normalised per pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
in vec3 aPosition;
uniform mat4 uInverseViewProj;
uniform float uDepth;
out vec3 vRay;
void main() {
  vec4 nearPoint = uInverseViewProj * vec4(aPosition.xy, -1.0, 1.0);
  vec4 farPoint = uInverseViewProj * vec4(aPosition.xy, 1.0, 1.0);
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(aPosition.xy, uDepth, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 outColor;
void main() {
  float up = normalize(vRay).y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6)) : uHorizon * (1.0 + up * 0.4);
  outColor = vec4(color, 1.0);
}
)";

// Modes: 0 colour, 1 texture × colour, 2 soft round glow, 3 text (the texture's alpha).
inline constexpr const char* kFlatVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 outColor;
void main() {
  if (uMode == 1) {
    outColor = vColor * texture(uTexture, vUv);
  } else if (uMode == 2) {
    float d = length(vUv * 2.0 - 1.0);
    float glow = clamp(1.0 - d, 0.0, 1.0);
    outColor = vec4(vColor.rgb, vColor.a * glow * glow);
  } else if (uMode == 3) {
    outColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).a);
  } else {
    outColor = vColor;
  }
}
)";

inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec2 uStep;
out vec4 outColor;
void main() {
  vec4 sum = texture(uTexture, vUv) * 0.227027;
  sum += (texture(uTexture, vUv + uStep * 1.3846) + texture(uTexture, vUv - uStep * 1.3846)) * 0.316216;
  sum += (texture(uTexture, vUv + uStep * 3.2308) + texture(uTexture, vUv - uStep * 3.2308)) * 0.070270;
  outColor = sum;
}
)";

}  // namespace platform::gl::shaders
