// The window tests run with the leak check off: its tracer crashes at random while the software
// renderer's and the audio threads wind down on a loaded machine, and the driver's own leaks are not
// ours to find (every other test program keeps the check). Two rasteriser threads per program keep a
// parallel suite from drowning in them.
#include <cstdlib>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
const bool kRasteriserThreads = [] { return setenv("LP_NUM_THREADS", "2", 0) == 0; }();
}  // namespace
