/*
 * Bounds the sides of a texture and keeps the pixels of a Texture2D in memory. An empty pixels_
 * means that every pixel is fill_: reads answer from the fill colour, and the first accepted
 * SetPixel or ReadPixels allocates the buffer through Materialize. A filled buffer always has
 * width() * height() entries, so a change of size has to drop it, as Reinitialize does.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app/Log.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderTexture.h"

namespace platform {

Texture::Texture(int width, int height)
    : width_(CheckedSide(width, "width")), height_(CheckedSide(height, "height")) {}

// A side of 0 becomes 1 and one of 10000 becomes 8192, so the pixel count is at most 67108864,
// which fits an int.
int Texture::CheckedSide(int side, const char* what) {
  if (side >= 1 && side <= kMaxSide) return side;
  Log::Error("texture " + std::string(what) + " " + std::to_string(side) + " is outside 1.." +
             std::to_string(kMaxSide));
  return std::clamp(side, 1, kMaxSide);
}

void Texture::ResizeTo(int width, int height) {
  width_ = CheckedSide(width, "width");
  height_ = CheckedSide(height, "height");
}

Texture2D::Texture2D(int width, int height, Color fill) : Texture(width, height), fill_(fill) {}

Color Texture2D::GetPixel(int x, int y) const {
  if (pixels_.empty()) return fill_;
  // Sides are at least 1, so the upper bound is never negative. On a 4 by 3 texture (5, -1) reads
  // (3, 0), index 3.
  x = std::clamp(x, 0, width() - 1);
  y = std::clamp(y, 0, height() - 1);
  return pixels_[std::size_t(y) * width() + x];
}

void Texture2D::SetPixel(int x, int y, Color color) {
  // Tested before Materialize, so an ignored write allocates nothing.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  Materialize();
  pixels_[std::size_t(y) * width() + x] = color;
}

std::vector<Color> Texture2D::GetPixels() const {
  if (!pixels_.empty()) return pixels_;
  return std::vector<Color>(std::size_t(width()) * height(), fill_);
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
  if (colors.size() != std::size_t(width()) * height()) {
    Log::Error("SetPixels needs " + std::to_string(width() * height()) + " colours, got " +
               std::to_string(colors.size()));
    return false;
  }
  pixels_ = colors;
  return true;
}

void Texture2D::Reinitialize(int width, int height, Color fill) {
  ResizeTo(width, height);
  fill_ = fill;
  pixels_.clear();
}

void Texture2D::Materialize() {
  if (pixels_.empty()) pixels_.assign(std::size_t(width()) * height(), fill_);
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  // The casts cut off fractions: a source 0.5 wide becomes 0 and is refused below.
  int x = static_cast<int>(source.x), y = static_cast<int>(source.y);
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  if (w <= 0 || h <= 0 || destX < 0 || destY < 0 || destX + w > width() || destY + h > height()) {
    Log::Error("ReadPixels: the block does not fit into texture " + name());
    return false;
  }
  // The backend fills a separate block, so a failed read leaves this texture as it was.
  std::vector<Color> block;
  if (!Rendering::Backend().ReadPixels(RenderTexture::active(), x, y, w, h, block)) {
    Log::Error("ReadPixels: the block is outside the render target");
    return false;
  }
  Materialize();
  // A 2 by 2 block put at (1, 1) in a texture 4 wide lands on indexes 5, 6, 9 and 10.
  for (int row = 0; row < h; ++row)
    std::copy_n(block.begin() + std::size_t(row) * w, w,
                pixels_.begin() + std::size_t(destY + row) * width() + destX);
  return true;
}

namespace {
// Clamping comes first because a value above 1 would not fit the byte; 0.5 gives 127.5, rounded to
// 128.
std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  const int w = width(), h = height();
  std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
  std::size_t out = 0;
  for (int y = h - 1; y >= 0; --y)  // PNG rows run from the top
    for (int x = 0; x < w; ++x) {
      Color c = GetPixel(x, y);
      rgba[out++] = Channel(c.r);
      rgba[out++] = Channel(c.g);
      rgba[out++] = Channel(c.b);
      rgba[out++] = Channel(c.a);
    }
  return png::Encode(w, h, rgba);
}

}  // namespace platform
