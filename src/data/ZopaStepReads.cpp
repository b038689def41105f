/*
 * Reads steps of ZOPA-backed datasets, opening the group anew for each request. The step and
 * single-value reads pass through withStepRow, which loads missing step records, finds the row and
 * turns library errors into an unreadable mark; readStep adds the count checks and fills the
 * outputs only after success. Requests refused before the group is opened, such as double values
 * of an integer dataset, return false without marking the dataset.
 */
#include "data/ZopaStepReads.h"

#include <algorithm>

#include "data/DataSet.h"
#include "data/ZopaDataSetGroup.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQTypedTimesteps.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaDatasetReaders.h"

namespace {

// The group row of a step record (see the header).
int rowOf(const timesteprec& record) { return static_cast<int>(record.filePosition); }

// Opens the group, loads the step records when none are in memory and hands the group and the
// step's row to read. A failure of any kind marks the dataset unreadable.
template <typename Read>
bool withStepRow(functionrec& dataset, int step, Read read) {
  // Stays false when the group is not valid, the callback refuses or an exception is thrown, so
  // all three end at the same unreadable mark.
  bool done = false;
  try {
    ZopaDataSetGroup access(dataset.GetFilePath(), dataset.groupPath, true);
    if (access.valid()) {
      // Must come before the record lookup: the row is known only from a record, and a dataset not
      // read so far may have none.
      if (dataset.NumTimestepRecords() == 0) fniLoadZopaHeader(dataset, access.group());
      // A negative step is taken as step 0.
      const timesteprec* record = dataset.GetTimestep(std::max(step, 0));
      if (!record) return false;  // no such step: nothing to report
      done = read(access.group(), rowOf(*record));
    }
  } catch (const ZQFileError&) {
    fniDropZopaErrors();
    done = false;
  }
  if (!done) dataset.MarkUnreadable();
  return done;
}

// Reads the step's values and flags after checking that the stored counts fit the dataset: as many
// values as the object has, and no flags or one per cell.
template <typename Value, typename ReadValues>
bool readStep(functionrec& dataset, int step, std::vector<Value>& values, std::vector<unsigned char>& active,
              int components, ReadValues readValues) {
  values.clear();
  active.clear();
  // Local buffers keep a half-finished read away from the caller: values may be read and the
  // activity read still fail.
  std::vector<Value> read;
  std::vector<unsigned char> flags;
  const bool done = withStepRow(dataset, step, [&](hid_t group, int row) {
    int numValues = 0, numActive = 0;
    zqGetDatasetNumValues(group, &numValues);
    zqGetDatasetNumActive(group, &numActive);
    // For a dataset with 100 values and 60 cells, a group with 100 values and 0 or 60 flags
    // passes, while 59 flags make the dataset unreadable.
    if (numValues != dataset.GetNumValues() || (numActive != 0 && numActive != dataset.GetNumActive())) return false;
    read.resize(static_cast<std::size_t>(numValues) * components);
    readValues(group, row, numValues, read.data());
    if (numActive > 0) {
      // With no flags in the group this is skipped, and the caller receives an empty vector rather
      // than a row of ones.
      flags.resize(numActive);
      zqReadActivityTimestep(group, row, numActive, flags.data());
    }
    return true;
  });
  if (!done) return false;
  values = std::move(read);
  active = std::move(flags);
  return true;
}

}  // namespace

// Library errors are not caught here; withStepRow does that for its own calls. The minima, maxima
// and times are all read before the first record is touched.
void fniLoadZopaHeader(functionrec& dataset, hid_t group) {
  bool hasRefTime = false;
  zqReftimeExists(group, &hasRefTime);
  if (hasRefTime) {
    double refTime = DATASET_NONE;
    zqReadReftime(group, &refTime);
    dataset.SetRefTime(refTime);
  }
  int numTimes = 0;
  zqGetDatasetNumTimes(group, &numTimes);
  std::vector<float> mins(numTimes), maxs(numTimes);
  std::vector<double> times(numTimes);
  if (numTimes > 0) {
    zqGetDatasetMins(group, numTimes, mins.data());
    zqGetDatasetMaxs(group, numTimes, maxs.data());
    zqGetDatasetTimes(group, numTimes, times.data());
  }
  for (int i = 0; i < numTimes; ++i) {
    // Records already present are overwritten and only the lacking ones are created, so a repeated
    // load does not double the steps.
    timesteprec* record = dataset.GetTimestep(i);
    if (!record) record = dataset.NewTimeStep();
    if (!record) return;
    record->minimum = mins[i];
    record->maximum = maxs[i];
    record->time = times[i];
    // Set before sorting, while the loop index still equals the group row. Stored times 5, 0, 2
    // leave the records at rows 1, 2, 0 after the sort.
    record->filePosition = i;
  }
  dataset.SortTimesteps();
  dataset.SetCurrentTimestep(0);
  dataset.SetNumTimesteps(numTimes);
}

