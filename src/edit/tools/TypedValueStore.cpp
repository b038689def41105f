#include "edit/tools/TypedValueStore.h"

#include <cfloat>
#include <cmath>

#include "data/DataSet.h"
#include "data/DataSetRange.h"

namespace {

constexpr float kNullValue = -9999.0f;

}  // namespace

float ewiReplacedValue(float oldValue, float own) {
  const bool oldIsNull = std::fabs(oldValue - kNullValue) <= std::fabs(oldValue + kNullValue) * FLT_EPSILON;
  return oldIsNull ? own : oldValue;
}

void ewiStoreTypedValue(functionrec& dataset, int id, float value, float replaced) {
  dataset.SetScalarDatum(dataset.GetCurrentTimestep(), id, &value, 1, nullptr);
  fnUpdateRangeAfterEdit(value, &dataset, replaced, false);
}
