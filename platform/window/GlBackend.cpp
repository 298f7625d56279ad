/*
 * Draws cameras, widgets and the advert cover with OpenGL, into the window itself or an offscreen
 * picture, and keeps GPU copies of meshes and textures keyed by object id, made on first use and
 * swept after their objects die. Within a frame the cameras render first; EndFrame then adds the
 * overlays, presents, publishes the counts and resets the frame's flags. screenCleared_ tells a
 * camera whether another has already drawn the screen, and screenShown_ tells a readback that the
 * window's picture has been handed over. Once the context is marked lost, rendering and EndFrame
 * return at once.
 */
#include "platform/window/GlBackend.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/window/GlShaders.h"

namespace platform::gl {
namespace {
constexpr int kTrimEvery = 300;  // frames between sweeps of resources whose objects died
}

// On failure the result is null and error holds the build message; on success error is empty.
// BuildPrograms issues GL calls, so a context must be current before this is called.
std::unique_ptr<Backend> Backend::Create(BackendOptions options, std::string& error) {
  std::unique_ptr<Backend> backend(new Backend(std::move(options)));
  error = backend->BuildPrograms();
  if (!error.empty()) return nullptr;
  return backend;
}

Backend::Backend(BackendOptions options) : options_(std::move(options)) {}

// Each delete is a GL call, so the context has to outlive the backend and be current here.
Backend::~Backend() {
  text_.Close();
  for (auto& [key, target] : targets_) FreeTarget(target);
  for (auto& [key, mesh] : meshes_) FreeMesh(mesh);
  for (auto& [key, texture] : textures_) glDeleteTextures(1, &texture.id);
  FreeTarget(screen_);
  for (Target& t : scratch_) FreeTarget(t);
  if (white_) glDeleteTextures(1, &white_);
  if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
  if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
}

std::string Backend::BuildPrograms() {
  using namespace shaders;
  // The full lit programs now, so a driver that cannot build them fails here; the cheaper
  // variants when first drawn with.
  for (int k = 0; k <= kUnlit; ++k) {
    const int variant = Variant(k, true, true);
    litTried_[variant] = true;
    const std::string name = k == kUnlit ? "unlit" : "lit" + std::to_string(k);
    const std::string fragment = LitFragment(k, k == kUnlit, true, true);
    if (std::string error = lit_[variant].Build(name, kLitVertex, fragment); !error.empty())
      return error;
  }
  for (auto [program, name, vs, fs] : {std::tuple{&depth_, "depth", kLitVertex, kDepthFragment},
                                       std::tuple{&sky_, "sky", kSkyVertex, kSkyFragment},
                                       std::tuple{&flat_, "flat", kFlatVertex, kFlatFragment},
                                       std::tuple{&blur_, "blur", kScreenVertex, kBlurFragment}})
    if (std::string error = program->Build(name, vs, fs); !error.empty()) return error;
  batch_.Init();
  white_ = MakeSolidTexture(Color::white);
  // Two triangles that cover normalised device space from -1 to 1, three floats per vertex.
  const float quad[] = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, -1, 0, 1, 1, 0, -1, 1, 0};
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  glBindVertexArray(0);
  // The reset query is core from GL 4.5 and otherwise comes with this extension, so CheckContext
  // asks only when this is set.
  robust_ = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_KHR_robustness");
  text_.Open(options_.fontPath);
  return {};
}

// For a window the description is rebuilt on every call and so follows a resize; the offscreen
// picture is remade only when its size changes or it is invalid. A 0 × 0 screen gives a 1 × 1
// target. The result refers to screen_ itself, so a later call can change what an earlier caller
// holds.
const Target& Backend::ScreenTarget() {
  int w = std::max(1, Screen::Width()), h = std::max(1, Screen::Height());
  if (options_.intoWindow) {
    screen_ = Target{.width = w, .height = h, .window = true};
    return screen_;
  }
  if (screen_.width != w || screen_.height != h || !screen_.valid()) {
    if (!MakeTarget(screen_, w, h, true)) MarkContextLost("the screen picture cannot be made");
  }
  return screen_;
}

// A slot is remade when asked for at another size, which loses its picture. RenderCamera uses slot
// 0 for the scene to be blurred and slot 2 for the finished still, whose size is part of its Still
// key.
Target& Backend::Scratch(int index, int width, int height) {
  Target& t = scratch_[index];
  if (t.width != width || t.height != height || !t.valid()) MakeTarget(t, width, height, true);
  return t;
}