bool fniReadZopaScalarStep(functionrec& dataset, int step, std::vector<float>& values,
                           std::vector<unsigned char>& active) {
  if (dataset.floatValues) {
    return readStep(dataset, step, values, active, 1, [](hid_t group, int row, int n, float* out) {
      zqReadScalarValuesAsFloat(group, row, n, out);
    });
  }
  return readStep(dataset, step, values, active, 1, [](hid_t group, int row, int n, float* out) {
    // The integers pass through a buffer of their own. A float holds whole numbers exactly only up
    // to 16777216, so 16777217 comes out as 16777216.
    std::vector<int> integers(n);
    zqReadScalarValuesAsInt(group, row, n, integers.data());
    std::transform(integers.begin(), integers.end(), out, [](int v) { return static_cast<float>(v); });
  });
}

bool fniReadZopaScalarStep(functionrec& dataset, int step, std::vector<double>& values,
                           std::vector<unsigned char>& active) {
  // Cleared here as well as in readStep, because the return for integer datasets comes before
  // readStep runs.
  values.clear();
  active.clear();
  if (!dataset.floatValues) return false;
  return readStep(dataset, step, values, active, 1, [](hid_t group, int row, int n, double* out) {
    zqReadScalarValuesAsDouble(group, row, n, out);
  });
}

bool fniReadZopaVectorStep(functionrec& dataset, int step, std::vector<EVector3f>& values,
                           std::vector<unsigned char>& active) {
  values.clear();
  active.clear();
  if (!dataset.floatValues) return false;
  // Other programs store plane vectors with two components: each value keeps its first three, a
  // missing one being 0.
  std::vector<float> stored;
  int numComponents = 0;
  // Asks readStep for three floats per value, whatever the group stores, so the buffer has room
  // for the padded result.
  const bool done = readStep(dataset, step, stored, active, 3, [&](hid_t group, int row, int n, float* out) {
    zqGetDatasetVecComponents(group, &numComponents);
    // Thrown rather than returned because the callback has no result; withStepRow catches it and
    // marks the dataset unreadable.
    if (numComponents < 1) throw ZQFileError();
    std::vector<float> all(static_cast<std::size_t>(n) * numComponents);
    zqReadVectorValuesTimestep(group, row, n, numComponents, all.data());
    // With two stored components, 1 2 3 4 becomes 1 2 0 3 4 0; with four, the last of each value
    // is dropped.
    const int kept = std::min(numComponents, 3);
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < 3; ++k)
        out[3 * i + k] = k < kept ? all[static_cast<std::size_t>(i) * numComponents + k] : 0.0f;
  });
  if (!done) return false;
  values.resize(stored.size() / 3);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = {stored[3 * i], stored[3 * i + 1], stored[3 * i + 2]};
  return true;
}

bool fniReadZopaScalarDatum(functionrec& dataset, int step, int index, double& value, unsigned char* active) {
  if (!dataset.floatValues || index < 1 || index > dataset.GetNumValues()) return false;
  return withStepRow(dataset, step, [&](hid_t group, int row) {
    int numActive = 0;
    zqGetDatasetNumActive(group, &numActive);
    // The value series count index and step from 1, the activity series from 0.
    if (xfReadScalarValuesAtIndexDouble(group, index, row + 1, 1, &value) < 0) return false;
    // Remains 1 when the group has no flags or the index lies past the last one.
    unsigned char flag = 1;
    if (numActive > 0 && index <= numActive && xfReadActiveValsAtIndex(group, index - 1, row, 1, &flag) < 0) {
      return false;
    }
    if (active) *active = flag;
    return true;
  });
}
