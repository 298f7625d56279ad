#include "tests/scenarios/ScreenCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "platform/app/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"

namespace game::tests {
namespace {

using namespace platform;

constexpr float kCharWidth = 0.62f;
constexpr float kLineHeight = 1.2f;
constexpr float kSlack = 1;  // pixels of rounding

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const {
    return x0 < o.x1 - kSlack && o.x0 < x1 - kSlack && y0 < o.y1 - kSlack && o.y0 < y1 - kSlack;
  }
  bool Inside(const Box& o) const {
    return x0 >= o.x0 - kSlack && y0 >= o.y0 - kSlack && x1 <= o.x1 + kSlack && y1 <= o.y1 + kSlack;
  }
  bool Covers(const Box& o) const { return o.Inside(*this); }
};

struct Shown {
  const Widget* widget;
  bool scrolled = false;  // in a clipping panel: a scroll list shows its neighbours cut
  Box box;      // on screen: the text's extent for a label, the rect otherwise
  bool text;    // a label with something to read
  bool button;  // takes touches through a Button
  bool plate;   // a sprite or picture drawn under what sits on it
  int cameraDepth, panelDepth, depth, order;
};

bool Below(const Shown& a, const Shown& b) {
  if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
  if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
  if (a.depth != b.depth) return a.depth < b.depth;
  return a.order < b.order;
}

Box RectOnScreen(const Widget& w, const WidgetCamera& camera) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vector3& c : w.worldCorners()) {
    Vector2 s = camera.WorldToScreenPoint(c);
    b.x0 = std::min(b.x0, s.x), b.y0 = std::min(b.y0, s.y);
    b.x1 = std::max(b.x1, s.x), b.y1 = std::max(b.y1, s.y);
  }
  return b;
}

Box TextOnScreen(const Label& label, const Box& rect) {
  const float scale = label.height > 0 ? (rect.y1 - rect.y0) / float(label.height) : 1.0f;
  const float size = float(label.fontSize) * scale;
  float width = kCharWidth * size * float(label.text.size());
  float lines = 1;
  if (label.wrap && rect.x1 > rect.x0) {  // broken into lines at the rect's width
    lines = std::ceil(width / (0.9f * (rect.x1 - rect.x0)));  // words leave a ragged edge
    width = std::min(width, rect.x1 - rect.x0);
  }
  const float cx = 0.5f * (rect.x0 + rect.x1), cy = 0.5f * (rect.y0 + rect.y1);
  const float halfHeight = 0.5f * kLineHeight * size * lines;
  return {cx - 0.5f * width, cy - halfHeight, cx + 0.5f * width, cy + halfHeight};
}

bool IsAtOrBelow(const GameObject& object, const GameObject& top) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &top) return true;
  return false;
}

// A text on its button, a caption on its card (a slider's figure sits beside it, not on it): the plate is the widget's own ancestor, or a
// background laid under the widget's group (the plate's parent holds the widget too).
bool SitsOn(const Shown& top, const Shown& plate) {
  if (!plate.plate) return false;
  const GameObject& p = plate.widget->gameObject();
  const GameObject& t = top.widget->gameObject();
  if (IsAtOrBelow(t, p)) return true;
  const GameObject* group = p.parent();
  return group && IsAtOrBelow(t, *group) && Below(plate, top) && plate.box.Covers(top.box);
}

bool Related(const Shown& a, const Shown& b) {
  const GameObject& x = a.widget->gameObject();
  const GameObject& y = b.widget->gameObject();
  return IsAtOrBelow(x, y) || IsAtOrBelow(y, x) || SitsOn(a, b) || SitsOn(b, a);
}

bool IsIdentifier(const std::string& t) {
  if (t.size() < 3) return false;
  bool lower = false, upper = false;
  for (char c : t) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    lower |= std::islower(static_cast<unsigned char>(c)) != 0;
    upper |= std::isupper(static_cast<unsigned char>(c)) != 0;
  }
  // camelCase or PascalCase: a lower-case letter somewhere after an upper-case one, or a leading
  // lower-case word followed by a capital.
  const bool camel = lower && upper && std::islower(static_cast<unsigned char>(t[0])) != 0;
  const bool pascal = lower && upper && std::any_of(t.begin() + 1, t.end(), [](char c) {
                        return std::isupper(static_cast<unsigned char>(c)) != 0;
                      });
  return camel || pascal;
}

std::string Placeholder(const Label& label) {
  const std::string& t = label.text;
  if (t == label.gameObject().name()) return "the object's name";
  if (IsIdentifier(t)) return "a field or object name";
  for (const char* word : {"Label", "Parent", "Button", "TODO", "placeholder", "New Text"})
    if (t.find(word) != std::string::npos) return std::string("a placeholder (") + word + ")";
  return "";
}

// A plain widget given a colour, with no touch box, is drawn as a fill (a fade, a curtain): it
// hides what lies under it as a sprite does, though touches pass through it.
bool DrawsAsFill(const Widget& w) {
  const Color& c = w.color;
  return typeid(w) == typeid(Widget) && !w.hitBox && !(c.r == 1 && c.g == 1 && c.b == 1);
}

std::string Path(const Widget& w) { return UI::PathOf(w.gameObject()); }

std::string Figures(const Box& b) {
  char s[96];
  std::snprintf(s, sizeof s, "[%.0f..%.0f x %.0f..%.0f]", b.x0, b.x1, b.y0, b.y1);
  return s;
}

