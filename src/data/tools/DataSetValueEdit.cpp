#include "data/tools/DataSetValueEdit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/TimeStep.h"
#include "data/tools/DataSetObjectTable.h"
#include "data/tools/DataSetRebuild.h"
#include "data/tree/TreeKinds.h"

namespace {

// Whether the object lets the value at index count for a step's range; table is the object's value
// table, looked up once per step.
bool countsForRange(int moduleKind, bool vector, const EDataSetObjectTable* table, int index,
                    const std::vector<unsigned char>& flags) {
  if (moduleKind == MK_BOREHOLE || moduleKind == MK_MESH1D) return true;
  if (vector && (moduleKind == MK_MESH2D || moduleKind == MK_MESH3D)) return true;
  if (table) return table->CountsValue(index);
  return utIsValueActive(index, flags, fnGetBinaryObjectType(moduleKind));
}

float magnitude(const EVector3f& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The step's range over the counted values; none counted leaves the range empty.
template <typename Value, typename Measure>
void setCountedRange(int moduleKind, bool vector, const std::vector<Value>& values,
                     const std::vector<unsigned char>& flags, Measure measure, timesteprec& record) {
  record.minimum = DBL_MAX;
  record.maximum = -DBL_MAX;
  const EDataSetObjectTable* table = fnGetObjectTable(moduleKind);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!countsForRange(moduleKind, vector, table, static_cast<int>(i), flags)) continue;
    const double v = measure(values[i]);
    record.minimum = std::min(record.minimum, v);
    record.maximum = std::max(record.maximum, v);
  }
}

}  // namespace

functionrec* fnReplaceScalarDatasetValues(int numValues, int numCells, const std::vector<float>& values,
                                          functionrec* old, int moduleKind) {
  if (values.size() != static_cast<std::size_t>(numValues) || !old) return nullptr;
  const int current = std::max(old->GetCurrentTimestep(), 0);
  return fnRebuildScalarDataSet(
      old, {moduleKind, numValues, numCells, true},
      [&](int step, std::vector<float>& stepValues, std::vector<unsigned char>& flags, timesteprec& record) {
        if (step != current) return;
        stepValues = values;
        setCountedRange(moduleKind, false, stepValues, flags, [](float v) { return v; }, record);
      });
}

functionrec* fnReplaceVectorDatasetValues(int numValues, int numCells, const std::vector<EVector3f>& values,
                                          functionrec* old, int moduleKind) {
  if (values.size() != static_cast<std::size_t>(numValues) || !old) return nullptr;
  const int current = std::max(old->GetCurrentTimestep(), 0);
  return fnRebuildVectorDataSet(
      old, {moduleKind, numValues, numCells, true},
      [&](int step, std::vector<EVector3f>& stepValues, std::vector<unsigned char>& flags, timesteprec& record) {
        if (step != current) return;
        stepValues = values;
        setCountedRange(moduleKind, true, stepValues, flags, magnitude, record);
      });
}
