/*
 * Turns a text, pixel size and wrap width into a cached image with texture coordinates, rendering
 * and uploading only on a miss. Open must succeed first, since Get and WhiteOn refuse until then.
 * Get looks in the image map, renders through a font kept per size, then asks Place for room,
 * which may add a page or empty an old one. Frame numbers passed to Get stamp both image and page;
 * Place uses the page stamp to choose what to evict, and Trim uses the image stamp to drop idle
 * entries.
 */
#include "platform/window/GlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/app/Log.h"

namespace platform::gl {
namespace {
// An image last asked for in frame 100 survives Trim(220) and goes at Trim(221).
constexpr int kKeepFrames = 120;
constexpr int kMaxPixels = 256;
constexpr int kWhiteRows = 4;  // the white block in each page's corner
}  // namespace

TextCache::~TextCache() { Close(); }

bool TextCache::Open(const std::string& fontPath) {
  path_ = fontPath.empty() ? kDefaultFont : fontPath;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("text: the font library did not start (") + TTF_GetError() +
               "); labels are drawn without text");
    return false;
  }
  // Set before the font is tried, so Close shuts the library down even when the font fails to
  // open.
  ttfStarted_ = true;
  TTF_Font* probe = TTF_OpenFont(path_.c_str(), 16);
  if (!probe) {
    Log::Error("text: the font " + path_ + " cannot be opened (" + TTF_GetError() +
               "); labels are drawn without text");
    return false;
  }
  // The probe is kept as the size 16 font, so Font does not open it again.
  fonts_[16] = probe;
  available_ = true;
  return true;
}

TTF_Font* TextCache::Font(int pixels) {
  auto it = fonts_.find(pixels);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
  // A failed open is stored as null too, so that size is not tried again until Close empties the
  // map.
  fonts_[pixels] = font;
  return font;
}

void TextCache::Page::Clear() {
  shelves.clear();
  // Shelves start below the white block, so its texels survive every reuse of the page; the
  // texture itself is kept.
  bottom = kWhiteRows;
  images = 0;
}

