/*
 * Keeps one process-wide screen size and dpi behind static accessors; values are stored as given,
 * and Reset assigns a fresh ScreenState, so the defaults live only in its initialisers.
 */
#include "platform/app/Screen.h"

namespace platform {
namespace {

struct ScreenState {
  int width = 1920;
  int height = 1080;
  float dpi = 96.0f;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

void Screen::SetSize(int width, int height) {
  State().width = width;
  State().height = height;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace platform
