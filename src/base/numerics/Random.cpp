#include "base/numerics/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// The deviates are scaled for a 15-bit generator; the library's may be wider.
constexpr int kRandomRange = 32767;
constexpr int kMaxBoundedDraws = 100000;

double uniformSigned() { return 2.0 * (std::rand() % (kRandomRange + 1)) / kRandomRange - 1.0; }

}  // namespace

double gnGaussianDeviate() {
  double s, t, rsq;
  do {
    s = uniformSigned();
    t = uniformSigned();
    rsq = s * s + t * t;
  } while (rsq >= 1.0 || rsq == 0.0);  // rsq 0 would take the log of 0
  return t * std::sqrt(-2.0 * std::log(rsq) / rsq);
}

double gnBoundedGaussian(double mean, double sd, double lower, double upper) {
  double value = mean;
  for (int draw = 0; draw < kMaxBoundedDraws; ++draw) {
    value = mean + sd * gnGaussianDeviate();
    if (lower <= value && value <= upper) return value;
  }
  return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

unsigned gnTimeSeed() { return static_cast<unsigned>(std::time(nullptr)) >> 1; }

int gnRandomNonZero() {
  int value;
  do value = std::rand();
  while (value == 0);
  return value;
}
