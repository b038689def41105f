#include "geom/grid/GridSolutionDatasets.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "base/text/PathParts.h"
#include "data/DataSet.h"
#include "data/DataSetFileKind.h"
#include "data/DataSetFileNames.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/ObjectSizes.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridRecord.h"

namespace {

// The name the dataset file stores; its file name when it stores none.
std::string storedDatasetName(const std::string& path) {
  std::string name;
  switch (fnGetDataSetFileKind(path)) {
    case DataSetFileKind::Ascii:
      name = daGetAsciiDatasetName(path);
      break;
    case DataSetFileKind::Binary:
      name = daGetBinaryDatasetName(path);
      break;
    default:
      break;
  }
  return name.empty() ? ouGetFileName(path) : name;
}

// Fills the dataset from its solution file on first use. The reader is given the grid's counts, so
// that a file of other counts is refused (with its name) before any values are read; the values go
// to a binary file of the dataset's own, never over the solution file.
void loadSolutionDataset(functionrec& dataset, const std::string& path) {
  gridrec& grid = ge3DGrid();
  DataSetImportTarget target;
  target.scalars = &grid.scalarData;
  target.moduleKind = kGridModule3D;
  fnGetObjectSizes(OBJECT_GRID3D, target.nd, target.nc);
  target.fill = &dataset;
  if (target.nd != dataset.GetNumValues() || target.nc != dataset.GetNumActive()) {
    utMessage(MSG_ERROR,
              ouGetFileName(path) + " does not fit the 3D grid, which has changed since the solution was read.");
    return;
  }
  const std::string ownFile = ioUniqueFileName();
  dataset.SetFilePath(ownFile);
  bool read = false;
  switch (fnGetDataSetFileKind(path)) {
    case DataSetFileKind::Ascii:
      read = daReadAsciiDatasetFile(path, target);
      break;
    case DataSetFileKind::Binary:
      read = fnReadBinaryDataSetFile(path, target);
      break;
    default:
      utMessage(MSG_ERROR, ouGetFileName(path) + " is not a dataset file.");
      break;
  }
  if (!read || dataset.NumTimestepRecords() == 0) {
    dataset.DeleteTimesteps();
    dataset.SetFilePath(path);
    std::remove(ownFile.c_str());
  }
}

}  // namespace

functionrec* geAddGridSolutionDataset(ETreeItem* folder, const std::string& path, double refTime, int dataCode) {
  int numValues = 0, numActive = 0;
  fnGetObjectSizes(OBJECT_GRID3D, numValues, numActive);
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunction(ge3DGrid().scalarData, pool.Make(false), folder);
  if (!dataset) return nullptr;
  dataset->SetName(storedDatasetName(path));
  dataset->valueKind = VALUE_KIND_SCALAR;
  dataset->loadMode = LOAD_SOLUTION_BACKED;
  dataset->SetFilePath(path);
  dataset->dataCode = dataCode;
  dataset->SetRefTime(refTime);
  dataset->SetNumValues(numValues);
  dataset->SetNumActive(numActive);
  dataset->SetSolutionLoader([path](functionrec& self) { loadSolutionDataset(self, path); });
  return dataset;
}
