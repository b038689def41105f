/*
 * Builds datasets whose values lie in their own binary file. The list variants check the input,
 * prepare the dataset record, write the header and then the steps in input order, noting where
 * each one landed, and close the file before the dataset is sorted and made active. Steps that are
 * already in the file take the same route without the writing. When a write fails, the dataset
 * record stays in place without steps and the caller gets null; the double dataset belongs to no
 * list and is deleted instead.
 */
#include "data/FileBackedDataSets.h"

#include <algorithm>

#include "base/Messages.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"

namespace {

// An owner without points (a scatter set of none) holds scalar steps of no values: fewestValues is 0 there.
template <typename Steps>
bool isConsistent(const Steps& steps, bool timesRequired, std::size_t fewestValues) {
  // Guards what writeSteps later indexes without a check. Minima and maxima, and flags and
  // optional times when given, may be longer than the steps but not shorter; required times must
  // match the number of steps exactly. The first step is tested first because the others are
  // measured against it.
  const std::size_t n = steps.values.size();
  if (n == 0 || steps.values[0].size() < fewestValues) return false;
  const auto sameSize = [&](const auto& v) { return v.size() == steps.values[0].size(); };
  // A step's flags are either absent or one for each of the nc, which is a separate count from the
  // number of values.
  const auto flagsFit = [&](const std::vector<unsigned char>& f) {
    return f.empty() || f.size() == static_cast<std::size_t>(steps.nc);
  };
  return std::all_of(steps.values.begin(), steps.values.end(), sameSize) && steps.minima.size() >= n &&
         steps.maxima.size() >= n && (steps.flags.empty() || steps.flags.size() >= n) &&
         std::all_of(steps.flags.begin(), steps.flags.end(), flagsFit) &&
         (timesRequired ? steps.times.size() == n : steps.times.empty() || steps.times.size() >= n);
}

// An existing dataset takes precedence over the list, and one of the two is enough; with neither
// the result is null. The callers read the counts, name and reference time back from the dataset
// for the file header, so all of them must be set here first.
functionrec* prepareFileBacked(functionlisttype* list, int nd, int nc, const std::string& name, double refTime,
                               ETreeItem* parent, EDataSetNode* item, functionrec* existing, int valueKind) {
  functionrec* dataset = existing ? existing : list ? fnNewFunction(*list, item, parent) : nullptr;
  if (!dataset) return nullptr;
  dataset->SetNumValues(nd);
  dataset->SetNumActive(nc);
  dataset->loadMode = LOAD_FILE_BACKED;
  dataset->floatValues = false;
  dataset->valueKind = valueKind;
  dataset->SetName(name);
  dataset->SetRefTime(refTime);
  return dataset;
}

template <typename Steps>
functionrec* prepare(functionlisttype* list, const Steps& steps, ETreeItem* parent, EDataSetNode* item,
                     functionrec* existing, int valueKind) {
  // Reading the first step's size relies on isConsistent having passed: it has shown that there is
  // a first step and that the others have the same size.
  return prepareFileBacked(list, static_cast<int>(steps.values[0].size()), steps.nc, steps.name, steps.refTime, parent,
                           item, existing, valueKind);
}

// The record of a step at the position its values were written to, widening the dataset's range.
timesteprec* recordStep(functionrec* dataset, float minimum, float maximum, double time) {
  timesteprec* record = dataset->NewTimeStep();
  if (!record) return nullptr;
  record->minimum = minimum;
  record->maximum = maximum;
  record->time = time;
  // Folds the step into the range held so far: a range of 2 to 5 and a step of 1 to 4 give 1 to 5.
  dataset->minimum = std::min(dataset->minimum, record->minimum);
  dataset->maximum = std::max(dataset->maximum, record->maximum);
  return record;
}

// Writes every step with the given writer and records it; false when a write failed.
template <typename Steps, typename WriteStep>
bool writeSteps(functionrec* dataset, const Steps& steps, WriteStep writeStep) {
  for (std::size_t i = 0; i < steps.values.size(); ++i) {
    // The record is made before the write but gets its position only afterwards. If the write
    // fails, this unfinished record goes with the others when finish deletes the steps.
    timesteprec* record =
        recordStep(dataset, steps.minima[i], steps.maxima[i], steps.times.empty() ? 0.0 : steps.times[i]);
    if (!record) return false;
    // A shared empty vector lets both branches below be references to the same type, so the flags
    // of a step are not copied.
    static const std::vector<unsigned char> noFlags;
    record->filePosition = writeStep(steps.values[i], steps.flags.empty() ? noFlags : steps.flags[i], record->time);
    // The header already stands at the start of the file, so no step can begin at 0 and the value
    // is free to mean failure.
    if (record->filePosition == 0) return false;
  }
  dataset->SetCurrentTimestep(0);
  return true;
}

functionrec* finish(functionlisttype* list, functionrec* dataset, bool written) {
  if (!written) {
    // A partial file is never handed out as a dataset: the record stays, without steps.
    dataset->DeleteTimesteps();
    return nullptr;
  }
  // Only the records are sorted, not the file: steps given with times 3 and 1 stay in that order
  // on disk, and each record keeps its own position. Without a list, as when an existing dataset
  // is filled, nothing is made active.
  dataset->SortTimesteps();
  if (list) list->SetActive(dataset);
  return dataset;
}

}  // namespace

