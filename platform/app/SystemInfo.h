#pragma once
// Device facts the game reads; settable so tests can play a small phone.
namespace platform {

class SystemInfo {
 public:
  // Memory of the device in megabytes (default 4096).
  static int SystemMemorySize();
  static void SetSystemMemorySize(int megabytes);
  static void Reset();
};

}  // namespace platform
