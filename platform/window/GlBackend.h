#pragma once
// The windowed renderer: OpenGL 3.3 core behind the RenderBackend seam. Cameras draw what the
// scene holds (meshes with their materials, lights, sky and fog, projected decals, particles,
// lens flares) into the screen picture or their render texture, with the camera's blur; the
// widget layer goes on top at the frame's end, and the picture is then shown. The screen is the
// window's back buffer (an off-screen picture copied to the window where it has no depth
// buffer): a software renderer pays a whole frame's worth for that copy. A read of the screen
// after the picture was shown draws it again, unshown, so screenshots see what the frame showed.
//
// Needs a current GL context. A context lost while drawing makes failed() true: the frame's end
// then falls back to the null backend.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/Bounds.h"
#include "platform/render/RenderBackend.h"
#include "platform/window/GlProgram.h"
#include "platform/window/GlResources.h"
#include "platform/window/GlText.h"

namespace platform {
class Material;
class Sprite;
struct Vector2;
class Texture;
class Widget;
}  // namespace platform

namespace platform::gl {

struct BackendOptions {
  std::string fontPath;  // empty: the default font
  // Shows the finished frame (the window swaps its buffers); null draws off-screen only.
  std::function<void()> present;
  // The screen is drawn straight into the window's back buffer (it has a depth buffer).
  bool intoWindow = false;
};

struct FrameStats {
  int meshes = 0;     // mesh draw calls of the last frame, every camera
  int triangles = 0;  // triangles those draws sent
  int culled = 0;     // renderers left out: outside the view or too small to see at their distance
  int widgets = 0;    // widgets drawn by the last widget pass
  int batches = 0;    // draw calls of the last widget pass
};

class Backend final : public RenderBackend {
 public:
  // The colour of the "AD" badge drawn over the frame while an advert runs.
  static constexpr Color kAdvertBadge{1.0f, 0.76f, 0.05f, 1};

  // Null, with the reason, when the programs cannot be built.
  static std::unique_ptr<Backend> Create(BackendOptions options, std::string& error);
  ~Backend() override;

  void RenderCamera(Camera& camera) override;
  bool CreateTarget(RenderTexture& texture) override;
  void ReleaseTarget(RenderTexture& texture) override;
  bool ReadPixels(const RenderTexture* target, int x, int y, int width, int height,
                  std::vector<Color>& out) override;
  void EndFrame() override;
  bool failed() const override { return lost_; }

  // The widget layer alone, into the screen picture (benchmarks time it).
  void DrawWidgets();
  // Over everything, while the advert service has an advert on screen.
  void DrawAdvertStandIn();
  const FrameStats& stats() const { return stats_; }
  bool hasText() const { return text_.available(); }
  int textPages() const { return text_.pageCount(); }
  // The driver said the context is gone (or a test says so).
  void MarkContextLost(const std::string& why);

 private:
  explicit Backend(BackendOptions options);
  std::string BuildPrograms();

