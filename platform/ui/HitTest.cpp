/*
 * Finds which widgets a screen point touches. StackAt gathers the hittable widgets and painted
 * plates under the point and sorts them topmost first. RaycastAll walks that stack and drops hits
 * hidden by a plate above, Raycast takes the first survivor, and CoverAt reports what lies over a
 * given widget. The stack is rebuilt for each query, so nothing is kept between calls.
 */
#include "platform/ui/HitTest.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RayFilter.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"

namespace platform::UI {
namespace {

// One widget under the point, with the keys the widget layer draws by.
struct Layer {
  WidgetHit hit;
  int cameraDepth, panelDepth, depth, order;
  bool hittable;  // a hit candidate; otherwise only a plate drawn there
};

// Earlier keys outweigh later ones: camera depth 1 with panel depth 0 beats camera depth 0 with
// panel depth 50. StackAt gives each widget its own order number, so no two layers tie and the
// unstable std::sort still has one result.
bool Above(const Layer& a, const Layer& b) {
  if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.order > b.order;
}

bool FiltersAllow(const GameObject& object, Vector2 screen, const WidgetCamera* camera) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (const auto& c : o->components()) {
      auto* filter = dynamic_cast<RayFilter*>(c.get());
      auto* behaviour = dynamic_cast<Behaviour*>(c.get());
      // A filter that is also a Behaviour counts only while enabled. One refusal anywhere from the
      // object up to its root is enough to reject the point.
      if (filter && (!behaviour || behaviour->enabled()) &&
          !filter->IsRaycastLocationValid(screen, camera))
        return false;
    }
  return true;
}

bool IsAtOrBelow(const GameObject& object, const GameObject& top) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &top) return true;
  return false;
}

// Every widget at the point that takes the touch or paints a plate, highest first.
std::vector<Layer> StackAt(Vector2 screen) {
  std::vector<Layer> found;
  int order = 0;
  for (const Ref<Widget>& ref : FindObjectsOfType<Widget>()) {
    Widget* w = ref.get();
    ++order;
    if (!w || !w->isActiveAndEnabled()) continue;
    const bool candidate = w->hitBox;
    const bool plate = w->isVisible() && HidesTouches(*w);
    if (!candidate && !plate) continue;
    Ref<WidgetCamera> camera = CameraOf(w->gameObject());
    if (!camera || !camera->isActiveAndEnabled()) continue;
    Vector3 world = camera->ScreenToWorldPoint(screen);
    if (!w->ContainsWorldPoint(world)) continue;
    Ref<Panel> panel = w->panel();
    if (panel && !panel->IsVisible(world)) continue;
    const bool hittable = candidate && AcceptsEvents(w->gameObject()) &&
                          FiltersAllow(w->gameObject(), screen, camera.get());
    // A widget refused by its button or a filter stays in the stack if it paints a plate, because
    // it can still hide what lies below.
    if (!hittable && !plate) continue;
    found.push_back({{ref, camera, world},
                     camera->depth,
                     panel ? panel->depth : 0,
                     w->depth,
                     order,
                     hittable});
  }
  std::sort(found.begin(), found.end(), Above);
  return found;
}

}  // namespace

Ref<WidgetCamera> CameraOf(const GameObject& object) {
  Ref<UIRoot> root = object.GetComponentInParent<UIRoot>();
  return root ? root->camera() : Ref<WidgetCamera>();
}

bool AcceptsEvents(const GameObject& object) {
  Ref<Button> button = object.GetComponent<Button>();
  return !button || button->isEnabled();
}

bool HidesTouches(const Widget& w) {
  if (dynamic_cast<const Label*>(&w)) return false;
  // A Filled sprite with a fill amount of 0 shows nothing, so touches pass through it; other
  // sprite types count as plates at any fill.
  if (auto* sprite = dynamic_cast<const Sprite*>(&w))
    return sprite->type != SpriteType::Filled || sprite->fillAmount() > 0;
  if (auto* texture = dynamic_cast<const TextureWidget*>(&w))
    return static_cast<bool>(texture->mainTexture);
  return false;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

std::vector<WidgetHit> RaycastAll(Vector2 screen) {
  std::vector<WidgetHit> hits;
  std::vector<const GameObject*> plates;  // plates above the layer being looked at
  for (Layer& layer : StackAt(screen)) {
    const GameObject& object = layer.hit.widget->gameObject();
    if (layer.hittable) {
      // A plate spares the object it sits on and that object's ancestors. With an icon child drawn
      // over its button, IsAtOrBelow(icon, button) is true and the button keeps its hit, while a
      // sprite from a sibling branch hides it.
      const bool hidden = std::any_of(plates.begin(), plates.end(), [&](const GameObject* p) {
        return !IsAtOrBelow(*p, object);
      });
      if (!hidden) hits.push_back(layer.hit);
    }
    // Runs after the test and for layers that gave no hit too, so a plate affects just the layers
    // below it, whether or not it takes touches itself.
    if (layer.hit.widget->isVisible() && HidesTouches(*layer.hit.widget)) plates.push_back(&object);
  }
  return hits;
}

std::optional<WidgetHit> Raycast(Vector2 screen) {
  std::vector<WidgetHit> hits = RaycastAll(screen);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

Ref<Widget> CoverAt(Vector2 screen, const Widget& below) {
  for (const Layer& layer : StackAt(screen)) {
    const Widget& w = *layer.hit.widget;
    // Layers come topmost first, so reaching `below` means nothing foreign lies over it and the
    // search ends empty.
    if (&w == &below) return {};
    // Its own icon or knob is part of it; a plate must paint to hide it.
    if (IsAtOrBelow(w.gameObject(), below.gameObject())) continue;
    if (layer.hittable || (w.isVisible() && HidesTouches(w))) return layer.hit.widget;
  }
  return {};
}

}  // namespace platform::UI
