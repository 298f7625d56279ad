#pragma once
// Label text: lines rendered by SDL_ttf, packed into a few atlas pages (GL textures) and kept
// while they are drawn, so a screen of labels and plates draws with one texture and a handful
// of draw calls. A font that cannot be opened logs one line; labels then draw without text.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform::gl {

struct TextImage {
  GLuint texture = 0;         // the atlas page, or the image's own texture when it fits no page
  int width = 0, height = 0;  // pixels
  // Texture coordinates of the image's first row (u0, v0) and the far corner (u1, v1).
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  int lastFrame = 0;
  int page = -1;  // −1: its own texture
};

class TextCache {
 public:
  // The font the game's labels use.
  static constexpr const char* kDefaultFont =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 4;

  ~TextCache();
  // False (with its log line) when there will be no text.
  bool Open(const std::string& fontPath);
  bool available() const { return available_; }
  // The text at a pixel size, broken into centred lines no wider than `wrapPixels` when that is
  // above 0; null for empty text or no font. Texels are white; the text is in their alpha.
  // An image asked for in `frame` keeps its place until a later frame.
  const TextImage* Get(const std::string& text, int pixels, int frame, int wrapPixels = 0);
  // A block of opaque white texels on `texture` when it is an atlas page (else on the first
  // page), so plates drawn between labels need no other texture: false when there is no page.
  bool WhiteOn(GLuint texture, GLuint& page, float& u, float& v);
  // Frees images not drawn for a while.
  void Trim(int frame);
  void Close();

  int pageCount() const { return int(pages_.size()); }

 private:
  // An atlas page: shelves of images, each shelf as high as the first image put on it.
  struct Page {
    struct Shelf {
      int y, height, x;
    };
    GLuint texture = 0;
    std::vector<Shelf> shelves;
    int bottom = 0;  // the first row no shelf holds
    int images = 0;
    int lastUsed = -1;  // the last frame one of its images was asked for
    void Clear();
    // Where a w × h block goes: on a shelf no more than a third taller, or a new one below.
    bool Fit(int w, int h, int& x, int& y);
  };
  TTF_Font* Font(int pixels);
  // Somewhere to put a w × h block (padding included) on a page, evicting a page none of whose
  // images was asked for in `frame` when every page is full.
  bool Place(int w, int h, int frame, int& page, int& x, int& y);
  void NewPage();
  void ForgetPage(int page);

  std::string path_;
  bool available_ = false;
  bool ttfStarted_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int>, TextImage> images_;
  std::vector<Page> pages_;
};

}  // namespace platform::gl
