/*
 * Rounds by scaling with a power of ten, rounding to a whole number and scaling back.
 */
#include "base/numerics/Rounding.h"

#include <cmath>

void gnRoundToDecimals(double& value, int n) {
  double scale = std::pow(10.0, n);
  value = std::round(value * scale) / scale;
}

void gnRoundToDecimals(float& value, int n) {
  double v = value;
  gnRoundToDecimals(v, n);
  value = static_cast<float>(v);
}

// With n = 2, 1234 becomes 1300 and -1234 becomes -1200.
void gnRoundUpToPower(double& value, int n) {
  double scale = std::pow(10.0, -n);
  value = std::ceil(value * scale) / scale;
}

void gnRoundDownToPower(double& value, int n) {
  double scale = std::pow(10.0, -n);
  value = std::floor(value * scale) / scale;
}

double gnRoundToOneDigit(double value) {
  // Zero and infinity would never leave the loops below, since scaling does not change them.
  if (value == 0.0 || !std::isfinite(value)) return value;
  double v = std::fabs(value);
  int exponent = 0;
  while (v < 1.0) {
    v *= 10.0;
    --exponent;
  }
  while (v > 10.0) {
    v /= 10.0;
    ++exponent;
  }
  double scale = std::pow(10.0, std::abs(exponent));
  // 970 arrives as 9.7 with exponent 2, rounds to 10 and gives 1000.
  double rounded = std::round(v);
  rounded = exponent >= 0 ? rounded * scale : rounded / scale;
  return std::copysign(rounded, value);
}