bool TextCache::Page::Fit(int w, int h, int& x, int& y) {
  Shelf* best = nullptr;
  // Takes the lowest shelf that is tall enough without wasting much height. A block 18 rows high
  // accepts shelves of 18 to 26 rows (26 * 3 = 78 = 18 * 4 + 6).
  for (Shelf& s : shelves)
    if (s.height >= h && s.height * 3 <= h * 4 + 6 && s.x + w <= kPageSize &&
        (!best || s.height < best->height))
      best = &s;
  if (!best) {
    if (bottom + h > kPageSize || w > kPageSize) return false;
    shelves.push_back({bottom, h, 0});
    bottom += h;
    best = &shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

void TextCache::NewPage() {
  Page page;
  page.Clear();
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  // Left undefined but for the white block: every image brings its own border, so nothing
  // drawn ever samples a texel no image wrote.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  const std::vector<std::uint8_t> white(kWhiteRows * kWhiteRows * 4, 255);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteRows, kWhiteRows, GL_RGBA, GL_UNSIGNED_BYTE,
                  white.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  pages_.push_back(page);
}

void TextCache::ForgetPage(int page) {
  // Entries go before the shelves are reset, because their coordinates would otherwise show
  // whatever is written there next. Pointers that Get returned for them end here.
  for (auto it = images_.begin(); it != images_.end();)
    it = it->second.page == page ? images_.erase(it) : std::next(it);
  pages_[page].Clear();
}

bool TextCache::Place(int w, int h, int frame, int& page, int& x, int& y) {
  for (page = 0; page < int(pages_.size()); ++page)
    if (pages_[page].Fit(w, h, x, y)) return true;
  if (int(pages_.size()) < kMaxPages) {
    // The loop left page equal to the old page count, which is the index of the page NewPage
    // appends.
    NewPage();
    return pages_[page].Fit(w, h, x, y);
  }
  // Every page is full: the one used longest ago starts again, unless it holds an image of this
  // frame (a quad of this frame may still read it).
  page = 0;
  for (int i = 1; i < int(pages_.size()); ++i)
    if (pages_[i].lastUsed < pages_[page].lastUsed) page = i;
  if (pages_[page].lastUsed >= frame) return false;
  ForgetPage(page);
  return pages_[page].Fit(w, h, x, y);
}

const TextImage* TextCache::Get(const std::string& text, int pixels, int frame, int wrapPixels) {
  if (!available_ || text.empty()) return nullptr;
  pixels = std::clamp(pixels, 4, kMaxPixels);
  wrapPixels = std::max(0, wrapPixels);
  // Built from the clamped values, so requests for 256 and 300 pixels share one image.
  auto key = std::make_tuple(text, pixels, wrapPixels);
  auto it = images_.find(key);
  if (it != images_.end()) {
    it->second.lastFrame = frame;
    if (it->second.page >= 0) pages_[it->second.page].lastUsed = frame;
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
  if (rgba->w <= 0 || rgba->h <= 0) {
    SDL_FreeSurface(rgba);
    return nullptr;
  }
  TextImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.lastFrame = frame;
  // White texels with the text in their alpha, inside a one-texel border that repeats the
  // edge, so the filter reads what it read from a texture of its own and never a neighbour.
  const int w = image.width + 2, h = image.height + 2;
  // Filled with 255 so that only the alpha byte needs writing below.
  std::vector<std::uint8_t> texels(std::size_t(w) * h * 4, 255);
  const auto* pixelsIn = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      // With a 10-row image, rows 0 and 1 both read source row 0, and rows 10 and 11 both read row
      // 9.
      const int r = std::clamp(row - 1, 0, image.height - 1);
      const int c = std::clamp(col - 1, 0, image.width - 1);
      // Source rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
      texels[(std::size_t(row) * w + col) * 4 + 3] =
          pixelsIn[std::size_t(r) * rgba->pitch + std::size_t(c) * 4 + 3];
    }
  SDL_FreeSurface(rgba);

  int page = -1, x = 0, y = 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (Place(w, h, frame, page, x, y)) {
    Page& p = pages_[page];
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    image.texture = p.texture;
    image.page = page;
    ++p.images;
    p.lastUsed = frame;
    const float s = 1.0f / kPageSize;
    // Coordinates skip the border: a 30-wide image placed at x = 100 spans 101/1024 to 131/1024.
    image.u0 = (x + 1) * s, image.v0 = (y + 1) * s;
    image.u1 = (x + 1 + image.width) * s, image.v1 = (y + 1 + image.height) * s;
  } else {
    // Too big for a page, or every page busy this frame: a texture of its own.
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    image.u0 = 1.0f / w, image.v0 = 1.0f / h;
    image.u1 = 1.0f - 1.0f / w, image.v1 = 1.0f - 1.0f / h;
  }
  // Map nodes do not move, so the pointer outlives later insertions and lasts until Trim,
  // ForgetPage or Close erases the entry.
  return &images_.emplace(key, image).first->second;
}

bool TextCache::WhiteOn(GLuint texture, GLuint& page, float& u, float& v) {
  if (!available_) return false;
  if (pages_.empty()) NewPage();
  page = pages_.front().texture;
  for (const auto& p : pages_)
    if (p.texture == texture) page = texture;
  // The middle of the 4 × 4 block, 2/1024, where linear filtering reads white texels only.
  u = v = kWhiteRows * 0.5f / kPageSize;
  return true;
}

void TextCache::Trim(int frame) {
  for (auto it = images_.begin(); it != images_.end();) {
    if (frame - it->second.lastFrame <= kKeepFrames) {
      ++it;
      continue;
    }
    if (it->second.page < 0) {
      glDeleteTextures(1, &it->second.texture);
    } else if (--pages_[it->second.page].images == 0) {
      // Room on a page returns only when its last image goes; until then the gaps on its shelves
      // stay unused.
      pages_[it->second.page].Clear();
    }
    it = images_.erase(it);
  }
}

void TextCache::Close() {
  // Only images with their own texture are deleted here; the rest share a page's texture, deleted
  // once below.
  for (auto& [key, image] : images_)
    if (image.page < 0) glDeleteTextures(1, &image.texture);
  images_.clear();
  for (const auto& page : pages_) glDeleteTextures(1, &page.texture);
  pages_.clear();
  // Fonts are closed while the library is still running, before TTF_Quit.
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfStarted_ && TTF_WasInit()) TTF_Quit();
  ttfStarted_ = false;
  available_ = false;
}

}  // namespace platform::gl
