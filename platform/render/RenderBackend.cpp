/*
 * Holds the one installed backend and the frame counter, and drives the end of each frame: live
 * cameras render, the backend ends the frame, a failed backend is swapped out, then the count goes
 * up. The null backend keeps a single colour per target id, and ReadPixels fills its block with
 * that colour.
 */
#include "platform/render/RenderBackend.h"

#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct State {
  std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
  int frames = 0;
};

// Never freed: render textures released during exit still reach the backend.
State& S() {
  static State* s = new State();
  return *s;
}

// The comma expression registers the hook during static initialisation. Assigning a fresh State
// drops the installed backend and sets the frame count back to 0.
const bool kResetHook = (Runtime::AddResetHook("render.backend", [] { S() = State(); }), true);

}  // namespace

void NullRenderBackend::RenderCamera(Camera& camera) {
  ++renderCount_;
  ObjectId target = camera.targetTexture ? camera.targetTexture.id() : ObjectId{};
  pictures_[target] = camera.backgroundColor;
}

bool NullRenderBackend::CreateTarget(RenderTexture& texture) {
  // Keeps a colour already stored under this id; only a new target starts as clear.
  pictures_.try_emplace(texture.id(), Color::clear);
  return true;
}

void NullRenderBackend::ReleaseTarget(RenderTexture& texture) { pictures_.erase(texture.id()); }

bool NullRenderBackend::ReadPixels(const RenderTexture* target, int x, int y, int width, int height,
                                   std::vector<Color>& out) {
  int targetWidth = target ? target->width() : Screen::Width();
  int targetHeight = target ? target->height() : Screen::Height();
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > targetWidth ||
      y + height > targetHeight)
    return false;
  auto it = pictures_.find(target ? target->id() : ObjectId{});
  // A target with no stored picture, such as a screen no camera has rendered to, reads as black.
  Color picture = it != pictures_.end() ? it->second : Color::black;
  out.assign(std::size_t(width) * height, picture);
  return true;
}

RenderBackend& Rendering::Backend() { return *S().backend; }

void Rendering::SetBackend(std::unique_ptr<RenderBackend> backend) {
  S().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

NullRenderBackend* Rendering::Null() { return dynamic_cast<NullRenderBackend*>(S().backend.get()); }

void Rendering::RenderFrame() {
  for (const Ref<Camera>& camera : Camera::allCameras())
    if (camera) camera->Render();
  S().backend->EndFrame();
  // Checked after EndFrame, so a failure there is caught in the same frame. Passing null installs
  // a new null backend, which keeps the pointer valid for Backend(); the frame still counts.
  if (S().backend->failed()) SetBackend(nullptr);
  ++S().frames;
}

int Rendering::framesRendered() { return S().frames; }

}  // namespace platform
