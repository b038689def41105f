#pragma once
// The values of a dataset's step, failing the test when they cannot be read.
#include <gtest/gtest.h>

#include <vector>

#include "data/DataSet.h"

inline std::vector<float> stepValues(functionrec* dataset, int step = 0) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  EXPECT_TRUE(dataset->GetScalarValues(step, values, active));
  return values;
}
