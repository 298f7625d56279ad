#pragma once
// Images: the base every texture slot of a material takes, and the CPU-side Texture2D.
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Rect.h"
#include "platform/scene/Asset.h"
#include "platform/text/EnumNames.h"

namespace platform {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture : public Asset {
 public:
  // Sides are kept within 1..kMaxSide so a bad size never asks for a huge buffer.
  static constexpr int kMaxSide = 8192;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;

 protected:
  Texture(int width, int height);
  // Clamps and logs a side out of range.
  static int CheckedSide(int side, const char* what);
  void ResizeTo(int width, int height);

 private:
  int width_ = 1, height_ = 1;
};

// Pixels are kept from the lower-left corner, row by row. A texture that was never written holds
// its fill colour without a buffer, so content textures cost nothing until code edits them.
class Texture2D final : public Texture {
 public:
  Texture2D() : Texture2D(2, 2) {}
  Texture2D(int width, int height, Color fill = Color::white);

  // Coordinates outside the texture are clamped.
  Color GetPixel(int x, int y) const;
  // Writes outside the texture are ignored.
  void SetPixel(int x, int y, Color color);
  std::vector<Color> GetPixels() const;
  // False (and nothing changes) unless there is one colour per pixel.
  bool SetPixels(const std::vector<Color>& colors);
  void Apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }
  // New size, every pixel the fill colour.
  void Reinitialize(int width, int height, Color fill = Color::white);

  // Copies `source` of the current render target (RenderTexture::active(), else the screen) to
  // (destX, destY). False with a log line when the block does not fit either side.
  bool ReadPixels(const Rect& source, int destX, int destY);

  // The image as a PNG file (8-bit RGBA).
  std::vector<std::uint8_t> EncodeToPNG() const;

 private:
  void Materialize();
  Color fill_;
  std::vector<Color> pixels_;  // empty while every pixel is fill_
  int applyCount_ = 0;
};

}  // namespace platform

ENUM_NAMES(platform::TextureWrapMode, {platform::TextureWrapMode::Repeat, "Repeat"},
           {platform::TextureWrapMode::Clamp, "Clamp"})
ENUM_NAMES(platform::FilterMode, {platform::FilterMode::Point, "Point"},
           {platform::FilterMode::Bilinear, "Bilinear"},
           {platform::FilterMode::Trilinear, "Trilinear"})
