#include "tests/window/WindowFixture.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "core/CarComponents.h"
#include "customisation/CustomisationComponents.h"
#include "driving/DrivingComponents.h"
#include "garage/GarageComponents.h"
#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/app/Screen.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/render/RenderBackend.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"

namespace window_test {
namespace {

// The display the fixture started, read once: empty when there is none.
const std::string& Display() {
  static const std::string display = [] {
    // tools/screens.sh starts a display of its own and names its state folder.
    const char* state = std::getenv("CITYDRIVE_XVFB_STATE");
    std::ifstream in(std::string(state && *state ? state : CITYDRIVE_XVFB_STATE) + "/display");
    std::string d;
    std::getline(in, d);
    if (d.empty())
      std::fprintf(stderr, "window tests: no virtual display, skipped\n");
    else
      setenv("DISPLAY", d.c_str(), 1);
    // Quiet, quick and the same everywhere: no sound card, two software-renderer threads.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    return d;
  }();
  return display;
}

// Every window test opens its window on the one shared display, and a window another test opens
// over it takes the keyboard focus away at any moment; the game then lets go of every held key
// binding, as it must for a player. Each test's window stands for the player's focused window, so
// the focus losses other tests cause are dropped before the game sees them.
int DropFocusLoss(void*, SDL_Event* event) {
  return !(event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

// Keeps the software driver loaded to the end, so the leak report can name its frames.
void PinDriver() {
  for (const char* lib : {"swrast_dri.so", "libgallium_dri.so", "libGLX_mesa.so.0"})
    dlopen(lib, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

bool NoDisplay() { return Display().empty(); }

void WindowTest::SetUp() {
  GameTest::SetUp();
  if (NoDisplay()) GTEST_SKIP() << "no virtual display";
  platform::RegisterPlatformComponents();
  game::RegisterCarComponents();
  game::RegisterDrivingComponents();
  game::RegisterGarageComponents();
  game::RegisterCustomisationComponents();
  platform::Resources::SetAssetsDirectory(platform::Paths::AssetsDirectory());
}

void WindowTest::TearDown() {
  SDL_SetEventFilter(nullptr, nullptr);
  platform::Runtime::Reset();
  platform::Window::Close();
  platform::Screen::Reset();
  GameTest::TearDown();
}

bool WindowTest::Open(platform::WindowOptions options) {
  options.hidden = false;
  platform::WindowResult opened = platform::Window::Open(options);
  EXPECT_TRUE(opened.ok()) << opened.error;
  if (opened.ok()) SDL_SetEventFilter(DropFocusLoss, nullptr);
  PinDriver();
  return opened.ok();
}

void WindowTest::EnterGarage() {
  ASSERT_TRUE(platform::SceneManager::LoadFirstScene()) << Errors();
  Frames(5);
  ASSERT_EQ(platform::SceneManager::GetActiveScene().name(), "MainGarage");
}

void WindowTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    platform::Window::PumpEvents();
    platform::Runtime::Step(kFrame);
  }
}

std::vector<platform::Color> WindowTest::Pixels(int x, int y, int width, int height) {
  std::vector<platform::Color> out;
  EXPECT_TRUE(platform::Rendering::Backend().ReadPixels(nullptr, x, y, width, height, out));
  return out;
}

void WindowTest::Seconds(float seconds) {
  for (float t = 0; t < seconds; t += 0.1f) {
    platform::Window::PumpEvents();
    platform::Runtime::Step(0.1f);
  }
  Frames(2);
}

int WindowTest::TextPixels(float x0, float y0, float x1, float y1) {
  using platform::Color;
  const int x = std::max(0, int(std::floor(x0))), y = std::max(0, int(std::floor(y0)));
  const int w = std::min(platform::Screen::Width(), int(std::ceil(x1))) - x;
  const int h = std::min(platform::Screen::Height(), int(std::ceil(y1))) - y;
  if (w < 3 || h < 3) return 0;
  const std::vector<Color> px = Pixels(x, y, w, h);
  // The backdrop: per channel, the middle value of the box's edge (a plate, a card, the scene).
  std::vector<float> edge[3];
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (i == 0 || j == 0 || i == w - 1 || j == h - 1) {
        const Color& c = px[std::size_t(j) * w + i];
        edge[0].push_back(c.r), edge[1].push_back(c.g), edge[2].push_back(c.b);
      }
  float back[3];
  for (int k = 0; k < 3; ++k) {
    std::nth_element(edge[k].begin(), edge[k].begin() + edge[k].size() / 2, edge[k].end());
    back[k] = edge[k][edge[k].size() / 2];
  }
  return int(std::count_if(px.begin(), px.end(), [&](const Color& c) {
    return std::max({std::abs(c.r - back[0]), std::abs(c.g - back[1]), std::abs(c.b - back[2])}) >
           0.2f;
  }));
}

platform::Vector2 WindowTest::WidgetCentre(const std::string& path) {
  platform::Ref<platform::GameObject> object = platform::GameObject::Find(path);
  EXPECT_TRUE(object) << path;
  if (!object) return {};
  platform::Ref<platform::Widget> widget = object->GetComponent<platform::Widget>();
  platform::Ref<platform::WidgetCamera> camera = platform::UI::CameraOf(*object);
  EXPECT_TRUE(widget && camera) << path;
  if (!widget || !camera) return {};
  return camera->WorldToScreenPoint(widget->worldCenter());
}

void WindowTest::PushClick(platform::Vector2 screen) {
  // Window coordinates run down from the top.
  int x = int(screen.x), y = platform::Screen::Height() - 1 - int(screen.y);
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
}

void WindowTest::PushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

std::string WindowTest::Errors() {
  std::string all;
  for (const platform::LogLine& line : platform::Log::Lines())
    if (line.level == platform::LogLevel::Error) all += line.text + "\n";
  return all;
}

}  // namespace window_test
