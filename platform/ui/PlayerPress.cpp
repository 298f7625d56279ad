/*
 * Works out whether a touch at a widget's centre would reach it and, if not, puts the reason into
 * words. ReachWidget goes from cheap checks on the object, its camera and its button to the screen
 * bounds, the clip regions and finally a raycast, and stops at the first failure. When the widget
 * can be reached, why is left unset and screen holds the point to touch.
 */
#include "platform/ui/PlayerPress.h"

#include <string>

#include "platform/app/Screen.h"
#include "platform/app/ShortQuote.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"

namespace platform::UI {
namespace {

constexpr std::size_t kPathLimit = 200;

// The object at a path whether or not it is active, so an inactive one can be named as such.
Ref<GameObject> FindAny(std::string_view path) {
  if (Ref<GameObject> active = GameObject::Find(path)) return active;
  std::string_view p = path;
  // For "/UI Root/Back" the name compared with the scene roots is "UI Root", and the rest, "Back",
  // goes to Transform::Find.
  if (!p.empty() && p.front() == '/') p.remove_prefix(1);
  const auto slash = p.find('/');
  if (slash == std::string_view::npos) return {};
  for (Scene* scene : World::LiveScenes())
    for (const auto& root : scene->roots())
      if (root->name() == p.substr(0, slash))
        if (Ref<Transform> t = root->transform().Find(p.substr(slash + 1)))
          return t->gameObject().self();
  return {};
}

std::string Quoted(const GameObject& object) { return ShortQuote(PathOf(object), kPathLimit); }

std::string Point(Vector2 p) {
  return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
}

}  // namespace

Reach ReachWidget(std::string_view path) {
  Reach r;
  r.object = FindAny(path);
  // The comma sets the reason first and then yields r as the return value, a form the checks below
  // repeat.
  if (!r.object) return r.why = "no such widget", r;
  GameObject& object = *r.object;
  if (!object.activeInHierarchy()) return r.why = "it is inactive", r;
  Ref<Widget> widget = object.GetComponent<Widget>();
  if (!widget || !widget->isActiveAndEnabled()) return r.why = "it is no widget", r;
  Ref<WidgetCamera> camera = CameraOf(object);
  if (!camera || !camera->isActiveAndEnabled())
    return r.why = "it is under no widget root with an active camera", r;
  if (!widget->hitBox) return r.why = "it takes no touches (no hit box)", r;
  if (!AcceptsEvents(object)) return r.why = "its button is disabled", r;
  const Vector3 centre = widget->worldCenter();
  r.screen = camera->WorldToScreenPoint(centre);
  // The upper bounds are exclusive: on a screen 800 wide, x = 799.5 is on it and x = 800 is off.
  if (r.screen.x < 0 || r.screen.y < 0 || r.screen.x >= Screen::Width() ||
      r.screen.y >= Screen::Height())
    return r.why = "it is off screen (its centre is at " + Point(r.screen) + " on a " +
                   std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) +
                   " screen)",
           r;
  // Asked before the raycast, which would just leave a clipped widget out without telling why.
  if (Ref<Panel> panel = widget->panel(); panel && !panel->IsVisible(centre))
    return r.why = "its centre is clipped away by the panel " + Quoted(panel->gameObject()), r;
  std::optional<WidgetHit> hit = Raycast(r.screen);
  if (hit && hit->widget == widget) return r;
  // CoverAt also finds plates without a hit box, which are never among the raycast hits, so it is
  // asked before the hit itself is blamed.
  if (Ref<Widget> cover = CoverAt(r.screen, *widget))
    return r.why = "it is covered by " + Quoted(cover->gameObject()), r;
  if (hit) return r.why = "it is covered by " + Quoted(hit->widget->gameObject()), r;
  // Reached by elimination: with the other conditions checked and no cover found, a veto in
  // FiltersAllow is what remains.
  return r.why = "a ray filter above it refuses the touch", r;
}

}  // namespace platform::UI
