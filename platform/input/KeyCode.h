#pragma once
// Keyboard keys and mouse buttons, with the names scripts and code use for them ("a", "space",
// "left shift", "f9", "up", "mouse 0").
#include <optional>
#include <string_view>

namespace platform {

enum class KeyCode {
  None,
  Backspace, Tab, Return, Escape, Space, Delete,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Mouse0, Mouse1, Mouse2,
  Count
};

std::string_view KeyName(KeyCode key);
// Names are matched without regard to case; null for a name no key has.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace platform
