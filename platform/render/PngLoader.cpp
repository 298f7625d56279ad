/*
 * Turns encoded image bytes into a texture in two steps: stb_image decodes them to 8-bit RGBA,
 * then the rows are flipped and scaled to float colours. Failures come back as a null texture with
 * a reason, which the asset loader passes on.
 */
#include "platform/render/PngLoader.h"

#include <stb_image.h>

namespace platform {

std::unique_ptr<Texture2D> TextureFromRgba(const std::uint8_t* rgba, int width, int height) {
  auto texture = std::make_unique<Texture2D>(width, height);
  std::vector<Color> pixels(std::size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    // The source starts at the top row and the texture at the bottom one: with height 3, y = 0
    // reads source row 2. The buffer must hold width x height x 4 bytes.
    const std::uint8_t* row = rgba + std::size_t(height - 1 - y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + x * 4;
      pixels[std::size_t(y) * width + x] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
  }
  texture->SetPixels(pixels);
  return texture;
}

std::unique_ptr<Texture2D> DecodeImage(std::string_view bytes, std::string& why) {
  int width = 0, height = 0, channels = 0;
  // Refuse sizes past the texture limit before decoding.
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                             &width, &height, &channels)) {
    why = std::string("not a readable image (") + stbi_failure_reason() + ")";
    return nullptr;
  }
  if (width < 1 || height < 1 || width > Texture::kMaxSide || height > Texture::kMaxSide) {
    why = "image of " + std::to_string(width) + " x " + std::to_string(height) +
          " pixels is outside 1.." + std::to_string(Texture::kMaxSide);
    return nullptr;
  }
  // The final 4 asks for RGBA whatever the file holds, which the four-byte step in TextureFromRgba
  // depends on; channels still reports the file's own count.
  stbi_uc* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        int(bytes.size()), &width, &height, &channels, 4);
  if (!rgba) {
    why = std::string("not a readable image (") + stbi_failure_reason() + ")";
    return nullptr;
  }
  std::unique_ptr<Texture2D> texture = TextureFromRgba(rgba, width, height);
  // The pixels have been copied by now, and the buffer belongs to stb_image, so its own function
  // frees it.
  stbi_image_free(rgba);
  return texture;
}

AssetLoad LoadPngAsset(const AssetSource& source) {
  std::string why;
  std::unique_ptr<Texture2D> texture = DecodeImage(source.bytes, why);
  if (!texture) return {nullptr, "", why};
  return {std::move(texture), "", ""};
}

}  // namespace platform
