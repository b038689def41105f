/*
 * Turns packed position codes into window coordinates.
 */
#include "wingui/os/WindowPlacement.h"

#include <cstdint>

int ouPlacementCoordinate(int code, int clientSize, int windowSize) {
  // Code 12500 with client size 800 gives 2500 * 800 / 10000 = 200; the product is formed in 64
  // bits so that it cannot overflow an int.
  if (code >= 10000) return static_cast<int>(static_cast<long long>(code - 10000) * clientSize / 10000);
  if (code < -9999) return (clientSize - windowSize) / 2;
  if (code < 0) return code + clientSize;
  return code;
}

int ouPlacementYCode(int position) { return static_cast<std::int16_t>(position & 0xFFFF); }

int ouPlacementXCode(int position) { return static_cast<std::int16_t>((static_cast<unsigned>(position) >> 16) & 0xFFFF); }
