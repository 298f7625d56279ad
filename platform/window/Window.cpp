#include "platform/window/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/app/Log.h"
#include "platform/app/Screen.h"
#include "platform/render/RenderBackend.h"
#include "platform/window/GlBackend.h"
#include "platform/window/SdlAudio.h"
#include "platform/window/WindowEvents.h"

namespace platform {
namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  gl::Backend* backend = nullptr;  // owned by Rendering while installed
};

State& S() {
  static State s;
  return s;
}

void UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(S().window, &w, &h);
  if (w > 0 && h > 0) Screen::SetSize(w, h);
}

WindowResult Fail(std::string why) {
  Window::Close();
  return {std::move(why)};
}

}  // namespace

bool Window::DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

WindowResult Window::Open(const WindowOptions& options) {
  if (S().window) return {"a window is already open"};
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as touches, once
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game keeps its own quit path
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Fail(std::string("no display: ") + SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // the scene draws straight into the window
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  S().window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!S().window) return Fail(std::string("the window cannot be made: ") + SDL_GetError());
  S().context = SDL_GL_CreateContext(S().window);
  if (!S().context) return Fail(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
  SDL_GL_SetSwapInterval(0);  // the frame loop paces itself to the target frame rate
  UpdateScreenSize();

  gl::BackendOptions backendOptions;
  backendOptions.fontPath = options.fontPath;
  backendOptions.present = [] {
    if (S().window) SDL_GL_SwapWindow(S().window);
  };
  // Without a depth buffer of its own the window gets a picture drawn off-screen.
  int depthBits = 0;
  backendOptions.intoWindow =
      SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits >= 16;
  std::string error;
  std::unique_ptr<gl::Backend> backend = gl::Backend::Create(std::move(backendOptions), error);
  if (!backend) return Fail("the renderer cannot start: " + error);
  S().backend = backend.get();
  Rendering::SetBackend(std::move(backend));
  window_events::Start(options);
  sdl_audio::Open();
  return {};
}

bool Window::IsOpen() { return S().window != nullptr; }

void Window::PumpEvents() {
  if (!S().window) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED))
      UpdateScreenSize();
    window_events::Handle(event);
    // Input is read once a frame: a press or release waits for the next frame when one came
    // already, so a quick click (and the pointer moves around it) is seen step by step.
    if (window_events::EndsTheFrame(event)) break;
  }
}

void Window::Resize(int width, int height) {
  if (!S().window) return;
  SDL_SetWindowSize(S().window, width, height);
  UpdateScreenSize();
}

gl::Backend* Window::Renderer() {
  if (!S().backend || &Rendering::Backend() != S().backend) return nullptr;
  return S().backend;
}

void Window::Close() {
  window_events::Stop();
  sdl_audio::Close();
  // The backend frees its GL objects while its context is still current.
  if (Renderer()) Rendering::SetBackend(nullptr);
  S().backend = nullptr;
  if (S().context) SDL_GL_DeleteContext(S().context);
  if (S().window) SDL_DestroyWindow(S().window);
  S().context = nullptr;
  S().window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

const std::string& Window::LastScreenshot() { return window_events::LastScreenshot(); }

}  // namespace platform
