#pragma once
// A one-step scalar dataset "head" for a set of two points, of the values 1 and 2.
#include "data/DataSetList.h"

inline EDataSetList::ScalarSteps twoPointHeadSteps() {
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{1, 2}};
  steps.times = {0};
  steps.minima = {1};
  steps.maxima = {2};
  return steps;
}
