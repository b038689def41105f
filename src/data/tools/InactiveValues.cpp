/*
 * Keeps one program-wide list of inactive values and matches floats against it with a relative
 * tolerance; additions pass through the setter, which sorts and removes duplicates.
 */
#include "data/tools/InactiveValues.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double RELATIVE_TOLERANCE = 1.1920928955078125e-07;  // 2^-23
}

InactiveValueList& fnInactiveValues() {
  static InactiveValueList list;
  return list;
}

void fnSetInactiveValues(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Only neighbouring duplicates are dropped here, so the sort has to come first.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  InactiveValueList& list = fnInactiveValues();
  list.use = !values.empty();
  list.values = std::move(values);
}

void fnResetInactiveValues() { fnInactiveValues() = {}; }

void fnAddInactiveValue(double value) {
  std::vector<double> values = fnInactiveValues().values;
  if (std::any_of(values.begin(), values.end(), [value](double known) { return std::fabs(known - value) <= 0.0001; }))
    return;
  values.push_back(value);
  fnSetInactiveValues(std::move(values));
}

bool fnIsInactiveValue(float value, const std::vector<double>& inactive) {
  const double v = value;
  // The tolerance grows with the values: near 1000 it is about 2000 * 1.19e-7 = 0.00024.
  return std::any_of(inactive.begin(), inactive.end(),
                     [v](double w) { return std::fabs(w - v) <= std::fabs(v + w) * RELATIVE_TOLERANCE; });
}
