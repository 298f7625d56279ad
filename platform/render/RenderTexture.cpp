/*
 * Pairs each texture with at most one backend target: Create asks for it, Release gives it back,
 * and created_ guards both, so repeated calls do nothing more. The active target is shared by the
 * whole process and kept as an object id.
 */
#include "platform/render/RenderTexture.h"

#include "platform/app/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

ObjectId& Active() {
  static ObjectId active;
  return active;
}

const bool kResetHook = (Runtime::AddResetHook("render.activeTarget", [] { Active() = {}; }), true);

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture(width, height), depth_(depth) {}

// Gives the target back while the texture's id can still be passed to the backend.
RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::SetSize(int width, int height) {
  if (created_) {
    Log::Error("render texture " + name() + " is created; release it before resizing");
    return false;
  }
  ResizeTo(width, height);
  return true;
}

void RenderTexture::set_depth(int depth) {
  if (created_)
    Log::Error("render texture " + name() + " is created; release it before changing its depth");
  else
    depth_ = depth;
}

bool RenderTexture::Create() {
  // A refused request leaves created_ false, so the next call asks again.
  if (!created_) created_ = Rendering::Backend().CreateTarget(*this);
  return created_;
}

void RenderTexture::Release() {
  if (!created_) return;
  Rendering::Backend().ReleaseTarget(*this);
  created_ = false;
}

RenderTexture* RenderTexture::active() {
  // The id is looked up on every call; anything that is not a RenderTexture gives null.
  return dynamic_cast<RenderTexture*>(Object::Resolve(Active()));
}

void RenderTexture::set_active(RenderTexture* texture) {
  Active() = texture ? texture->id() : ObjectId{};
}

}  // namespace platform