functionrec* fnNewFunctionToScalarList(functionlisttype* list, int moduleKind, const EDataSetList::ScalarSteps& steps,
                                       ETreeItem* parent, EDataSetNode* item, functionrec* existing) {
  // The 0 lets steps without values through, for an owner that has no points; times may be
  // missing.
  if (!isConsistent(steps, false, 0)) return nullptr;
  functionrec* dataset = prepare(list, steps, parent, item, existing, VALUE_KIND_SCALAR);
  if (!dataset) return nullptr;
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(moduleKind),
                                        dataset->GetFilePath(), 4);
  if (!file) {
    utMessage(MSG_WARNING, "Error in fnInitializeBinaryFile called from fnNewFunctionToScalarList.");
    return nullptr;
  }
  const int nd = dataset->GetNumValues(), nc = dataset->GetNumActive();
  bool written = fnWriteBinaryScalarHeader(nd, nc, 0, dataset->GetName(), dataset->GetRefTime(), dataset->guid,
                                           file.get(), fnGetOwnerGuid(moduleKind)) != 0;
  // The && skips the steps once the header has failed.
  written = written && writeSteps(dataset, steps, [&](const std::vector<float>& values,
                                                      const std::vector<unsigned char>& flags, double time) {
              return fnWriteBinaryScalarTimestep(nd, nc, flags, values, time, file.get());
            });
  // The file is closed before finish, so that the buffered data are on disk when the dataset
  // becomes active and its values may be read from that same file.
  file.reset();
  return finish(list, dataset, written);
}

// Does only the recording half of writeSteps. The positions are taken as given, without a test for
// 0, so the caller must pass only steps whose write succeeded.
functionrec* fnNewFunctionFromWrittenSteps(functionlisttype* list, const WrittenScalarSteps& steps, ETreeItem* parent,
                                           EDataSetNode* item, functionrec* existing) {
  if (steps.steps.empty()) return nullptr;
  functionrec* dataset = prepareFileBacked(list, steps.nd, steps.nc, steps.name, steps.refTime, parent, item, existing,
                                           VALUE_KIND_SCALAR);
  if (!dataset) return nullptr;
  bool recorded = true;
  for (const WrittenScalarStep& step : steps.steps) {
    timesteprec* record = recordStep(dataset, step.minimum, step.maximum, step.time);
    if (!record) {
      // finish then drops the steps recorded so far, just as after a failed write.
      recorded = false;
      break;
    }
    record->filePosition = step.filePosition;
  }
  if (recorded) dataset->SetCurrentTimestep(0);
  return finish(list, dataset, recorded);
}

