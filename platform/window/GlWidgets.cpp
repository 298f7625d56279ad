// The widget layer: every visible widget of every widget root, in the order hits are tested
// in reverse (camera depth, panel depth, widget depth, hierarchy), inside its panels' clip
// regions. A sprite draws its atlas picture tinted by its colour where its atlas has one, else a
// tinted plate with a rim; a filled sprite draws its filled part in its colour; labels draw their
// text; texture widgets their texture.
#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "platform/app/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/WidgetCamera.h"
#include "platform/window/GlBackend.h"

namespace platform::gl {
namespace {

struct Scissor {
  bool on = false;
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Scissor&) const = default;
};

constexpr Color kPlate{0.13f, 0.15f, 0.19f, 0.82f};
constexpr float kRimPixels = 2;
const float kQuadUv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};


// Screen pixels to normalised device coordinates.
Vector3 Ndc(Vector2 s) {
  return {s.x / float(std::max(1, Screen::Width())) * 2 - 1,
          s.y / float(std::max(1, Screen::Height())) * 2 - 1, 0};
}

Scissor ClipOf(const Widget& w, const WidgetCamera& camera) {
  Scissor s;
  float x0 = 0, y0 = 0, x1 = float(Screen::Width()), y1 = float(Screen::Height());
  for (Ref<Panel> p = w.panel(); p; p = p->parentPanel()) {
    if (!p->clipping) continue;
    s.on = true;
    float lx = 1e9f, ly = 1e9f, hx = -1e9f, hy = -1e9f;
    for (const Vector3& c : p->worldCorners()) {
      Vector2 q = camera.WorldToScreenPoint(c);
      lx = std::min(lx, q.x), ly = std::min(ly, q.y), hx = std::max(hx, q.x),
      hy = std::max(hy, q.y);
    }
    x0 = std::max(x0, lx), y0 = std::max(y0, ly), x1 = std::min(x1, hx), y1 = std::min(y1, hy);
  }
  if (!s.on) return s;
  s.x = int(std::floor(x0));
  s.y = int(std::floor(y0));
  s.w = std::max(0, int(std::ceil(x1)) - s.x);
  s.h = std::max(0, int(std::ceil(y1)) - s.y);
  return s;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// Whether a quad's screen box meets a clip rectangle (an empty clip shows nothing).
bool Overlaps(const Vector2 s[4], const Scissor& clip) {
  float lx = s[0].x, ly = s[0].y, hx = s[0].x, hy = s[0].y;
  for (int i = 1; i < 4; ++i)
    lx = std::min(lx, s[i].x), ly = std::min(ly, s[i].y), hx = std::max(hx, s[i].x),
    hy = std::max(hy, s[i].y);
  return clip.w > 0 && clip.h > 0 && hx > clip.x && lx < clip.x + clip.w && hy > clip.y &&
         ly < clip.y + clip.h;
}

}  // namespace

struct Backend::Drawn {
  Widget* widget;
  WidgetCamera* camera;
  const Panel* panel;
  float alpha;  // with its panels'
  int cameraDepth, panelDepth, depth, order;
};

struct Backend::Piece {
  Widget* widget;
  Scissor clip;
  Vector2 s[4];  // lower-left, upper-left, upper-right, lower-right, in screen pixels
  Color color;
  const TextImage* text;  // a label's
};

void Backend::DrawWidgets() {
  std::vector<Drawn> list;
  int order = 0;
  for (const Ref<Widget>& ref : FindObjectsOfType<Widget>()) {
    Widget* w = ref.get();
    ++order;
    if (!w || !w->isActiveAndEnabled()) continue;
    Ref<Panel> panel = w->panel();
    const float alpha = w->color.a * (panel ? panel->finalAlpha() : 1.0f);
    if (alpha <= 0.001f) continue;  // faded out
    Ref<WidgetCamera> camera = UI::CameraOf(w->gameObject());
    if (!camera || !camera->isActiveAndEnabled()) continue;
    list.push_back({w, camera.get(), panel.get(), alpha, camera->depth, panel ? panel->depth : 0,
                    w->depth, order});
  }
  std::sort(list.begin(), list.end(), [](const Drawn& a, const Drawn& b) {
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
  });
  const std::vector<Piece> pieces = Pieces(list);

  const Target& screen = ScreenTarget();
  glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
  glViewport(0, 0, screen.width, screen.height);
  glDisable(GL_DEPTH_TEST);
  batch_.ResetCount();
  batch_.Begin(flat_.id(), flat_.Uniform("uMatrix"), flat_.Uniform("uMode"), Matrix4x4::identity);
  glUniform1i(flat_.Uniform("uTexture"), 0);
  Scissor scissor;
  glDisable(GL_SCISSOR_TEST);
  page_ = 0;
  for (const Piece& piece : pieces) {
    if (!(piece.clip == scissor)) {
      batch_.Flush();
      scissor = piece.clip;
      if (scissor.on) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor.x, scissor.y, scissor.w, scissor.h);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
    DrawPiece(piece);
  }
  batch_.Flush();
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  stats_.widgets = int(list.size());
  stats_.batches = batch_.drawCalls();
}

