/*
 * Maps key codes to names and back through one table indexed by the enum value. KeyName indexes it
 * directly, while KeyFromName lower-cases its input and searches it in order.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {
namespace {

using Names = std::array<std::string, static_cast<int>(KeyCode::Count)>;

// Names must be lower case, since the search lowers just its input. A key added to the enum needs
// a name here, or its slot stays empty and "" would match it.
Names BuildNames() {
  Names n;
  auto set = [&](KeyCode k, std::string name) { n[static_cast<int>(k)] = std::move(name); };
  set(KeyCode::None, "none");
  set(KeyCode::Backspace, "backspace");
  set(KeyCode::Tab, "tab");
  set(KeyCode::Return, "return");
  set(KeyCode::Escape, "escape");
  set(KeyCode::Space, "space");
  set(KeyCode::Delete, "delete");
  // These loops rely on the enum keeping digits, letters, function keys and mouse buttons in
  // unbroken runs: i = 7 gives Alpha7 and "7".
  for (int i = 0; i < 10; ++i)
    set(KeyCode(int(KeyCode::Alpha0) + i), std::string(1, char('0' + i)));
  for (int i = 0; i < 26; ++i) set(KeyCode(int(KeyCode::A) + i), std::string(1, char('a' + i)));
  set(KeyCode::UpArrow, "up");
  set(KeyCode::DownArrow, "down");
  set(KeyCode::RightArrow, "right");
  set(KeyCode::LeftArrow, "left");
  for (int i = 0; i < 12; ++i) set(KeyCode(int(KeyCode::F1) + i), "f" + std::to_string(i + 1));
  set(KeyCode::LeftShift, "left shift");
  set(KeyCode::RightShift, "right shift");
  set(KeyCode::LeftControl, "left ctrl");
  set(KeyCode::RightControl, "right ctrl");
  set(KeyCode::LeftAlt, "left alt");
  set(KeyCode::RightAlt, "right alt");
  for (int i = 0; i < 3; ++i) set(KeyCode(int(KeyCode::Mouse0) + i), "mouse " + std::to_string(i));
  return n;
}

// Built on first use and kept, so the views KeyName returns stay valid.
const Names& AllNames() {
  static const Names names = BuildNames();
  return names;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < static_cast<int>(KeyCode::Count) ? std::string_view(AllNames()[i])
                                                        : std::string_view("none");
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  const Names& names = AllNames();
  // Starts at 1 to skip None, so "none" gives null like an unknown name.
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
    if (names[i] == lower) return KeyCode(i);
  return std::nullopt;
}

}  // namespace platform
