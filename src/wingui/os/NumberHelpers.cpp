#include "wingui/os/NumberHelpers.h"

#include <bitset>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

double ouRoundDouble(double x) {
  if (x == 0.0) return 0.0;
  const double rounded = std::round(x);  // half away from zero
  if (rounded >= INT_MIN && rounded <= INT_MAX) return rounded;
  char text[400];
  std::snprintf(text, sizeof text, "%.0lf", x);
  return std::strtod(text, nullptr);
}

long long ouRoundUp(long long value, long long powerOfTwo) {
  return (value + powerOfTwo - 1) & ~(powerOfTwo - 1);
}

int ouOneFlagSet(unsigned flags) { return std::bitset<6>(flags & 0x3F).count() == 1 ? 1 : 0; }