std::vector<Shown> VisibleWidgets() {
  std::vector<Shown> out;
  int order = 0;
  for (const Ref<Widget>& ref : FindObjectsOfType<Widget>()) {
    const Widget* w = ref.get();
    ++order;
    if (!w || !w->isVisible() || w->finalAlpha() < 0.05f) continue;
    Ref<WidgetCamera> camera = UI::CameraOf(w->gameObject());
    if (!camera || !camera->isActiveAndEnabled()) continue;
    const Box rect = RectOnScreen(*w, *camera);
    Shown s{w, false, rect, false, false, false, camera->depth, 0, w->depth, order};
    if (Ref<Panel> panel = w->panel()) {
      s.panelDepth = panel->depth;
      for (Ref<Panel> p = panel; p; p = p->parentPanel()) s.scrolled |= p->clipping;
      if (!panel->IsVisible(w->worldCenter())) continue;  // clipped away
    }
    if (auto* label = dynamic_cast<const Label*>(w)) {
      if (label->text.empty()) continue;
      s.text = true;
      s.box = TextOnScreen(*label, rect);
    } else {
      s.plate = UI::HidesTouches(*w) || DrawsAsFill(*w);
      s.button = w->hitBox && w->GetComponent<Button>();
      if (!s.plate && !s.button) continue;
    }
    out.push_back(s);
  }
  return out;
}

// What a plate drawn above hides whole is not seen (the garage under the bank's dim backdrop).
std::vector<Shown> SeenWidgets() {
  const std::vector<Shown> shown = VisibleWidgets();
  std::vector<Shown> seen;
  for (const Shown& s : shown)
    if (std::none_of(shown.begin(), shown.end(), [&](const Shown& p) {
          return p.plate && Below(s, p) && p.box.Covers(s.box) && !Related(s, p);
        }))
      seen.push_back(s);
  return seen;
}

}  // namespace

std::vector<SeenText> SeenTexts() {
  std::vector<SeenText> out;
  for (const Shown& s : SeenWidgets())
    if (s.text)
      out.push_back({Path(*s.widget), static_cast<const Label&>(*s.widget).text, s.box.x0,
                     s.box.y0, s.box.x1, s.box.y1});
  return out;
}

std::vector<ScreenProblem> CheckScreen() {
  std::vector<ScreenProblem> problems;
  const Box screen{0, 0, float(Screen::Width()), float(Screen::Height())};
  const std::vector<Shown> shown = SeenWidgets();
  auto backdrop = [&](const Shown& s) { return s.plate && s.box.Covers(screen); };

  for (const Shown& s : shown) {
    // Cut by the screen's edge; a widget wholly outside is slid away on purpose.
    if (!backdrop(s) && !s.scrolled && !s.box.Inside(screen) && s.box.Overlaps(screen))
      problems.push_back({"off screen", Path(*s.widget) + " " + Figures(s.box)});
    if (s.text) {
      const auto& label = static_cast<const Label&>(*s.widget);
      if (std::string why = Placeholder(label); !why.empty())
        problems.push_back({"placeholder", Path(label) + " reads \"" + label.text + "\": " + why});
      // The plate it is drawn on: its nearest ancestor that is a plate.
      for (const Shown& p : shown)
        if (p.plate && &p.widget->gameObject() == label.gameObject().parent() &&
            !p.widget->GetComponent<Slider>() && !s.box.Inside(p.box))
          problems.push_back({"text overflows", Path(label) + " " + Figures(s.box) +
                                                    " on its plate " + Figures(p.box)});
    }
    if (s.button) {
      bool labelled = false;
      for (const Shown& c : shown)
        if (c.widget != s.widget && IsAtOrBelow(c.widget->gameObject(), s.widget->gameObject()) &&
            (c.text || c.plate))
          labelled = true;
      if (!labelled && !s.widget->GetComponent<Slider>())
        problems.push_back({"no caption", Path(*s.widget) + " has no caption and no icon"});
    }
  }
  // A plate drawn above part of a text hides those letters, and so does the text's own button
  // or card drawn above its caption. (An unrelated plate over all of it hides it from the
  // player on purpose, the garage under the bank's veil: that text is not seen, above.)
  for (const Shown& s : shown)
    for (const Shown& p : shown)
      if (s.text && p.plate && Below(s, p) && p.box.Overlaps(s.box) &&
          (!p.box.Covers(s.box) || Related(s, p)))
        problems.push_back({"covered", Path(*s.widget) + " " + Figures(s.box) +
                                           " under the plate " + Path(*p.widget) + " " +
                                           Figures(p.box)});
  // A text drawn across the edge of a plate that is not its own reads as cut by it.
  for (const Shown& s : shown)
    for (const Shown& p : shown)
      if (s.text && p.plate && Below(p, s) && p.box.Overlaps(s.box) && !p.box.Covers(s.box) &&
          !Related(s, p) && !backdrop(p))
        problems.push_back({"straddles", Path(*s.widget) + " " + Figures(s.box) +
                                             " across the edge of " + Path(*p.widget) + " " +
                                             Figures(p.box)});
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& a = shown[i];
      const Shown& b = shown[j];
      if (!(a.text || a.button) || !(b.text || b.button)) continue;
      if (backdrop(a) || backdrop(b) || !a.box.Overlaps(b.box) || Related(a, b)) continue;
      problems.push_back({"overlap", Path(*a.widget) + " " + Figures(a.box) + " and " +
                                         Path(*b.widget) + " " + Figures(b.box)});
    }
  return problems;
}

std::string Describe(const std::vector<ScreenProblem>& problems) {
  std::string out;
  for (const ScreenProblem& p : problems) out += "  " + p.rule + ": " + p.what + "\n";
  return out;
}

}  // namespace game::tests
