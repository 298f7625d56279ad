// What goes wrong around the window falls back with one clear line: a lost context to the null
// backend, a missing font to labels without text, no sound device to silence, a broken shader to
// an error value; the close button quits through the game's own quit path.
#include <epoxy/gl.h>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "platform/window/GlBackend.h"
#include "platform/window/GlProgram.h"
#include "platform/window/SdlAudio.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {

// Marking the context lost doesn't swap the backend at once: the second call still goes through
// Window::Renderer(), and the swap shows only after frames have run.
TEST_F(WindowTest, ALostContextFallsBackToTheNullBackendWithOneLine) {
  ASSERT_TRUE(Open());
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  Frames(2);
  ASSERT_TRUE(Window::Renderer());
  Window::Renderer()->MarkContextLost("pulled in a test");
  // A repeated report must add no second log line, which the count of 1 below checks.
  Window::Renderer()->MarkContextLost("again");
  Frames(3);
  EXPECT_EQ(Window::Renderer(), nullptr);
  EXPECT_NE(Rendering::Null(), nullptr) << "the frame's end put the null backend in";
  EXPECT_EQ(Log::Count("the GL context was lost"), 1);
  EXPECT_GT(Rendering::Null()->renderCount(), 0) << "the game goes on drawing nothing";
}

TEST_F(WindowTest, AMissingFontLeavesLabelsWithoutTextAndSaysSoOnce) {
  WindowOptions options;
  options.fontPath = "/nonexistent/NoSuchFont.ttf";
  ASSERT_TRUE(Open(options));
  // Counted before any label exists, so this line comes from opening the window; the same count
  // after three frames with a label shows that drawing text doesn't log it again.
  EXPECT_EQ(Log::Count("cannot be opened"), 1);
  ASSERT_TRUE(Window::Renderer());
  EXPECT_FALSE(Window::Renderer()->hasText());
  Ref<UIRoot> root = UIRoot::Create();
  Ref<Label> label = GameObject::Create("Hello", root->transform())->AddComponent<Label>();
  label->text = "HELLO";
  Frames(3);
  EXPECT_TRUE(Window::Renderer()) << "still drawing";
  EXPECT_EQ(Log::Count("cannot be opened"), 1);
}

TEST_F(WindowTest, NoSoundDeviceMeansSilenceAndOneLine) {
  sdl_audio::Close();
  // Overwrites (last argument 1) because the fixture has already given the variable a value
  // whenever a display was found.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Drops earlier lines so that the count covers this one attempt.
  Log::Clear();
  EXPECT_FALSE(sdl_audio::Open());
  // The environment belongs to the whole process, so the working driver goes back before Open()
  // below needs it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(Log::Count("no sound device"), 1);
  EXPECT_FALSE(sdl_audio::IsOpen());
  ASSERT_TRUE(Open()) << "the window opens without sound";
  EXPECT_TRUE(sdl_audio::IsOpen()) << "with a device it plays";
  EXPECT_EQ(sdl_audio::Driver(), "dummy");
}

TEST_F(WindowTest, ABrokenShaderIsAnErrorValueWithTheDriversWords) {
  ASSERT_TRUE(Open());
  gl::Program program;
  // Only the vertex shader is broken, through the undeclared `oops`, so the error has to name that
  // stage and the program name passed in.
  std::string error =
      program.Build("test", "#version 330 core\nvoid main() { gl_Position = oops; }",
                    "#version 330 core\nout vec4 c; void main() { c = vec4(1); }");
  EXPECT_NE(error.find("program test: vertex shader did not compile"), std::string::npos) << error;
  EXPECT_FALSE(program.ok());
  // glGetError needs the current context that Open() made.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(WindowTest, TheCloseButtonQuitsThroughTheGamesQuitPath) {
  ASSERT_TRUE(Open());
  int quits = 0;
  Application::ListenerId id = Application::AddQuitListener([&] { ++quits; });
  SDL_Event close{};
  close.type = SDL_QUIT;
  SDL_PushEvent(&close);
  // One frame is enough, as Frames pumps events before it steps; the fixture's event filter drops
  // only focus losses, so SDL_QUIT gets through.
  Frames(1);
  // The listener holds a reference to the local `quits`, so it must go before the test returns.
  Application::RemoveListener(id);
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(quits, 1) << "the quit listeners (the store's save among them) ran";
}

}  // namespace window_test
