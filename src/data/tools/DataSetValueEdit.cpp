/*
 * Puts edited values into a dataset's current step by rebuilding the whole dataset. The two public
 * functions pass an edit that leaves the other steps alone; for the current step it swaps in the
 * new values first and then lets setCountedRange work out minimum and maximum from them. Which
 * values enter the range is decided by countedForRange, from the module kind, the object's table
 * or the step's flags. Callers must drop the old pointer after a non-null result, as that dataset
 * no longer exists.
 */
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

// Which values count for a step's range, one flag per value: every value of boreholes, 1D meshes
// and mesh vectors; else the object's answer, or the step's own flags where it has no value table.
std::vector<bool> countedForRange(int moduleKind, bool vector, int numValues, const std::vector<unsigned char>& flags) {
  const bool all = moduleKind == MK_BOREHOLE || moduleKind == MK_MESH1D ||
                   (vector && (moduleKind == MK_MESH2D || moduleKind == MK_MESH3D));
  if (all) return dsAllValuesCounted(numValues);
  if (const EDataSetObjectTable* table = fnGetObjectTable(moduleKind)) return table->CountedValues(numValues);
  std::vector<bool> counted(static_cast<std::size_t>(numValues));
  const int objectType = fnGetBinaryObjectType(moduleKind);
  for (int i = 0; i < numValues; ++i) counted[i] = utIsValueActive(i, flags, objectType);
  return counted;
}

float magnitude(const EVector3f& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The step's range over the counted values; none counted leaves the range empty.
template <typename Value, typename Measure>
void setCountedRange(int moduleKind, bool vector, const std::vector<Value>& values,
                     const std::vector<unsigned char>& flags, Measure measure, timesteprec& record) {
  // Starts inside out, so that the first counted value sets both ends; values 3 and -1 give -1 to
  // 3.
  record.minimum = DBL_MAX;
  record.maximum = -DBL_MAX;
  const std::vector<bool> counted = countedForRange(moduleKind, vector, static_cast<int>(values.size()), flags);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!counted[i]) continue;
    // For vectors the measure is the length, so the range is one of magnitudes: (3, 4, 0) counts
    // as 5.
    const double v = measure(values[i]);
    record.minimum = std::min(record.minimum, v);
    record.maximum = std::max(record.maximum, v);
  }
}

}  // namespace

functionrec* fnReplaceScalarDatasetValues(int numValues, int numCells, const std::vector<float>& values,
                                          functionrec* old, int moduleKind) {
  // A negative numValues turns into a huge size here and is refused as well.
  if (values.size() != static_cast<std::size_t>(numValues) || !old) return nullptr;
  // Clamped in the same way as in writeSteps, so a negative current step means step 0 in both and
  // the edited step is the one that stays current.
  const int current = std::max(old->GetCurrentTimestep(), 0);
  return fnRebuildScalarDataSet(
      old, {moduleKind, numValues, numCells, true},
      [&](int step, std::vector<float>& stepValues, std::vector<unsigned char>& flags, timesteprec& record) {
        // Other steps keep the values and the range copied from the old dataset.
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
