/*
 * Turns integer steps held in memory into a dataset whose values live in a ZOPA file. The input is
 * checked first; then one time order is worked out and used twice, for the step records, which
 * note their row in the group, and for the values written to the file. Writing the group also
 * gives the dataset its group path, by which later reads find the values again. A failure while
 * the file is written is caught and ends in a warning, with the dataset kept.
 */
#include "data/ZopaIntegerDataSets.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/DatasetGroupExtras.h"
#include "data/ZopaDataSetGroup.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQTypedTimesteps.h"
#include "zopa/ZQexception.h"

namespace {

constexpr char DATASETS_GROUP[] = "Datasets";

// Covers what timeOrder, stepRange and writeIntegerFile later index without a test of their own.
// With 3 steps, 2 times are refused, while 4 pass and the last is ignored.
bool isConsistent(const IntegerSteps& steps) {
  const std::size_t n = steps.values.size();
  if (n == 0 || steps.values[0].empty()) return false;
  const bool sameSizes = std::all_of(steps.values.begin(), steps.values.end(),
                                     [&](const std::vector<int>& v) { return v.size() == steps.values[0].size(); });
  // Every flags vector must hold exactly nc bytes, so with nc above 0 a step without flags cannot
  // stand among flagged ones.
  const bool flagsFit = std::all_of(steps.flags.begin(), steps.flags.end(), [&](const std::vector<unsigned char>& f) {
    return f.size() == static_cast<std::size_t>(steps.nc);
  });
  // Minima or maxima alone do not count as given; stepRange makes the same test and then computes
  // both limits.
  const bool rangesGiven = !steps.minima.empty() && !steps.maxima.empty();
  return sameSizes && flagsFit && (steps.flags.empty() || steps.flags.size() >= n) &&
         (steps.times.empty() || steps.times.size() >= n) &&
         (!rangesGiven || (steps.minima.size() >= n && steps.maxima.size() >= n));
}

// Steps are stored in time order so that a step's row is its place after sorting.
std::vector<std::size_t> timeOrder(const IntegerSteps& steps) {
  // Holds input step numbers in stored order: times 5, 0, 2 give 1, 2, 0. Without times the input
  // order stays, and the stable sort keeps it among steps of equal time.
  std::vector<std::size_t> order(steps.values.size());
  std::iota(order.begin(), order.end(), 0);
  if (!steps.times.empty()) {
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return steps.times[a] < steps.times[b]; });
  }
  return order;
}

void stepRange(const IntegerSteps& steps, std::size_t i, int& lo, int& hi) {
  if (!steps.minima.empty() && !steps.maxima.empty()) {
    lo = steps.minima[i];
    hi = steps.maxima[i];
    return;
  }
  // Inverted start values, so the first value replaces both. They cannot remain as the result,
  // since isConsistent refuses empty steps.
  lo = INT_MAX;
  hi = INT_MIN;
  for (int v : steps.values[i]) lo = std::min(lo, v), hi = std::max(hi, v);
}

bool writeIntegerFile(functionrec& dataset, const IntegerSteps& steps, const std::vector<std::size_t>& order) {
  // Both handles start at -1 so that the cleanup below closes just what was opened, the group
  // before its file.
  hid_t file = -1;
  hid_t datasets = -1;
  bool written = false;
  try {
    zqCreateFile(dataset.GetFilePath(), &file, true);
    const EDataSetOwner* grid = fnGetDataSetOwner(OBJECT_GRID3D);
    const std::string guid = utGuidToText(grid ? grid->GetGuid() : Guid{});
    zqCreateMultiDatasetsGroup(file, DATASETS_GROUP, guid.c_str(), &datasets);
    // The group holds the steps in record (time) order.
    std::vector<std::vector<int>> values;
    std::vector<std::vector<unsigned char>> flags;
    for (std::size_t i : order) {
      values.push_back(steps.values[i]);
      // Without flags in the input this list stays empty, and no activity rows are written.
      if (!steps.flags.empty()) flags.push_back(steps.flags[i]);
    }
    written = daWriteIntScalarDatasetGroup(datasets, dataset, values, flags);
  } catch (const ZQFileError&) {
    fniDropZopaErrors();
  }
  if (datasets >= 0) H5Gclose(datasets);
  if (file >= 0) {
    try {
      // Closing may still have to write buffered data, so an error here turns a written group into
      // a failure.
      zqCloseFile(file);
    } catch (const ZQFileError&) {
      written = false;
    }
  }
  return written;
}

}  // namespace