  // Scene drawing, one camera.
  struct View;
  void DrawScene(Camera& camera, const Target& into);
  void DrawSky(const View& view);
  void DrawMeshes(const View& view);
  static bool TooSmall(const View& view, const Bounds& bounds);
  static bool Occluder(const View& view, const Bounds& bounds, int triangles);
  void DrawDecals(const View& view);
  void DrawParticles(const View& view);
  void DrawFlares(const View& view);
  void DrawWorldText(const View& view);
  // The widget layer (GlWidgets.cpp).
  struct Drawn;
  struct Piece;
  std::vector<Piece> Pieces(const std::vector<Drawn>& list);
  void DrawPiece(const Piece& piece);
  void DrawSprite(const Sprite& sprite, const Vector2 corners[4], Color color);
  void Plate(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color);
  // What a material asks of the lit programs, worked out once a frame (GlSurface.cpp).
  struct Surface {
    int frame = -1;
    bool unlit = false, transparent = false;
    Color color;                // as given: alpha, and the colour of unlit and textured surfaces
    Vector3 linear;             // the colour in linear light (lit, untextured)
    float metallic = 0, glossiness = 0.3f;
    Vector3 emission;
    Vector4 uvTransform{1, 1, 0, 0};
    GLuint texture = 0;         // 0: none (the colour alone)
    GLuint overlay = 0;         // 0: no vinyl
    Color overlayColor;
    Vector4 overlayUvTransform{1, 1, 0, 0};
  };
  const Surface& SurfaceOf(const Material* material);
  // The lit program for a surface with that many point lights (built the first time it is
  // asked for); the full one (textured, overlaid) where a variant does not build.
  Program& LitProgram(const Surface& surface, int lights);
  void SetViewUniforms(Program& program, const View& view);
  void SetSurface(Program& program, const Surface& surface, Vector3 fogColor);
  // Binds a texture to unit 0 or 1 unless it is bound there already (since bound_ was reset).
  void BindTexture(int unit, GLuint id);
  void Blur(const Target& source, const Target& into, float size, int iterations);

  // The frame's end on the screen: black where no camera drew, the widgets, the advert.
  void FinishPicture();
  // The screen as it stands, drawn again without being shown (the window's shown picture is
  // gone from its back buffer).
  void RedrawScreen();

  // Resources.
  const Target& ScreenTarget();
  const Target* TargetOf(const RenderTexture& texture) const;
  GLuint TextureOf(const Texture* texture);
  const MeshBuffers* BuffersOf(const Mesh& mesh);
  Target& Scratch(int index, int width, int height);
  void DropDeadResources();
  void CheckContext();

  static constexpr int kMaxPointLights = 8;
  static constexpr int kUnlit = kMaxPointLights + 1;
  // Lit programs by the number of point lights they add (the unlit one last), each textured or
  // not and with a vinyl or not.
  static constexpr int kLitVariants = (kUnlit + 1) * 4;
  static constexpr int Variant(int lightsOrUnlit, bool textured, bool overlay) {
    return lightsOrUnlit * 4 + (textured ? 2 : 0) + (overlay ? 1 : 0);
  }

  BackendOptions options_;
  std::array<Program, kLitVariants> lit_;
  std::array<bool, kLitVariants> litTried_{};  // a build was tried (the full ones at start)
  std::unordered_map<std::uint64_t, Surface> surfaces_;  // by material id
  Surface plainSurface_;                                 // for renderers without a material
  GLuint bound_[2] = {0, 0};  // the textures on units 0 and 1 while meshes are drawn
  Program depth_, sky_, flat_, blur_;
  FlatBatch batch_;
  GLuint quadVao_ = 0, quadVbo_ = 0;  // a full-screen triangle pair
  GLuint white_ = 0;
  Target screen_;
  Target scratch_[3];  // two for the blur passes, one for the still backdrop
  std::unordered_map<std::uint64_t, Target> targets_;  // render textures by object id
  std::unordered_map<std::uint64_t, MeshBuffers> meshes_;
  std::unordered_map<std::uint64_t, TextureUpload> textures_;
  TextCache text_;
  GLuint page_ = 0;  // the atlas page of the widget layer's last text: plates go on it too
  FrameStats stats_;
  FrameStats counting_;  // this frame's scene draws so far; stats_ at the frame's end
  // The blurred still picture a blurring camera shows (made once: the scene behind an overlay
  // stands still), and what it was made for.
  struct Still {
    std::uint64_t camera = 0;
    float size = 0;
    int iterations = 0, width = 0, height = 0;
    bool operator==(const Still&) const = default;
  };
  Still still_;
  bool stillValid_ = false;
  int frame_ = 0;
  bool screenCleared_ = false;  // the first camera on the screen each frame clears it
  bool screenShown_ = true;     // the window's back buffer holds no picture (shown, or none yet)
  bool lost_ = false;
  bool robust_ = false;  // the driver can report a lost context
};

}  // namespace platform::gl
