#include "platform/window/GlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/app/Log.h"

namespace platform::gl {
namespace {
constexpr int kKeepFrames = 120;
constexpr int kMaxPixels = 256;
}  // namespace

TextCache::~TextCache() { Close(); }

bool TextCache::Open(const std::string& fontPath) {
  path_ = fontPath.empty() ? kDefaultFont : fontPath;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("text: the font library did not start (") + TTF_GetError() +
               "); labels are drawn without text");
    return false;
  }
  ttfStarted_ = true;
  TTF_Font* probe = TTF_OpenFont(path_.c_str(), 16);
  if (!probe) {
    Log::Error("text: the font " + path_ + " cannot be opened (" + TTF_GetError() +
               "); labels are drawn without text");
    return false;
  }
  fonts_[16] = probe;
  available_ = true;
  return true;
}

TTF_Font* TextCache::Font(int pixels) {
  auto it = fonts_.find(pixels);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
  fonts_[pixels] = font;
  return font;
}

const TextImage* TextCache::Get(const std::string& text, int pixels, int frame, int wrapPixels) {
  if (!available_ || text.empty()) return nullptr;
  pixels = std::clamp(pixels, 4, kMaxPixels);
  wrapPixels = std::max(0, wrapPixels);
  auto key = std::make_tuple(text, pixels, wrapPixels);
  auto it = images_.find(key);
  if (it != images_.end()) {
    it->second.lastFrame = frame;
    return &it->second;
  }
  TTF_Font* font = Font(pixels);
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* rendered =
      wrapPixels > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrapPixels))
                     : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!rendered) return nullptr;
  // Bytes R, G, B, A in memory, whatever the machine's byte order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  TextImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.lastFrame = frame;
  glGenTextures(1, &image.texture);
  glBindTexture(GL_TEXTURE_2D, image.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return &images_.emplace(key, image).first->second;
}

void TextCache::Trim(int frame) {
  for (auto it = images_.begin(); it != images_.end();) {
    if (frame - it->second.lastFrame > kKeepFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::Close() {
  for (auto& [key, image] : images_) glDeleteTextures(1, &image.texture);
  images_.clear();
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfStarted_ && TTF_WasInit()) TTF_Quit();
  ttfStarted_ = false;
  available_ = false;
}

}  // namespace platform::gl
