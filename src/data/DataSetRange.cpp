#include "data/DataSetRange.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/io/SharedFiles.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "data/DataSetOwner.h"
#include "data/DataSetSteps.h"
#include "data/OpenFile.h"

namespace {

constexpr double INITIAL_DATA_TOLERANCE = 1e-10;
// Relative tolerance of 32-bit float values: 2^-23.
constexpr double FLOAT_TOLERANCE = 1.1920928955078125e-07;
// The largest 32-bit float: where rescans start.
constexpr double FLOAT_LIMIT = 3.4028234663852886e38;
// Edits from this old value (an editor's placeholder) never trigger a rescan.
constexpr double NO_VALUE_PLACEHOLDER = -9999.0;

double dataTolerance = INITIAL_DATA_TOLERANCE;

bool nearlyEqual(double a, double b, double relative) { return std::fabs(a - b) <= std::fabs((a + b) * relative); }

// The grid a dataset's values lie on, 0 for other objects. The grids' module kinds (4, 7) are also
// their object types.
int gridObjectType(const functionrec& dataset) {
  const int kind = dataset.GetTreeItem() ? dataset.GetTreeItem()->GetModuleKind() : -1;
  return kind == OBJECT_GRID2D || kind == OBJECT_GRID3D ? kind : 0;
}

void rescanStep(functionrec& dataset, int step) {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (!dataset.GetScalarValues(step, values, flags) || values.empty()) return;
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(dataset.GetNumValues(), 0)), values.size());
  float low = 0.0f, high = 0.0f;
  const bool counted = fnValueRangeOn(gridObjectType(dataset), values, flags, n, low, high);
  dataset.SetTimestepMax(step, counted ? high : -FLOAT_LIMIT);
  dataset.SetTimestepMin(step, counted ? low : FLOAT_LIMIT);
  fnSetRangeFromSteps(dataset);
}

// Clamps the step into [minimum, maximum] and appends it to the dataset's file; false after a report.
bool appendClampedStep(functionrec& dataset, int step, double minimum, double maximum) {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (!dataset.GetScalarValues(step, values, flags)) return false;
  for (float& v : values) v = static_cast<float>(std::max(minimum, std::min(static_cast<double>(v), maximum)));
  FilePtr file = ioMakeFilePrivate(dataset.GetFilePath(), true) ? openFile(dataset.GetFilePath(), "r+b") : nullptr;
  const std::int64_t offset =
      file ? fniWriteStep(dataset.GetNumValues(), dataset.GetNumActive(), flags, values, dataset.GetTime(step),
                          file.get())
           : 0;
  if (!file || std::fclose(file.release()) != 0 || offset == 0) return false;
  dataset.SetTimestepFilePos(step, offset);
  return true;
}

}  // namespace

bool fnValueRangeOn(int gridType, const std::vector<float>& values, const std::vector<unsigned char>& flags,
                    std::size_t count, float& low, float& high) {
  bool counted = false;
  for (std::size_t i = 0; i < std::min(count, values.size()); ++i) {
    if (gridType && !utIsValueActive(static_cast<int>(i), flags, gridType)) continue;
    low = counted ? std::min(low, values[i]) : values[i];
    high = counted ? std::max(high, values[i]) : values[i];
    counted = true;
  }
  return counted;
}

void fnSetRangeFromSteps(functionrec& dataset) {
  dataset.maximum = -FLOAT_LIMIT;
  dataset.minimum = FLOAT_LIMIT;
  for (int step = 0; step < dataset.NumTimestepRecords(); ++step) {
    dataset.maximum = std::max(dataset.maximum, dataset.GetTimestepMax(step));
    dataset.minimum = std::min(dataset.minimum, dataset.GetTimestepMin(step));
  }
}

void fnSetDataTolerance(double tolerance) { dataTolerance = tolerance; }
double fnGetDataTolerance() { return dataTolerance; }
void fnResetDataTolerance() { dataTolerance = INITIAL_DATA_TOLERANCE; }

void fnUpdateRangeAfterEdit(double newValue, functionrec* dataset, double oldValue, bool force) {
  // Forced or not, a dataset without steps has no range to keep.
  if (!dataset || dataset->GetNumTimesteps() < 1) return;
  if (!force && nearlyEqual(newValue, oldValue, dataTolerance)) return;
  const int step = dataset->GetCurrentTimestep();
  const double stepMax = dataset->GetTimestepMax(step), stepMin = dataset->GetTimestepMin(step);
  const bool lowered = newValue < stepMin && !nearlyEqual(stepMin, newValue, FLOAT_TOLERANCE);
  const bool raised = newValue > stepMax && !nearlyEqual(stepMax, newValue, FLOAT_TOLERANCE);
  if (lowered) {
    dataset->SetTimestepMin(step, newValue);
    dataset->minimum = std::min(dataset->minimum, newValue);
  }
  if (raised) {
    dataset->SetTimestepMax(step, newValue);
    dataset->maximum = std::max(dataset->maximum, newValue);
  }
  if (!force) {
    if (nearlyEqual(oldValue, NO_VALUE_PLACEHOLDER, FLOAT_TOLERANCE)) return;
    const bool wasMinimum = nearlyEqual(stepMin, oldValue, dataTolerance) && !lowered;
    const bool wasMaximum = nearlyEqual(stepMax, oldValue, dataTolerance) && !raised;
    if (!wasMinimum && !wasMaximum) return;
  }
  rescanStep(*dataset, step);
}

void functionrec::TruncatetoMinMax() {
  if (!treeItem_ || treeItem_->GetModuleKind() != OBJECT_GRID3D || minimum > maximum) return;
  // Steps are written into the dataset's own binary file, which a ZOPA-backed dataset gets first.
  if (loadMode == LOAD_SOLUTION_BACKED) LoadFromSolution();
  bool writable = loadMode == LOAD_FILE_BACKED || (loadMode == LOAD_ZOPA_BACKED && ConvertToFileBacked());
  for (int step = 0; writable && step < NumTimestepRecords(); ++step) {
    const timesteprec* record = GetTimestep(step);
    if (record->maximum <= maximum && record->minimum >= minimum) continue;
    // Both ends are kept inside the range, so a step lying wholly outside it collapses onto its edge.
    const double stepMax = std::clamp(record->maximum, minimum, maximum);
    const double stepMin = std::clamp(record->minimum, minimum, maximum);
    // A step's range is narrowed only once its clamped values are in the file.
    writable = appendClampedStep(*this, step, stepMin, stepMax);
    if (!writable) break;
    SetTimestepMax(step, stepMax);
    SetTimestepMin(step, stepMin);
  }
  if (!writable) utMessage(MSG_WARNING, "Error in TruncatetoMinMax.");
  fnSetRangeFromSteps(*this);
}
