/*
 * Turns the files named by a solution list into datasets under one new folder of the 3D grid.
 * chReadSolution settles which list is meant, asking for a super file when it gets no path, and
 * checks that the list opens. chiReadSolutionFiles then finds the neighbouring files by their
 * common base name, adds the datasets with one shared reference time and takes the folder away
 * again if nothing was put in it.
 */
#include "models/utchem/UtchemSolution.h"

#include <cstdio>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/OpenFile.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSolutionDatasets.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSolutionList.h"
#include "wingui/dialogs/FileNames.h"

namespace {

bool opensForReading(const std::string& path) { return static_cast<bool>(openFile(path, "rb")); }

std::string withoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
}

double superFileRefTime(const std::string& path) {
  FilePtr file = openFile(path, "rb");
  // A super file that does not open is no error: the datasets then carry DATASET_NONE as their
  // time.
  return file ? chReadSuperFileRefTime(file.get()) : DATASET_NONE;
}

}  // namespace

void chiReadSolutionFiles(const std::string& path) {
  if (!ge3DGrid().exists()) {
    utMessage(MSG_ERROR, "A UTCHEM solution can only be read onto the 3D grid, and there is none.");
    return;
  }
  // "runs\case1.uts" gives the base "runs\case1", from which the ".dss", ".uts" and ".dss.echo"
  // names are all formed.
  const std::string base = withoutExtension(path);
  const std::string list = base + ".dss";
  std::string folder;
  ouExtractFilePath(path, folder);
  ETreeItem* solution = fnNewSolution(nullptr, kGridModule3D, list, SOLUTION_UTCHEM);
  if (!solution || !fnGetSolutionRecord(solution)) return;
  const double refTime = superFileRefTime(base + ".uts");
  if (FilePtr file = openFile(list, "rb")) {
    std::string missing;
    functionrec* first = nullptr;
    for (const std::string& name : chReadSolutionListNames(file.get())) {
      // Listed names are relative to the list's own folder, not to the working directory.
      const std::string listed = folder + name;
      // Tested before a dataset is made, so a missing file leaves no entry in the tree and the
      // rest of the list is still read.
      if (!opensForReading(listed)) {
        missing += name + "\n";
        continue;
      }
      functionrec* dataset = geAddGridSolutionDataset(solution, listed, refTime, kChSolutionDataCode);
      if (!first) first = dataset;
    }
    // The first file listed is the folder's active dataset, the one a finished run shows.
    if (first) ge3DGrid().scalarData.SetActive(first);
    // Comes after the loop, so one message covers all missing names and the datasets that were
    // found stay.
    if (!missing.empty()) utMessage(MSG_WARNING, "The following solution files could not be found: " + missing);
  }
  ptInsertTextFileItem(solution, list + ".echo");
  // Runs after the echo file's turn, so the folder goes only when neither a dataset nor a text
  // item was added.
  if (!ptGetFirstChildItem(solution)) ptDeleteItem(solution, true);
}

bool chReadSolution(const std::string& path) {
  std::string chosen = path;
  if (chosen.empty()) {
    std::string folder, name;
    // The dialog starts at the simulation's super file; without a simulation the path is empty,
    // and the start folder and name are taken from that.
    const std::string superFile = chGetSuperFilePath();
    ouExtractFilePath(superFile, folder);
    name = ouGetFileName(superFile);
    if (ouGetOpenFileName("", folder, name, "UTCHEM Super File (*.uts)|*.uts|All files (*.*)|*.*|", 0, "*.uts", false,
                          false) != 1)
      return false;
    setProjectModifiedFlags(PM_DATA, 1);
    chosen = folder + name;
  }
  // The dialog offers super files while the reader needs the list, so the extension is exchanged
  // here.
  const std::string list = withoutExtension(chosen) + ".dss";
  if (!opensForReading(list)) return false;
  chiReadSolutionFiles(list);
  return true;
}