// Where each widget lands on screen and inside which clip, leaving out what cannot show; the
// labels' texts are made here, before anything is drawn.
std::vector<Backend::Piece> Backend::Pieces(const std::vector<Drawn>& list) {
  std::vector<Piece> pieces;
  pieces.reserve(list.size());
  std::vector<std::pair<std::pair<const Panel*, WidgetCamera*>, Scissor>> clips;
  const Scissor whole{true, 0, 0, Screen::Width(), Screen::Height()};
  for (const Drawn& d : list) {
    Widget& w = *d.widget;
    Piece piece{&w, {}, {}, w.color, nullptr};
    piece.color.a = d.alpha;
    const auto key = std::make_pair(d.panel, d.camera);
    auto known = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c.first == key; });
    if (known == clips.end()) {
      clips.push_back({key, ClipOf(w, *d.camera)});
      known = clips.end() - 1;
    }
    piece.clip = known->second;
    const std::array<Vector3, 4> world = w.worldCorners();
    for (int i = 0; i < 4; ++i) piece.s[i] = d.camera->WorldToScreenPoint(world[i]);
    const Scissor& clip = piece.clip.on ? piece.clip : whole;
    if (auto* label = dynamic_cast<Label*>(&w)) {
      if (label->text.empty() || clip.w <= 0 || clip.h <= 0) continue;
      const float rectHeight = (piece.s[1] - piece.s[0]).magnitude();
      const float scale = w.height > 0 ? rectHeight / float(w.height) : 1.0f;
      const int wrap = label->wrap ? int((piece.s[2] - piece.s[1]).magnitude()) : 0;
      piece.text = text_.Get(label->text, int(std::lround(label->fontSize * scale)), frame_, wrap);
      if (!piece.text) continue;
      // The text is centred on the rectangle and may be wider than it.
      const Vector2 c = (piece.s[0] + piece.s[2]) * 0.5f;
      const Vector2 half{piece.text->width * 0.5f, piece.text->height * 0.5f};
      const Vector2 box[4] = {c - half, c + half, c - half, c + half};
      if (!Overlaps(box, clip)) continue;
    } else if (!Overlaps(piece.s, clip)) {
      continue;
    }
    pieces.push_back(piece);
  }
  return pieces;
}

void Backend::DrawPiece(const Piece& piece) {
  Widget& w = *piece.widget;
  const Vector2* s = piece.s;
  if (const TextImage* image = piece.text) {
    Vector2 c = (s[0] + s[2]) * 0.5f;
    float hw = image->width * 0.5f, hh = image->height * 0.5f;
    Vector3 corners[4] = {Ndc({c.x - hw, c.y - hh}), Ndc({c.x - hw, c.y + hh}),
                          Ndc({c.x + hw, c.y + hh}), Ndc({c.x + hw, c.y - hh})};
    // Text rows run from the top.
    const float uv[4][2] = {{image->u0, image->v1}, {image->u0, image->v0},
                            {image->u1, image->v0}, {image->u1, image->v1}};
    batch_.Quad(corners, uv, piece.color, 1, image->texture, Blend::Alpha);
    if (image->page >= 0) page_ = image->texture;
  } else if (auto* sprite = dynamic_cast<Sprite*>(&w)) {
    DrawSprite(*sprite, s, piece.color);
  } else if (auto* texture = dynamic_cast<TextureWidget*>(&w)) {
    if (!texture->mainTexture) return;
    Vector3 corners[4] = {Ndc(s[0]), Ndc(s[1]), Ndc(s[2]), Ndc(s[3])};
    batch_.Quad(corners, kQuadUv, piece.color, 1, TextureOf(texture->mainTexture.get()),
                Blend::Alpha);
  } else if (typeid(w) == typeid(Widget) && !w.hitBox &&
             !(piece.color.r == 1 && piece.color.g == 1 && piece.color.b == 1)) {
    // A plain widget given a colour is a fill (fades, curtains).
    Plate(s[0], s[1], s[2], s[3], piece.color);
  }
}