const Target* Backend::TargetOf(const RenderTexture& texture) const {
  auto it = targets_.find(Key(texture.id()));
  return it != targets_.end() ? &it->second : nullptr;
}

bool Backend::CreateTarget(RenderTexture& texture) {
  if (lost_) return false;
  Target& target = targets_[Key(texture.id())];
  if (MakeTarget(target, texture.width(), texture.height(), texture.depth() > 0)) return true;
  // The lookup above has already inserted an entry; removing it makes TargetOf answer null, which
  // RenderCamera and TextureOf handle.
  targets_.erase(Key(texture.id()));
  Log::Error("render texture " + texture.name() + ": the driver refused its framebuffer");
  return false;
}

void Backend::ReleaseTarget(RenderTexture& texture) {
  auto it = targets_.find(Key(texture.id()));
  if (it == targets_.end()) return;
  FreeTarget(it->second);
  targets_.erase(it);
}

// Falls back to the white texture for null, for a render texture without a target and for an
// unknown kind, so callers need no case for a missing one.
GLuint Backend::TextureOf(const Texture* texture) {
  if (!texture) return white_;
  if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
    const Target* t = TargetOf(*rt);
    return t ? t->color : white_;
  }
  auto* t2d = dynamic_cast<const Texture2D*>(texture);
  if (!t2d) return white_;
  TextureUpload& upload = textures_[Key(texture->id())];
  UploadTexture(*t2d, upload);
  return upload.id;
}

// Null means there is nothing to draw. Comparing revisions uploads an edited mesh again the next
// time it is asked for.
const MeshBuffers* Backend::BuffersOf(const Mesh& mesh) {
  if (mesh.triangles().empty()) return nullptr;
  MeshBuffers& buffers = meshes_[Key(mesh.id())];
  if (!buffers.vao || buffers.revision != mesh.revision()) UploadMesh(mesh, buffers);
  return &buffers;
}

