/*
 * Demangles a C++ type name and keeps what follows the last "::"; if demangling fails, the input
 * name is used instead.
 */
#include "platform/content/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string ReadableTypeName(const char* mangled) {
  int status = 0;
  // The demangler allocates with malloc, hence free.
  std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // Content names types without their namespace.
  if (std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace platform
