/*
 * Loads the solver's results from the files that share the simulation file's base name and hangs
 * them in the data tree below the 3D grid module's root. artReadSolution picks the path: if the
 * ".sto" opens, each run it names is read into one folder, otherwise the ".dss" list becomes a
 * single solution. The reference time is read from the ".art" first, because the single run's
 * datasets are given it as they are added. The contour display and the modified flag change only
 * when the chosen branch returns true.
 */
#include "models/art3d/Art3dSolution.h"

#include <memory>

#include "base/io/FileNames.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSolutionDatasets.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dSimulationFile.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "models/utchem/UtchemSolutionList.h"

namespace {

// Opening for reading is the test, so a file that is present but cannot be opened counts as
// absent; the temporary handle is released at the end of the expression.
bool exists(const std::string& path) { return openFile(path, "rb") != nullptr; }

void addListing(ETreeItem* folder, const std::string& base) {
  if (exists(base + ".out")) ptInsertTextFileItem(folder, base + ".out");
}

// The folder of the simulation's name under the root, emptied, or a new one.
ETreeItem* emptyRunsFolder(ETreeItem* root) {
  const std::string& name = artSimulation().name;
  // Reading again under the same simulation name reuses this folder, so the new runs do not pile
  // up beside the old ones.
  if (ETreeItem* folder = ptFindDescendantOfKindNamed(root, TI_FOLDER, name, true)) {
    ptDeleteChildItems(folder);
    return folder;
  }
  auto folder = std::make_unique<ETreeItemFolder>(0);
  folder->SetItemName(name);
  return ptInsertItem(root, std::move(folder), false, nullptr);
}

// False when there is no folder to read into: the reading ends.
bool readStochasticSolution(std::FILE* sto, const std::string& base) {
  ETreeItem* root = ptGetModuleRoot(kGridModule3D);
  ETreeItem* folder = root ? emptyRunsFolder(root) : nullptr;
  if (!folder) return false;
  // Run names are appended to this folder with nothing in between, so the path must keep its
  // trailing separator: base "p/site" and the line "STORUN a.dss" give "p/a.dss".
  const std::string simulationFolder = ouGetFilePath(base);
  for (const std::string& name : artReadStochasticRunNames(sto))
    mtReadTransportSolution(simulationFolder + name, folder, SOLUTION_ART3D);
  addListing(folder, base);
  return true;
}

bool readSingleSolution(const std::string& base, double refTime) {
  const std::string dss = base + ".dss";
  ETreeItemSolution* solution = fnNewSolution(ptGetModuleRoot(kGridModule3D), kGridModule3D, dss, SOLUTION_ART3D);
  if (!solution) return false;
  // A ".dss" that does not open is no failure here: no dataset is added, but the listing is still
  // tried and true is returned, so the caller still turns the contours on.
  if (FilePtr list = openFile(dss, "rb")) {
    const std::string folder = ouGetFilePath(dss);
    for (const std::string& name : chReadSolutionListNames(list.get()))
      geAddGridSolutionDataset(solution, folder + name, refTime, kMtTransportDataCode);
  }
  // Asked for only after the loop, so that the first dataset of the list, if there is one, becomes
  // the active one.
  const std::vector<ETreeItemFunc*> datasets = fnGetSolutionFunctions(solution);
  if (!datasets.empty()) datasets.front()->MakeActive();
  // The first dataset may have been active from its insertion on; its values reach the nodes here.
  fnRefreshActiveFunction(false, kGridModule3D);
  addListing(solution, base);
  return true;
}

}  // namespace

std::vector<std::string> artReadStochasticRunNames(std::FILE* sto) {
  std::vector<std::string> names;
  std::string line, card, name;
  while (chiReadBoundedLine(sto, line, kChSolutionLineLimit)) {
    // ioReadToken takes the token off the line, so the next call finds what follows it: "STORUN
    // run1.dss" gives the card "STORUN" and then the name "run1.dss".
    if (!ioReadToken(line, card) || card != "STORUN") continue;
    if (ioReadToken(line, name) && !name.empty()) names.push_back(name);
  }
  return names;
}

double artReadSolutionRefTime(const std::string& simulationFile) {
  FilePtr file = openFile(simulationFile, "rb");
  if (!file) return DATASET_NONE;
  std::string line, card;
  while (chiReadBoundedLine(file.get(), line, kChSolutionLineLimit)) {
    if (!ioReadToken(line, card) || artKeywordCode(card) != ART_CARD_REFTIME) continue;
    reftimerec stamp;
    // The keyword is already off the line, which leaves the stamp's own fields. Each way on from
    // here returns, so a later REFTIME card is not looked at even when this one is unusable.
    if (!fnReadRefTime(line, stamp) || !stamp.used) return DATASET_NONE;
    const EDate date = fnDateFromRefTime(stamp);
    return date.valid ? date.days : DATASET_NONE;
  }
  return DATASET_NONE;
}

void artReadSolution(const std::string& path) {
  EWaitCursor busy;
  std::string base = path;
  // "p/site.art" and "p/site.sto" both become "p/site", so either one leads to the same set of
  // files.
  ioRemoveExtension(base);
  const double refTime = artReadSolutionRefTime(base + ".art");
  FilePtr sto = openFile(base + ".sto", "rb");
  // The ".sto" alone decides: once it opens, a ".dss" of the same base name is not read.
  if (!(sto ? readStochasticSolution(sto.get(), base) : readSingleSolution(base, refTime))) return;
  gd3DGridDisp.gridContours.SetOn(1);
  gd3DGridDisp.contourType = kLayerContours;
  gd3DGridDisp.gridContours.SetDirty(1);
  setProjectModifiedFlags(PM_DATA, 1);
}
