#pragma once
// What draws the cameras. The null backend (headless runs and tests) draws nothing: it counts
// renders and keeps each target's clear colour as its picture, so reading pixels and screenshots
// work without a window. A windowed backend replaces it through SetBackend.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Object.h"

namespace platform {

class Camera;
class RenderTexture;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void RenderCamera(Camera& camera) = 0;
  virtual bool CreateTarget(RenderTexture& texture) = 0;
  virtual void ReleaseTarget(RenderTexture& texture) = 0;
  // A block of a target's pixels (null: the screen), rows from the bottom. False when the block
  // is not inside the target.
  virtual bool ReadPixels(const RenderTexture* target, int x, int y, int width, int height,
                          std::vector<Color>& out) = 0;
  // After every camera of a frame: a windowed backend draws the widget layer and shows the frame.
  virtual void EndFrame() {}
  // True once the backend can no longer draw (its context was lost): the frame's end then puts
  // the null backend in its place.
  virtual bool failed() const { return false; }
};

class NullRenderBackend final : public RenderBackend {
 public:
  void RenderCamera(Camera& camera) override;
  bool CreateTarget(RenderTexture& texture) override;
  void ReleaseTarget(RenderTexture& texture) override;
  bool ReadPixels(const RenderTexture* target, int x, int y, int width, int height,
                  std::vector<Color>& out) override;

  int renderCount() const { return renderCount_; }

 private:
  struct IdHash {
    std::size_t operator()(ObjectId id) const {
      return (std::size_t(id.generation) << 32) ^ id.index;
    }
  };
  int renderCount_ = 0;
  std::unordered_map<ObjectId, Color, IdHash> pictures_;  // null id: the screen
};

class Rendering {
 public:
  static RenderBackend& Backend();
  // The null backend when the process starts and after every Runtime::Reset.
  static void SetBackend(std::unique_ptr<RenderBackend> backend);
  // The null backend, or null while another is installed.
  static NullRenderBackend* Null();
  // Renders every enabled camera, lowest depth first (the end of each frame).
  static void RenderFrame();
  static int framesRendered();
};

}  // namespace platform
