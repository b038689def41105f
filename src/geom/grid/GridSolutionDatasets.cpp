#include "geom/grid/GridSolutionDatasets.h"

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "data/DataSet.h"
#include "data/DataSetFileNames.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/ObjectSizes.h"
#include "data/SolutionDataSetFile.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridRecord.h"

namespace {

// Fills the dataset from its solution file on first use. The reader is given the grid's counts, so
// that a file of other counts is refused (with its name) before any values are read.
void loadSolutionDataset(functionrec& dataset, const std::string& path) {
  DataSetImportTarget target;
  target.scalars = &ge3DGrid().scalarData;
  target.moduleKind = kGridModule3D;
  fnGetObjectSizes(OBJECT_GRID3D, target.nd, target.nc);
  if (target.nd != dataset.GetNumValues() || target.nc != dataset.GetNumActive()) {
    utMessage(MSG_ERROR,
              ouGetFileName(path) + " does not fit the 3D grid, which has changed since the solution was read.");
    return;
  }
  fnFillFromSolutionFile(dataset, path, target);
}

}  // namespace

functionrec* geAddGridSolutionDataset(ETreeItem* folder, const std::string& path, double refTime, int dataCode) {
  int numValues = 0, numActive = 0;
  fnGetObjectSizes(OBJECT_GRID3D, numValues, numActive);
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunction(ge3DGrid().scalarData, pool.Make(false), folder);
  if (!dataset) return nullptr;
  dataset->SetName(daGetStoredDatasetName(path));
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