functionrec* fnNewFunctionToVectorList(functionlisttype* list, int moduleKind, const VectorSteps& steps,
                                       ETreeItem* parent, EDataSetNode* item, functionrec* existing) {
  // Unlike the scalar call, this one needs a time for every step and at least one value in each.
  if (!isConsistent(steps, true, 1)) return nullptr;
  functionrec* dataset = prepare(list, steps, parent, item, existing, VALUE_KIND_VECTOR);
  if (!dataset) return nullptr;
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(moduleKind),
                                        dataset->GetFilePath(), 4);
  if (!file) {
    utMessage(MSG_WARNING, "Error in fnInitializeBinaryFile called from fnNewFunctionToVectorList.");
    return nullptr;
  }
  const int nd = dataset->GetNumValues(), nc = dataset->GetNumActive();
  bool written = fnWriteBinaryVectorHeader(nd, nc, 0, dataset->headerTag, dataset->GetName(), dataset->GetRefTime(),
                                           file.get(), fnGetOwnerGuid(moduleKind)) != 0;
  written = written && writeSteps(dataset, steps, [&](const std::vector<EVector3f>& values,
                                                      const std::vector<unsigned char>& flags, double time) {
              // Any nonzero flag becomes 1, so 0, 4 and 255 are written as 0, 1 and 1. An empty
              // vector stays empty and still means no flags.
              std::vector<unsigned char> normalised(flags.size());
              std::transform(flags.begin(), flags.end(), normalised.begin(),
                             [](unsigned char f) { return static_cast<unsigned char>(f != 0); });
              return fnWriteBinaryVectorTimestep(nd, nc, normalised, values, time, file.get());
            });
  file.reset();
  return finish(list, dataset, written);
}

// The caller owns the result. It is in no list, so the file names an empty owner GUID.
std::unique_ptr<functionrec> fnNewDoubleDataset(const std::vector<double>& values) {
  std::unique_ptr<functionrec> dataset = fnNewFunction();
  const int n = static_cast<int>(values.size());
  dataset->SetName("double dataset");
  dataset->SetNumValues(n);
  dataset->SetNumActive(n);
  dataset->valueKind = VALUE_KIND_SCALAR;
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, 0, dataset->GetFilePath(), 8);
  if (!file) {
    utMessage(MSG_WARNING, "Error initializing binary file. Aborting.");
    return nullptr;
  }
  timesteprec* step = dataset->NewTimeStep();
  // The chain stops at the first failure: no step record, no header or no step block. The
  // assignment stores the position and tests it in one go, and the cast gives the null pointer the
  // type of the flags.
  const bool written =
      step && fnWriteBinaryScalarHeader(n, n, 1, dataset->GetName(), dataset->GetRefTime(), dataset->guid, file.get(),
                                        Guid{}) != 0 &&
      (step->filePosition = fnWriteBinaryScalarTimestep(n, n, static_cast<const unsigned char*>(nullptr),
                                                        values.data(), 0.0, file.get())) != 0;
  file.reset();
  if (!written) {
    // No list holds this dataset, so it is deleted outright rather than kept without steps.
    fnDeleteFunction(dataset);
    return nullptr;
  }
  dataset->SetCurrentTimestep(0);
  return dataset;
}

// The vectors come by value and are moved on, so a caller that moves its own in pays for no copy.
// Lists of minima or maxima that are too short are refused later by isConsistent.
functionrec* fnNewFunctionToScalarListFromVectors(functionlisttype* list, int moduleKind, const std::string& name,
                                                  double refTime, std::vector<std::vector<float>> values,
                                                  std::vector<float> minima, std::vector<float> maxima,
                                                  std::vector<double> times,
                                                  std::vector<std::vector<unsigned char>> flags, ETreeItem* folder,
                                                  EDataSetNode* item) {
  // Unlike a scatter set of no points, steps handed over as vectors always stand for values.
  if (values.empty() || values.front().empty()) return nullptr;
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.refTime = refTime;
  steps.values = std::move(values);
  steps.minima = std::move(minima);
  steps.maxima = std::move(maxima);
  steps.times = std::move(times);
  steps.flags = std::move(flags);
  return fnNewFunctionToScalarList(list, moduleKind, steps, folder, item, nullptr);
}