// A key whose id no longer resolves belongs to a dead object. Render targets are not swept here;
// ReleaseTarget frees them.
void Backend::DropDeadResources() {
  auto dead = [](std::uint64_t key) { return Object::Resolve(IdOf(key)) == nullptr; };
  for (auto it = meshes_.begin(); it != meshes_.end();)
    if (dead(it->first)) {
      FreeMesh(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  std::erase_if(surfaces_, [&](const auto& entry) { return dead(entry.first); });
  for (auto it = textures_.begin(); it != textures_.end();)
    if (dead(it->first)) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
}

void Backend::RenderCamera(Camera& camera) {
  if (lost_) return;
  const Target* into = &ScreenTarget();
  bool toScreen = true;
  if (camera.targetTexture) {
    into = TargetOf(*camera.targetTexture);
    toScreen = false;
    if (!into) return;
  }
  if (!into->valid()) return;
  Ref<BlurEffect> blur = camera.GetComponent<BlurEffect>();
  // Later cameras on the screen draw over the first one's picture.
  const bool clear = !toScreen || !screenCleared_;
  // clear is worked out before this flag is set: the first screen camera of a frame clears colour
  // and depth, later ones depth alone.
  if (toScreen) {
    screenCleared_ = true;
    screenShown_ = false;
  }
  if (blur && blur->enabled() && blur->iterations > 0 && blur->blurSize > 0) {
    // The backdrop behind an overlay is a still picture: blurred once, then shown as it is
    // until the blur ends or changes.
    const Still wanted{Key(camera.id()), blur->blurSize, blur->iterations, into->width, into->height};
    Target& still = Scratch(2, into->width, into->height);
    if (!stillValid_ || !(still_ == wanted)) {
      Target& scratch = Scratch(0, into->width, into->height);
      // A later camera draws over what is already there, so that picture is copied in first and
      // gets blurred along with this camera's scene.
      if (!clear) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, into->fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch.fbo);
        glBlitFramebuffer(0, 0, into->width, into->height, 0, 0, into->width, into->height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
      }
      glBindFramebuffer(GL_FRAMEBUFFER, scratch.fbo);
      glViewport(0, 0, scratch.width, scratch.height);
      glClear(GL_DEPTH_BUFFER_BIT | (clear ? GL_COLOR_BUFFER_BIT : 0));
      DrawScene(camera, scratch);
      Blur(scratch, still, blur->blurSize, blur->iterations);
      still_ = wanted;
      stillValid_ = true;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into->fbo);
    glBlitFramebuffer(0, 0, into->width, into->height, 0, 0, into->width, into->height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    ++counting_.meshes;  // the still picture is one draw
  } else {
    // Forgetting the still when its own camera draws without blur makes the next blur start from a
    // fresh scene. Another camera's still is left alone.
    if (stillValid_ && still_.camera == Key(camera.id())) stillValid_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, into->fbo);
    glViewport(0, 0, into->width, into->height);
    glClear(GL_DEPTH_BUFFER_BIT | (clear ? GL_COLOR_BUFFER_BIT : 0));
    DrawScene(camera, *into);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CheckContext();
}

// False means the rectangle is empty or leaves the target. A valid rectangle with no picture
// behind it gives true and black pixels.
bool Backend::ReadPixels(const RenderTexture* target, int x, int y, int width, int height,
                         std::vector<Color>& out) {
  const Target* from = target ? TargetOf(*target) : &ScreenTarget();
  int targetWidth = target ? target->width() : Screen::Width();
  int targetHeight = target ? target->height() : Screen::Height();
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > targetWidth ||
      y + height > targetHeight)
    return false;
  out.assign(std::size_t(width) * height, Color::black);
  if (!from || !from->valid() || lost_) return true;
  // After a present the window's back buffer no longer reliably holds the frame, so it is drawn
  // again before reading.
  if (!target && from->window && screenShown_) RedrawScreen();
  std::vector<std::uint8_t> bytes(std::size_t(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Bytes become 0 to 1, so 51 reads as 0.2. GL returns the bottom row first, so out[0] is the
  // pixel at (x, y).
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {bytes[i * 4] / 255.0f, bytes[i * 4 + 1] / 255.0f, bytes[i * 4 + 2] / 255.0f,
              bytes[i * 4 + 3] / 255.0f};
  return true;
}

void Backend::FinishPicture() {
  const Target& screen = ScreenTarget();
  if (!screenCleared_) {
    // No camera drew the screen this frame: it shows black under the widgets.
    glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  screenShown_ = false;
  // The advert cover goes last so that it lies over the widgets too.
  DrawWidgets();
  DrawAdvertStandIn();
}

// Repeats the screen part of a frame for ReadPixels. Cameras with a target texture are skipped, as
// their pictures live in framebuffers of their own. It leaves screenShown_ false, so further reads
// before the next present need no redraw.
void Backend::RedrawScreen() {
  const FrameStats counted = counting_;
  const bool cleared = screenCleared_;
  // Lets the first camera clear again instead of drawing over the old picture. The saved value is
  // put back at the end, so the next frame still starts with a clear.
  screenCleared_ = false;
  for (const Ref<Camera>& camera : Camera::allCameras())
    if (camera && !camera->targetTexture) RenderCamera(*camera);
  FinishPicture();
  counting_ = counted;  // the frame's figures count what it drew once
  screenCleared_ = cleared;
}

void Backend::EndFrame() {
  if (lost_) return;
  FinishPicture();
  if (options_.present) {
    const Target& screen = ScreenTarget();
    if (!screen.window) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, screen.width, screen.height,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    options_.present();
    // Only a picture drawn straight into the window is given up by presenting; the offscreen one
    // stays readable.
    screenShown_ = screen.window;
  }
  stats_.meshes = counting_.meshes;
  stats_.triangles = counting_.triangles;
  stats_.culled = counting_.culled;
  counting_ = {};
  screenCleared_ = false;
  ++frame_;
  text_.Trim(frame_);
  // The counter has already advanced: starting from 0, the first sweep comes as the 300th frame
  // ends.
  if (frame_ % kTrimEvery == 0) DropDeadResources();
  CheckContext();
}

void Backend::CheckContext() {
  // Drivers with robustness report a reset; others report nothing and this stays quiet.
  if (lost_ || !robust_) return;
  if (glGetGraphicsResetStatus() != GL_NO_ERROR) MarkContextLost("the driver reset the context");
}

// Only the first reason is logged, so repeated failures do not fill the log.
void Backend::MarkContextLost(const std::string& why) {
  if (lost_) return;
  lost_ = true;
  Log::Error("render: the GL context was lost (" + why +
             "); drawing stops and the game goes on without a picture");
}

}  // namespace platform::gl
