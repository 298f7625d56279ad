#pragma once
// ".png" files under Resources as Texture2D (8-bit, any channel count, decoded to RGBA).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"
#include "platform/resources/AssetTypes.h"

namespace platform {

// Rows from the lower left, as Texture2D keeps them. Null with why when the bytes are no image.
std::unique_ptr<Texture2D> DecodeImage(std::string_view bytes, std::string& why);
// Decoded pixels (RGBA8, rows from the top, as image files store them).
std::unique_ptr<Texture2D> TextureFromRgba(const std::uint8_t* rgba, int width, int height);
AssetLoad LoadPngAsset(const AssetSource& source);

}  // namespace platform
