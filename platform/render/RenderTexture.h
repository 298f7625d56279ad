#pragma once
// An off-screen target a camera can render into (a frozen still picture, a mirror).
#include "platform/render/Texture.h"

namespace platform {

class RenderTexture final : public Texture {
 public:
  RenderTexture() : RenderTexture(256, 256, 24) {}
  // depth: bits of the depth buffer (0, 16, 24 or 32).
  RenderTexture(int width, int height, int depth);
  ~RenderTexture() override;

  int depth() const { return depth_; }
  // Size and depth can change until the texture is created.
  bool SetSize(int width, int height);
  void set_depth(int depth);

  // Asks the backend for the target; a camera rendering into it creates it too.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // The target ReadPixels reads; null is the screen.
  static RenderTexture* active();
  static void set_active(RenderTexture* texture);

 private:
  int depth_;
  bool created_ = false;
};

}  // namespace platform
