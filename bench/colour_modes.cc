/*
 * Runs the measurement mode by mode in table order; the first FatalError ends the loop, so later
 * modes go unmeasured.
 */
#include "bench/colour_modes.h"

#include <cstdio>

#include "console/fatal_error.h"

namespace quirnaldo {

int MeasureInEveryMode(const char* program, Measurement measure) {
  try {
    for (const NamedColourMode& mode : kColourModes) {
      measure(mode.mode, mode.name);
    }
  } catch (const FatalError& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
  return 0;
}

}  // namespace quirnaldo
