#pragma once
// The mouse cursor: locked to the window centre (a free-fly camera), confined, or free.
namespace platform {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
 public:
  static CursorLockMode lockState();
  static void set_lockState(CursorLockMode mode);
  static bool visible();
  static void set_visible(bool visible);
};

}  // namespace platform
