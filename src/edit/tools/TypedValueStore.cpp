#include "edit/tools/TypedValueStore.h"

#include <cfloat>
#include <cmath>

#include "data/DataSet.h"
#include "data/DataSetRange.h"

namespace {

constexpr float kNullValue = -9999.0f;

bool isNullValue(float value) { return std::fabs(value - kNullValue) <= std::fabs(value + kNullValue) * FLT_EPSILON; }

}  // namespace

float ewiReplacedValue(float oldValue, float own) { return isNullValue(oldValue) ? own : oldValue; }

void ewiStoreTypedValue(functionrec& dataset, int id, float value, float replaced) {
  dataset.SetScalarDatum(dataset.GetCurrentTimestep(), id, &value, 1, nullptr);
  fnUpdateRangeAfterEdit(value, &dataset, replaced, false);
}

void ewiStoreTypedValues(functionrec& dataset, const std::vector<int>& ids, float value, float oldValue) {
  if (ids.empty()) return;
  const int step = dataset.GetCurrentTimestep();
  for (int id : ids) dataset.SetScalarDatum(step, id, &value, 1, nullptr);
  // Every id held the old value, or (null old value) each its own: then only a new scan knows the range.
  fnUpdateRangeAfterEdit(value, &dataset, isNullValue(oldValue) ? value : oldValue, isNullValue(oldValue));
}
