/*
 * Makes normal deviates from uniform 15-bit integers: a polar routine turns pairs of draws into
 * one value, and a bounded routine repeats it until the value fits. Both take the integer source
 * as a callable, so the library's generator and a seeded one share the same arithmetic.
 */
#include "base/numerics/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// The deviates are scaled for a 15-bit generator; the library's may be wider.
constexpr int kRandomRange = 32767;
constexpr int kMaxBoundedDraws = 100000;

int libraryNext() { return std::rand() % (kRandomRange + 1); }

template <typename Next>
double polarDeviate(Next next) {
  auto uniformSigned = [&] { return 2.0 * next() / kRandomRange - 1.0; };
  double s, t, rsq;
  // The point (s, t) must lie inside the unit circle, where the log is negative and the root real.
  do {
    s = uniformSigned();
    t = uniformSigned();
    rsq = s * s + t * t;
  } while (rsq >= 1.0 || rsq == 0.0);  // rsq 0 would take the log of 0
  return t * std::sqrt(-2.0 * std::log(rsq) / rsq);
}

template <typename Next>
double boundedDeviate(Next next, double mean, double sd, double lower, double upper) {
  double value = mean;
  for (int draw = 0; draw < kMaxBoundedDraws; ++draw) {
    value = mean + sd * polarDeviate(next);
    if (lower <= value && value <= upper) return value;
  }
  // Ordering the bounds keeps std::clamp's precondition when they are reversed. With sd 0, mean 10
  // and bounds 0 to 5 the result is 5.
  return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

}  // namespace

int gnRandomGenerator::Next() {
  // The linear congruence of the C standard's example generator.
  m_state = m_state * 1103515245u + 12345u;
  // Drops the low 16 bits, which repeat with short periods; seed 1 gives state 1103527590 and
  // returns 16838.
  return static_cast<int>((m_state / 65536u) % 32768u);
}

double gnGaussianDeviate() { return polarDeviate(libraryNext); }

double gnNormalDeviate(gnRandomGenerator& generator) {
  return polarDeviate([&] { return generator.Next(); });
}

double gnBoundedGaussian(double mean, double sd, double lower, double upper) {
  return boundedDeviate(libraryNext, mean, sd, lower, upper);
}

double gnTruncatedNormal(gnRandomGenerator& generator, double mean, double sd, double lower, double upper) {
  return boundedDeviate([&] { return generator.Next(); }, mean, sd, lower, upper);
}

unsigned gnTimeSeed() { return static_cast<unsigned>(std::time(nullptr)) >> 1; }

int gnRandomNonZero() {
  int value;
  do value = std::rand();
  while (value == 0);
  return value;
}