// Values and flags are matched to the step records by index, so both must already be in record
// order, as writeIntegerFile arranges.
bool daWriteIntScalarDatasetGroup(hid_t parent, functionrec& dataset, const std::vector<std::vector<int>>& values,
                                  const std::vector<std::vector<unsigned char>>& flags) {
  hid_t group = -1;
  try {
    zqCreateScalarDataset(parent, dataset.GetName().c_str(), "None", "None", -1, &group);
    zqWriteGuid(group, dataset.guid);
    // Reads open the group by this path, so it is taken from the file rather than built from the
    // name.
    zqGetObjectPath(group, &dataset.groupPath, true);
    zqWriteReftime(group, dataset.GetRefTime());
    for (std::size_t step = 0; step < values.size(); ++step) {
      // A step without a record is still written, with time 0 and range 0 to 0.
      const timesteprec* record = dataset.GetTimestep(static_cast<int>(step));
      const std::vector<int>& v = values[step];
      zqCheckStatus(zqWriteIntScalarTimestepMinMax(group, record ? record->time : 0.0, static_cast<int>(v.size()),
                                                   v.data(), record ? static_cast<int>(record->minimum) : 0,
                                                   record ? static_cast<int>(record->maximum) : 0));
      if (step < flags.size() && !flags[step].empty())
        zqWriteActivityTimestep(group, static_cast<int>(flags[step].size()), flags[step].data());
    }
    if (const auto& write = daGetScalarDatasetGroupExtras().write) write(group, dataset, 0);
    zqCloseGroup(group);
    return true;
  } catch (const ZQexception&) {
    // The parent stays open: its caller closes it.
    if (group >= 0) H5Gclose(group);
    fniDropZopaErrors();
    return false;
  }
}

functionrec* fnNewIntegerZopaFunction(functionlisttype& list, const IntegerSteps& steps, ETreeItem* parent,
                                      EDataSetNode* item) {
  if (!isConsistent(steps)) return nullptr;
  functionrec* dataset = fnNewFunction(list, item, parent);
  if (!dataset) return nullptr;
  dataset->SetNumValues(static_cast<int>(steps.values[0].size()));
  dataset->SetNumActive(steps.nc);
  dataset->loadMode = LOAD_ZOPA_BACKED;
  dataset->floatValues = false;
  dataset->valueKind = VALUE_KIND_SCALAR;
  dataset->SetName(steps.name);
  dataset->SetRefTime(steps.refTime);
  // The records and the file must share this one order; otherwise a record's row would lead to
  // another step's values.
  const std::vector<std::size_t> order = timeOrder(steps);
  for (std::size_t row = 0; row < order.size(); ++row) {
    timesteprec* record = dataset->NewTimeStep();
    if (!record) return nullptr;
    int lo = 0, hi = 0;
    stepRange(steps, order[row], lo, hi);
    record->minimum = lo;
    record->maximum = hi;
    record->time = steps.times.empty() ? 0.0 : steps.times[order[row]];
    // The row in the file, not the input step: with times 5, 0, 2, record 0 gets the time of input
    // step 1 and row 0.
    record->filePosition = static_cast<std::int64_t>(row);
    dataset->minimum = std::min(dataset->minimum, record->minimum);
    dataset->maximum = std::max(dataset->maximum, record->maximum);
  }
  dataset->SetCurrentTimestep(0);
  if (!writeIntegerFile(*dataset, steps, order)) utMessage(MSG_WARNING, "Error writing dataset to ZOPA temp file.");
  return dataset;
}

bool fniWriteZopaIntegerValues(const std::vector<int>& values, int index, int row, const std::string& path,
                               const std::string& groupPath) {
  if (values.empty() || index < 1) return false;
  ZopaDataSetGroup access(path, groupPath, false);
  if (!access.valid()) return false;
  // The index counts from 1, the column offset from 0: three values from index 5 go to columns 4
  // to 6.
  return zqWriteHyperslab(access.group(), "Values", row, 1, index - 1, static_cast<int>(values.size()),
                          values.data()) >= 0;
}
