#pragma once
// Label text: lines rendered by SDL_ttf into GL textures, kept while they are drawn. A font that
// cannot be opened logs one line; labels then draw without text.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace platform::gl {

struct TextImage {
  GLuint texture = 0;
  int width = 0, height = 0;  // pixels
  int lastFrame = 0;
};

class TextCache {
 public:
  // The font the game's labels use.
  static constexpr const char* kDefaultFont =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  ~TextCache();
  // False (with its log line) when there will be no text.
  bool Open(const std::string& fontPath);
  bool available() const { return available_; }
  // The text at a pixel size, broken into centred lines no wider than `wrapPixels` when that is
  // above 0; null for empty text or no font.
  const TextImage* Get(const std::string& text, int pixels, int frame, int wrapPixels = 0);
  // Frees images not drawn for a while.
  void Trim(int frame);
  void Close();

 private:
  TTF_Font* Font(int pixels);

  std::string path_;
  bool available_ = false;
  bool ttfStarted_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int>, TextImage> images_;
};

}  // namespace platform::gl
