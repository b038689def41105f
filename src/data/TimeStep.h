#pragma once
// One time step of a dataset: where its values lie in the backing file, its time and its range.
#include <cfloat>
#include <cstdint>

struct timesteprec {
  // Position of the step block (its STAT field) in the binary file; for a ZOPA-backed dataset the row
  // of the step in its group.
  std::int64_t filePosition = 0;
  double time = 0.0;              // in the project's current time unit
  double maximum = -DBL_MAX;
  double minimum = DBL_MAX;
};
