#pragma once
// The program's list of values that mark dataset entries inactive, and the test of a value against
// it. The activity editor writes it; the readers that build activity flags read it. It lives for the
// whole program; the reset is for tests.
#include <vector>

struct InactiveValueList {
  std::vector<double> values;  // ascending, distinct
  bool use = false;            // the readers apply the list
};

InactiveValueList& fnInactiveValues();
// Ascending distinct values, in use; an empty set clears the list and stops its use.
void fnSetInactiveValues(std::vector<double> values);
void fnResetInactiveValues();
// Adds the value and puts the list in use, unless a listed value lies within 0.0001 of it (an
// imported simulation's dry-cell head).
void fnAddInactiveValue(double value);

// Whether the single-precision value matches a listed one: |w - v| <= |v + w| * 2^-23, in double
// precision. A listed 0 therefore matches only an exact 0.
bool fnIsInactiveValue(float value, const std::vector<double>& inactive);
