// The stand-in for an advert on screen: the local advert service shows nothing itself, so while
// one runs the window covers the frame with a dimmed plate and an amber "AD" badge naming its
// kind, where a real advert would cover the game.
#include <algorithm>

#include "platform/ads/AdsOnScreen.h"
#include "platform/window/GlBackend.h"

namespace platform::gl {
namespace {

constexpr Color kDim{0, 0, 0, 0.78f};
const float kQuadUv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
const float kTextUv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};  // text rows run from the top

// A rectangle in pixels of a target, as normalised device corners in quad order.
void Corners(float x0, float y0, float x1, float y1, int width, int height, Vector3 out[4]) {
  auto ndc = [&](float x, float y) {
    return Vector3(x / float(width) * 2 - 1, y / float(height) * 2 - 1, 0);
  };
  out[0] = ndc(x0, y0), out[1] = ndc(x0, y1), out[2] = ndc(x1, y1), out[3] = ndc(x1, y0);
}

const char* Caption(AdUnitKind kind) {
  return kind == AdUnitKind::Interstitial ? "Interstitial advert" : "Rewarded video";
}

}  // namespace

void Backend::DrawAdvertStandIn() {
  const std::optional<AdUnitKind> kind = AdsOnScreen::Current();
  if (!kind) return;
  const Target& screen = ScreenTarget();
  const int w = screen.width, h = screen.height;
  glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  batch_.Begin(flat_.id(), flat_.Uniform("uMatrix"), flat_.Uniform("uMode"), Matrix4x4::identity);
  glUniform1i(flat_.Uniform("uTexture"), 0);

  Vector3 c[4];
  Corners(0, 0, float(w), float(h), w, h, c);
  batch_.Quad(c, kQuadUv, kDim, 0, white_, Blend::Alpha);
  const float cx = w * 0.5f, cy = h * 0.5f, half = std::min(w, h) * 0.18f;
  Corners(cx - half * 1.4f, cy - half, cx + half * 1.4f, cy + half, w, h, c);
  batch_.Quad(c, kQuadUv, kAdvertBadge, 0, white_, Blend::Alpha);

  auto text = [&](const char* line, int pixels, float centreY, Color color) {
    const TextImage* image = text_.Get(line, pixels, frame_);
    if (!image) return;
    Corners(cx - image->width * 0.5f, centreY - image->height * 0.5f, cx + image->width * 0.5f,
            centreY + image->height * 0.5f, w, h, c);
    batch_.Quad(c, kTextUv, color, 3, image->texture, Blend::Alpha);
  };
  text("AD", std::max(12, int(half)), cy, Color(0.08f, 0.08f, 0.08f, 1));
  text(Caption(*kind), std::max(10, int(half * 0.22f)), cy - half * 1.35f, Color::white);
  batch_.Flush();
  glEnable(GL_DEPTH_TEST);
}

}  // namespace platform::gl
