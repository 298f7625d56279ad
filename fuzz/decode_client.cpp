// The client-message decoder: never reads out of bounds, and what it accepts encodes back to the
// same bytes.
#include <algorithm>
#include <cstdlib>

#include "platform/rooms/Messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::rooms;
  std::span<const std::uint8_t> in(data, size);
  if (auto m = DecodeClient(in)) {
    Bytes again = Encode(*m);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
  }
  return 0;
}
