/*
 * Compares the values of a layer with its first one in a shared template that takes the test as a
 * lambda.
 */
#include "models/modflow/mf2kfiles/UniformArrays.h"

#include <cmath>

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;  // 2^-52

template <class Layer, class Same>
bool allLike(const Layer& rows, Same same) {
  const auto* first = rows.empty() || rows[0].empty() ? nullptr : &rows[0][0];
  if (!first) return true;
  for (const auto& row : rows)
    for (const auto& v : row)
      if (!same(v, *first)) return false;
  return true;
}

}  // namespace

bool mfIsUniformRealArray(const mfRealLayer& rows) {
  // The tolerance grows with the values; against a first value of 0 only 0 passes.
  return allLike(rows, [](double v, double a) { return std::fabs(v - a) <= std::fabs(a + v) * kEpsilon; });
}

bool mfIsUniformIntArray(const mfIntLayer& rows) {
  return allLike(rows, [](int v, int a) { return v == a; });
}
