/*
 * Refills an elevation dataset in stages: fnPrepareElevationDataSet finds or makes the record and
 * gives it a new path and counts, fnOpenElevationFile starts a binary file at that path, and
 * fnWriteElevationStep writes the header and the one step and records where the step lies. The
 * order matters, because the header is written from the counts, name and GUID already on the
 * record. The caller owns the open file between the stages and closes it after the write.
 */
#include "data/tools/ElevationDataSetFile.h"

#include <filesystem>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"

void fnResetFunctionFile(functionrec& dataset) {
  // Read before loadMode is overwritten below: the old mode decides whether the file at the old
  // path is the dataset's own to delete.
  const bool fileBacked = dataset.loadMode == LOAD_FILE_BACKED;
  if (fileBacked && dataset.GetNumTimesteps() < 1) return;
  if (fileBacked) {
    // A file that is missing or cannot be deleted does not stop the reset; the dataset moves to a
    // new path either way.
    std::error_code ignored;
    std::filesystem::remove(dataset.GetFilePath(), ignored);
  }
  dataset.SetFilePath(ioUniqueFileName());
  dataset.loadMode = LOAD_FILE_BACKED;
  dataset.floatValues = false;
  dataset.DeleteTimesteps();
}

functionrec* fnNewElevationFunction(functionlisttype& scalars, ETreeItem* parent) {
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunction(scalars, pool.Make(false), parent);
  if (!dataset) return nullptr;
  dataset->SetName("elevation");
  dataset->valueKind = VALUE_KIND_SCALAR;
  scalars.setSecondActive(dataset);
  return dataset;
}

functionrec* fnPrepareElevationDataSet(functionlisttype& scalars, int moduleKind, const std::string& name,
                                       int numValues, int numCells, bool& created, ETreeItem* parent) {
  functionrec* dataset = scalars.secondActive();
  // Set before a dataset is made, so it is also true when making one fails and null is returned.
  created = dataset == nullptr;
  if (dataset) {
    fnResetFunctionFile(*dataset);
  } else {
    dataset = fnNewElevationFunction(scalars, parent ? parent : ptGetModuleRoot(moduleKind));
    if (!dataset) return nullptr;
    dataset->SetName(name);
  }
  // The file of every build carries the object's current counts; the record must say the same, or
  // the values could not be read back after the object gained or lost nodes.
  dataset->SetNumValues(numValues);
  dataset->SetNumActive(numCells);
  dataset->SetRefTime(DATASET_NONE);
  return dataset;
}

FilePtr fnOpenElevationFile(const functionrec& dataset, int objectType, const char* builder) {
  return fnOpenElevationFile(dataset.GetFilePath(), objectType, builder);
}

FilePtr fnOpenElevationFile(const std::string& path, int objectType, const char* builder) {
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, objectType, path, 4);
  if (!file) utMessage(MSG_ERROR, std::string("Error in fnInitializeBinaryFile called from ") + builder + ".");
  return file;
}

bool fnWriteElevationStep(functionrec& dataset, std::FILE* file, const std::vector<float>& values,
                          const std::vector<unsigned char>& flags, double minimum, double maximum,
                          const Guid& owner) {
  // The counts come from the record, not from the vectors, so values must hold nd entries and
  // flags, when given, nc.
  const int nd = dataset.GetNumValues(), nc = dataset.GetNumActive();
  if (fnWriteBinaryScalarHeader(nd, nc, 0, dataset.GetName(), DATASET_NONE, dataset.guid, file, owner) == 0) {
    return false;
  }
  timesteprec* step = fnAddTimestep(&dataset);
  if (!step) return false;
  step->time = 0.0;
  step->filePosition = fnWriteBinaryScalarTimestep(nd, nc, flags, values, 0.0, file);
  // Position 0 means the step was not written; dropping it keeps the record from pointing at data
  // that is not there.
  if (step->filePosition == 0) {
    dataset.DeleteTimesteps();
    return false;
  }
  // With a single step the dataset's range is the step's range, so the old one is overwritten, not
  // widened.
  step->minimum = dataset.minimum = minimum;
  step->maximum = dataset.maximum = maximum;
  dataset.SetCurrentTimestep(0);
  return true;
}
