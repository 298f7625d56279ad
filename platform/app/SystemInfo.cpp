/*
 * Keeps one process-wide memory figure in megabytes; the setter stores it as given, and Reset
 * restores the default of 4096.
 */
#include "platform/app/SystemInfo.h"

namespace platform {
namespace {

constexpr int kDefaultMemoryMegabytes = 4096;

int& Memory() {
  static int megabytes = kDefaultMemoryMegabytes;
  return megabytes;
}

}  // namespace

int SystemInfo::SystemMemorySize() { return Memory(); }
void SystemInfo::SetSystemMemorySize(int megabytes) { Memory() = megabytes; }
void SystemInfo::Reset() { Memory() = kDefaultMemoryMegabytes; }

}  // namespace platform
