/*
 * Pauses and resumes the game from a toggle, and gives the menu its restart, resume and quit
 * actions. MenuPause saves the global time scale and listener volume before zeroing them, and its
 * paused flag records that the saved values are in use. MainMenu finds the MenuPause below it and
 * goes through its MenuOff, so both ways out of a pause restore the same values.
 */
#include "lapRace/RaceMenus.h"

#include <cmath>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Instantiate.h"
#include "platform/scenes/SceneManager.h"

namespace game {

// The strings are the names the methods are looked up by, so they must stay as they are when a C++
// method is renamed.
DEFINE_METHODS(MenuPause, Behaviour, {"MenuOn", Method(&MenuPause::MenuOn)},
               {"MenuOff", Method(&MenuPause::MenuOff)},
               {"OnMenuStatusChange", Method(&MenuPause::OnMenuStatusChange)})
DEFINE_METHODS(MainMenu, Behaviour, {"SceneLoad", Method(&MainMenu::SceneLoad)},
               {"Resume", Method(&MainMenu::Resume)}, {"Quit", Method(&MainMenu::Quit)})

namespace {
// Bilinear sample with clamped edges, uv in 0..1 over the texture.
float AlphaAt(const std::vector<Color>& pixels, int width, int height, float u, float v) {
  // Texel centres lie at half positions, hence the 0.5: at width 4, u 0.5 gives x 1.5, halfway
  // between texels 1 and 2. Clamping also keeps x from going negative, so the cast below rounds
  // down.
  const float x = Mathf::Clamp(u * width - 0.5f, 0.0f, width - 1.0f);
  const float y = Mathf::Clamp(v * height - 0.5f, 0.0f, height - 1.0f);
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
  const float fx = x - x0, fy = y - y0;
  auto a = [&](int px, int py) { return pixels[static_cast<size_t>(py) * width + px].a; };
  const float bottom = Mathf::LerpUnclamped(a(x0, y0), a(x1, y0), fx);
  const float top = Mathf::LerpUnclamped(a(x0, y1), a(x1, y1), fx);
  return Mathf::LerpUnclamped(bottom, top, fy);
}
}  // namespace

void MenuPause::Awake() { menuToggle = GetComponent<Toggle>(); }

void MenuPause::Start() {
  image = GetComponent<Image>();
  // Null when the image, its texture or the Texture2D type is missing; pixels_ then stays empty
  // and the raycast test accepts every point.
  const auto* texture = image ? dynamic_cast<const Texture2D*>(image->texture.get()) : nullptr;
  if (image && image->texture && !texture) Log::Error("the picture's texture holds no pixels");
  if (!texture) {
    Log::Error(kUnreadableTexture);
    return;
  }
  pixels_ = texture->GetPixels();
}

void MenuPause::MenuOn() {
  // Must not run twice in a row, or the saved values would become the zeros set here;
  // OnMenuStatusChange checks paused for that.
  timeScaleRef = Time::timeScale();
  Time::set_timeScale(0);
  volumeRef = AudioListener::volume();
  AudioListener::set_volume(0);
  paused = true;
}

void MenuPause::MenuOff() {
  Time::set_timeScale(timeScaleRef);
  AudioListener::set_volume(volumeRef);
  paused = false;
}

void MenuPause::OnMenuStatusChange() {
  if (!menuToggle) return;
  if (menuToggle->isOn() && !paused)
    MenuOn();
  else if (!menuToggle->isOn() && paused)
    MenuOff();
}

bool MenuPause::IsRaycastLocationValid(Vector2 sp, const WidgetCamera* eventCamera) {
  const auto* texture = image ? dynamic_cast<const Texture2D*>(image->texture.get()) : nullptr;
  if (!texture || pixels_.empty() || !eventCamera) return true;
  // Rejects an image without area, which also keeps the divisions below from dividing by zero.
  if (image->width <= 0 || image->height <= 0) return false;
  const Vector3 local =
      image->transform().InverseTransformPoint(eventCamera->ScreenToWorldPoint(sp));
  const Vector2 pivot = image->pivotOffset();
  // Goes from the pivot to a 0..1 position in the image, then through the sprite's rectangle to
  // texture uv. With width 100, pivot 0.5 and local x 25, nx is 0.75; a sprite 32 wide at x 64 in
  // a texture of 128 gives u 0.6875.
  const float nx = pivot.x + local.x / image->width;
  const float ny = pivot.y + local.y / image->height;
  const Rect r = image->spriteRect();
  const float u = (r.x + nx * r.width) / texture->width();
  const float v = (r.y + ny * r.height) / texture->height();
  return AlphaAt(pixels_, texture->width(), texture->height(), u, v) > 0.1f;
}

void MainMenu::Awake() {
  menuPause = GetComponentInChildren<MenuPause>(true);
  // An event system is created only if none is current, so a scene that brings its own keeps it.
  if (EventSystem::current()) return;
  auto events = GameObject::Create("EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<StandaloneInputModule>()->forceModuleActive = true;
}

void MainMenu::SceneLoad() {
  // Time scale and volume are not part of the scene, so they are restored before it reloads.
  if (menuPause) menuPause->MenuOff();
  SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

// The toggle goes off too, so the menu it shows closes and the next press pauses again.
void MainMenu::Resume() {
  if (!menuPause) return;
  // MenuOff clears paused first, so a status change raised by the toggle below finds nothing left
  // to do.
  menuPause->MenuOff();
  if (menuPause->menuToggle) menuPause->menuToggle->set_isOn(false);
}

void MainMenu::Quit() { Application::Quit(); }

void Menu::Awake() {
  // An instance that is already set is kept, so no second menu appears.
  if (!instMenuUI && prefabMenu) instMenuUI = Instantiate(prefabMenu);
}

}  // namespace game