// A flat quad in one colour, on the white block of the atlas page the last label used, so the
// plates and texts of a screen share one draw call.
void Backend::Plate(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
  Vector3 corners[4] = {Ndc(a), Ndc(b), Ndc(c), Ndc(d)};
  GLuint texture = white_;
  float u = 0.5f, v = 0.5f;
  text_.WhiteOn(page_, texture, u, v);
  const float uv[4][2] = {{u, v}, {u, v}, {u, v}, {u, v}};
  batch_.Quad(corners, uv, color, 1, texture, Blend::Alpha);
}

void Backend::DrawSprite(const Sprite& sprite, const Vector2 s[4], Color color) {
  auto quad = [&](Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color tint) {
    Plate(a, b, c, d, tint);
  };
  if (sprite.type != SpriteType::Filled) {
    if (const Ref<Texture> picture = sprite.picture()) {
      Vector3 corners[4] = {Ndc(s[0]), Ndc(s[1]), Ndc(s[2]), Ndc(s[3])};
      batch_.Quad(corners, kQuadUv, color, 1, TextureOf(picture.get()), Blend::Alpha);
      return;
    }
    Color plate = color * kPlate;
    quad(s[0], s[1], s[2], s[3], plate);
    // The rim: four thin bands along the edges, in the sprite's own colour.
    Vector2 right = s[3] - s[0], up = s[1] - s[0];
    float width = right.magnitude(), height = up.magnitude();
    if (width < 1 || height < 1) return;
    Vector2 rx = right * (kRimPixels / width), uy = up * (kRimPixels / height);
    Color rim = color;
    rim.a *= 0.9f;
    quad(s[0], s[0] + uy, s[3] + uy, s[3], rim);
    quad(s[1] - uy, s[1], s[2], s[2] - uy, rim);
    quad(s[0], s[1], s[1] + rx, s[0] + rx, rim);
    quad(s[3] - rx, s[2] - rx, s[2], s[3], rim);
    return;
  }
  const float f = sprite.fillAmount();
  if (f <= 0) return;
  switch (sprite.fillDirection) {
    case FillDirection::Horizontal: {
      float a = sprite.invert ? 1 - f : 0, b = sprite.invert ? 1 : f;
      quad(Lerp(s[0], s[3], a), Lerp(s[1], s[2], a), Lerp(s[1], s[2], b), Lerp(s[0], s[3], b),
           color);
      return;
    }
    case FillDirection::Vertical: {
      float a = sprite.invert ? 1 - f : 0, b = sprite.invert ? 1 : f;
      quad(Lerp(s[0], s[1], a), Lerp(s[0], s[1], b), Lerp(s[3], s[2], b), Lerp(s[3], s[2], a),
           color);
      return;
    }
    default: {
      // A clock sweep from the top, clockwise (anticlockwise when inverted).
      constexpr int kSegments = 48;
      Vector2 centre = (s[0] + s[2]) * 0.5f;
      Vector2 halfRight = (s[3] - s[0]) * 0.5f, halfUp = (s[1] - s[0]) * 0.5f;
      int steps = std::max(1, int(std::ceil(kSegments * f)));
      std::vector<FlatVertex> fan;
      auto at = [&](float turn) {
        float angle = turn * 6.2831853f * (sprite.invert ? -1.0f : 1.0f);
        // Pushed out to the rectangle's edge so a full sweep covers the whole sprite.
        float sx = std::sin(angle), cy = std::cos(angle);
        float k = 1.0f / std::max(std::abs(sx), std::abs(cy));
        return Ndc(centre + halfRight * (sx * k) + halfUp * (cy * k));
      };
      GLuint texture = white_;
      float u = 0.5f, v = 0.5f;
      text_.WhiteOn(page_, texture, u, v);
      Vector3 c = Ndc(centre);
      for (int i = 0; i < steps; ++i) {
        Vector3 a = at(f * i / steps), b = at(f * (i + 1) / steps);
        for (const Vector3& p : {c, a, b})
          fan.push_back({p.x, p.y, 0, u, v, color.r, color.g, color.b, color.a});
      }
      batch_.Triangles(fan, 1, texture, Blend::Alpha);
    }
  }
}

}  // namespace platform::gl
