#include "platform/ui/HitTest.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RayFilter.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"

namespace platform::UI {
namespace {

struct Candidate {
  WidgetHit hit;
  int cameraDepth, panelDepth, depth, order;
};

bool FiltersAllow(const GameObject& object, Vector2 screen, const WidgetCamera* camera) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (const auto& c : o->components()) {
      auto* filter = dynamic_cast<RayFilter*>(c.get());
      auto* behaviour = dynamic_cast<Behaviour*>(c.get());
      if (filter && (!behaviour || behaviour->enabled()) &&
          !filter->IsRaycastLocationValid(screen, camera))
        return false;
    }
  return true;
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

std::vector<WidgetHit> RaycastAll(Vector2 screen) {
  std::vector<Candidate> found;
  int order = 0;
  for (const Ref<Widget>& ref : FindObjectsOfType<Widget>()) {
    Widget* w = ref.get();
    ++order;
    if (!w || !w->hitBox || !w->isActiveAndEnabled()) continue;
    Ref<WidgetCamera> camera = CameraOf(w->gameObject());
    if (!camera || !camera->isActiveAndEnabled()) continue;
    Vector3 world = camera->ScreenToWorldPoint(screen);
    if (!w->ContainsWorldPoint(world)) continue;
    Ref<Panel> panel = w->panel();
    if (panel && !panel->IsVisible(world)) continue;
    if (!AcceptsEvents(w->gameObject()) || !FiltersAllow(w->gameObject(), screen, camera.get()))
      continue;
    found.push_back(
        {{ref, camera, world}, camera->depth, panel ? panel->depth : 0, w->depth, order});
  }
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order > b.order;
  });
  std::vector<WidgetHit> hits;
  for (Candidate& c : found) hits.push_back(std::move(c.hit));
  return hits;
}

std::optional<WidgetHit> Raycast(Vector2 screen) {
  std::vector<WidgetHit> hits = RaycastAll(screen);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace platform::UI
