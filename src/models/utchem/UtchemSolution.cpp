#include "models/utchem/UtchemSolution.h"

#include <cstdio>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetFileNames.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/ObjectSizes.h"
#include "data/SolutionDataSetFile.h"
#include "data/OpenFile.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSolutionList.h"
#include "wingui/dialogs/FileNames.h"

namespace {

bool opensForReading(const std::string& path) { return static_cast<bool>(openFile(path, "rb")); }

std::string withoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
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
  if (target.nd != dataset.GetNumValues() || target.nc != dataset.GetNumActive()) {
    utMessage(MSG_ERROR,
              ouGetFileName(path) + " does not fit the 3D grid, which has changed since the solution was read.");
    return;
  }
  fnFillFromSolutionFile(dataset, path, target);
}

functionrec* addSolutionDataset(ETreeItem* folder, const std::string& path, double refTime, int numValues,
                                int numActive) {
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunction(ge3DGrid().scalarData, pool.Make(false), folder);
  if (!dataset) return nullptr;
  dataset->SetName(daGetStoredDatasetName(path));
  dataset->valueKind = VALUE_KIND_SCALAR;
  dataset->loadMode = LOAD_SOLUTION_BACKED;
  dataset->SetFilePath(path);
  dataset->dataCode = kChSolutionDataCode;
  dataset->SetRefTime(refTime);
  dataset->SetNumValues(numValues);
  dataset->SetNumActive(numActive);
  dataset->SetSolutionLoader([path](functionrec& self) { loadSolutionDataset(self, path); });
  return dataset;
}

double superFileRefTime(const std::string& path) {
  FilePtr file = openFile(path, "rb");
  return file ? chReadSuperFileRefTime(file.get()) : DATASET_NONE;
}

}  // namespace

void chiReadSolutionFiles(const std::string& path) {
  if (!ge3DGrid().exists()) {
    utMessage(MSG_ERROR, "A UTCHEM solution can only be read onto the 3D grid, and there is none.");
    return;
  }
  const std::string base = withoutExtension(path);
  const std::string list = base + ".dss";
  std::string folder;
  ouExtractFilePath(path, folder);
  ETreeItem* solution = fnNewSolution(nullptr, kGridModule3D, list, SOLUTION_UTCHEM);
  if (!solution || !fnGetSolutionRecord(solution)) return;
  const double refTime = superFileRefTime(base + ".uts");
  int numValues = 0, numActive = 0;
  fnGetObjectSizes(OBJECT_GRID3D, numValues, numActive);
  if (FilePtr file = openFile(list, "rb")) {
    std::string missing;
    functionrec* first = nullptr;
    for (const std::string& name : chReadSolutionListNames(file.get())) {
      const std::string listed = folder + name;
      if (!opensForReading(listed)) {
        missing += name + "\n";
        continue;
      }
      functionrec* dataset = addSolutionDataset(solution, listed, refTime, numValues, numActive);
      if (!first) first = dataset;
    }
    // The first file listed is the folder's active dataset, the one a finished run shows.
    if (first) ge3DGrid().scalarData.SetActive(first);
    if (!missing.empty()) utMessage(MSG_WARNING, "The following solution files could not be found: " + missing);
  }
  ptInsertTextFileItem(solution, list + ".echo");
  if (!ptGetFirstChildItem(solution)) ptDeleteItem(solution, true);
}

bool chReadSolution(const std::string& path) {
  std::string chosen = path;
  if (chosen.empty()) {
    std::string folder, name;
    const std::string superFile = chGetSuperFilePath();
    ouExtractFilePath(superFile, folder);
    name = ouGetFileName(superFile);
    if (ouGetOpenFileName("", folder, name, "UTCHEM Super File (*.uts)|*.uts|All files (*.*)|*.*|", 1, "*.uts", false,
                          false) != 1)
      return false;
    setProjectModifiedFlags(PM_DATA, 1);
    chosen = folder + name;
  }
  const std::string list = withoutExtension(chosen) + ".dss";
  if (!opensForReading(list)) return false;
  chiReadSolutionFiles(list);
  return true;
}
