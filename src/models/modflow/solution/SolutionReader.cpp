/*
 * Finds the files of a MODFLOW solution and hangs them in the 3D grid's tree as a solution folder.
 * The file set comes from the super file's name, from a stored solution's name or from a result
 * super file, and mfReadSolutionFiles then turns it into datasets, budget and text items. Heads
 * and drawdown are only registered at that point; a loader kept in each dataset reads the values
 * on first use. Other modules take part through callbacks held in function statics, each of which
 * may be unset and is tested before use. In a file set, slots 0 to 3 are heads, drawdown, budget
 * and sensitivity, and gage files follow from slot 4.
 */
#include "models/modflow/solution/SolutionReader.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/UniqueFileName.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/RefTime.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/import/CardTypes.h"
#include "models/modflow/mf2kfiles/ResultFile.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/ResultSuperFile.h"
#include "wingui/dialogs/FileNames.h"

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
// Solution models are numbered one above the model codes of the result super files, where MODFLOW
// is 0.
constexpr int kModelModflow = 1;

FileHandle solutionReaderOpenFile(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }
bool solutionReaderCanOpen(const std::string& path) { return solutionReaderOpenFile(path, "r") != nullptr; }

// A guessed solution file: MODFLOW creates every file of its name file, so one it never wrote to
// (no budget saved, say) is no solution file.
bool holdsData(const std::string& path) {
  FileHandle file = solutionReaderOpenFile(path, "rb");
  // Reading one byte tells an empty file from one with content, which opening it alone would not.
  return file && std::fgetc(file.get()) != EOF;
}

// The extension is given with its dot: "run.hed" with ".mfs" becomes "run.mfs".
std::string withExtension(std::string path, const std::string& extension) {
  ioRemoveExtension(path);
  return path + extension;
}

HeadObservationStatistics& observationStatistics() {
  static HeadObservationStatistics source = nullptr;
  return source;
}

std::function<void()>& solutionReadFollower() {
  static std::function<void()> follower;
  return follower;
}

void tellSolutionRead() {
  if (solutionReadFollower()) solutionReadFollower()();
}

StochasticSolutionChooser& stochasticSolutionChooser() {
  static StochasticSolutionChooser chooser;
  return chooser;
}

// The REFTIME card of the super file beside the solution; 1 January 1900, 00:00 counts as none.
double referenceTime(const mfsolutionfiles& files) {
  double refTime = DATASET_NONE;
  // The first file present among heads, drawdown and budget decides which super file is read. The
  // search stops there even if that super file has no REFTIME card. Sensitivity files are not
  // consulted.
  for (std::size_t entry = 0; entry < 3; ++entry) {
    if (!files.presence[entry]) continue;
    std::ifstream in(withExtension(files.fullPaths[entry], ".mfs"));
    std::string line;
    while (std::getline(in, line)) {
      if (mfiGetCardType(line) != MF_CARD_REFTIME) continue;
      reftimerec card;
      if (!fnReadRefTime(line, card) || !card.used) continue;
      // The last card in use wins, even when it names no date.
      const EDate date = fnDateFromRefTime(card);
      refTime = date.valid && date.days != 2.0 ? date.days : DATASET_NONE;
    }
    break;
  }
  return refTime;
}

std::string simulationMaterialPath() {
  const EMfSimulation* simulation = mfSimulation().get();
  // With HUF in use the path names the default HUF data, and the active material set plays no
  // part.
  if (simulation && simulation->UsesHUF()) return ptGetItemNamePath(ptGetDefaultHufData());
  ETreeItem* active = ptGetActiveMaterialSetItem();
  const ETreeItem* folder = active ? ptGetParentItem(active) : nullptr;
  // An active set lying in a folder of this kind is not recorded. The default set is made active
  // in its place, so this call can change the active material set.
  if (folder && folder->GetKind() == TI_3DGRIDMATSIM) {
    ptActivateMaterialSet(ptGetDefaultMaterialSet());
    active = ptGetActiveMaterialSetItem();
  }
  return active ? ptGetItemNamePath(active) : std::string();
}

ETreeItem* addFolder(ETreeItem* parent, const std::string& name) {
  auto folder = std::make_unique<ETreeItemFolder>(0);
  folder->SetItemName(name);
  return ptInsertItem(parent, std::move(folder), false, nullptr);
}

// Fills a deferred "Head" or "DrawDown" dataset from its file on first use.
void loadDeferred(functionrec& dataset, const std::string& path, double refTime) {
  FileHandle file = solutionReaderOpenFile(path, "rb");
  if (!file) return;
  // The values go to a binary file of the dataset's own, never over the solution file.
  dataset.SetFilePath(ioUniqueFileName());
  const bool head = dataset.dataCode == MF_ARRAY_HEAD;
  // Passing the dataset makes the reader fill it, where the sensitivity arrays pass null and have
  // datasets made for them.
  functionrec* filled = mfReadModflowScalarFile(file.get(), path, nullptr, refTime, -1, &dataset);
  // Observation statistics belong to the heads, so a drawdown dataset ends here.
  if (!filled || !head) return;
  const EDataSetNode* node = dataset.GetTreeItem();
  const auto* item = dynamic_cast<const ETreeItem*>(node);
  // The dataset's tree parent is the solution folder, whose record receives the statistics.
  if (solutionrec* solution = fnGetSolutionRecord(item ? ptGetParentItem(item) : nullptr))
    mfReadHeadObservationStats(path, dataset, *solution);
}

// Registers the dataset without reading values. Its path names the solution file until
// loadDeferred gives it a file of its own.
functionrec* newDeferredDataSet(ETreeItem* folder, const std::string& name, int kind, const std::string& path,
                                double refTime) {
  gridrec& grid = ge3DGrid();
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunction(grid.scalarData, folder ? pool.Make(false) : nullptr, folder);
  if (!dataset) return nullptr;
  const int cells = geNum3DGridCells();
  dataset->SetName(name);
  dataset->valueKind = VALUE_KIND_SCALAR;
  dataset->loadMode = LOAD_SOLUTION_BACKED;
  dataset->dataCode = kind;
  dataset->SetFilePath(path);
  dataset->SetNumValues(cells);
  dataset->SetNumActive(cells);
  if (refTime != DATASET_NONE) dataset->SetRefTime(refTime);
  // The path and time are captured by value because the loader runs long after the caller's file
  // set is gone.
  dataset->SetSolutionLoader([path, refTime](functionrec& self) { loadDeferred(self, path, refTime); });
  // The dataset made last becomes the active one.
  grid.scalarData.SetActive(dataset);
  return dataset;
}

}  // namespace

// Writes one of the slots that exist already, so entry must be below the size of the arrays. The
// path is kept even when the file is absent, since other names are derived from it.
void mfsolutionfiles::Set(std::size_t entry, const std::string& path, bool present) {
  fullPaths[entry] = path;
  fileNames[entry] = ouGetFileName(path);
  presence[entry] = present ? 1 : 0;
}

void mfsolutionfiles::AddGage(const std::string& path) {
  // The three arrays grow together, so that one index describes one file in each of them.
  presence.push_back(1);
  fullPaths.push_back(path);
  fileNames.push_back(ouGetFileName(path));
}

void mfReadSolution(const std::string& superFile) {
  std::string path = superFile;
  if (path.empty()) {
    std::string folder, name = mfGetSuperFileName();
    // Any answer but 1 ends the command with nothing read and the project not marked as changed.
    if (ouGetOpenFileName("", folder, name, "MODFLOW Super File (*.mfs)|*.mfs|All files (*.*)|*.*|", 0, "*.mfs",
                          false, false) != 1)
      return;
    setProjectModifiedFlags(PM_DATA, 1);
    path = folder + name;
  }
  std::string base = path;
  ioRemoveExtension(base);
  // A result super file beside the solution marks a stochastic run and takes the place of the
  // single file set guessed further down.
  if (solutionReaderCanOpen(base + ".mfr")) {
    bool offered = false;
    if (stochasticSolutionChooser()) {
      std::vector<std::string> realisations;
      std::vector<int> flags;
      double seed = 0.0;
      if (!mfReadResultFile(base + ".mfr", realisations, flags, seed)) {
        utMessage(MSG_ERROR, "Error Reading MODFLOW stochastic results.");
        return;
      }
      // An empty list is not offered, and the result super file is then read directly, as it is
      // when no chooser is installed.
      offered = !realisations.empty() && mfOfferStochasticSolutions(0, realisations, flags, base + ".mfr");
    }
    if (!offered) mfReadResultSuperFile(0, base + ".mfr", nullptr, nullptr);
    // The realisations chosen from the list are read as stored solutions, which leave the refresh to us.
    fnRefreshActiveFunction(false, kGridModule3D);
    // When the list was offered, what gets read is left to the chooser, so the follower is not
    // told from here.
    if (!offered) tellSolutionRead();
    return;
  }
  mfsolutionfiles files;
  files.Set(0, base + ".hed", holdsData(base + ".hed"));
  // The budget file may carry its unit number in its name: for "run.mfs" first "run.ccf" and then
  // "run40.ccf" is tried.
  if (holdsData(base + ".ccf"))
    files.Set(2, base + ".ccf", true);
  else if (holdsData(base + "40.ccf"))
    files.Set(2, base + "40.ccf", true);
  else
    files.Set(2, base, false);
  files.Set(1, base + ".drw", holdsData(base + ".drw"));
  files.Set(3, base + "._sar1", holdsData(base + "._sar1"));
  mfReadSolutionFiles(files, false, nullptr, nullptr);
  // The follower is told only if at least one of the four files held data.
  if (std::find(files.presence.begin(), files.presence.end(), 1) != files.presence.end()) tellSolutionRead();
}

void mfSetSolutionReadFollower(std::function<void()> follower) { solutionReadFollower() = std::move(follower); }

void mfReadRunSolution(const std::string& superFile) {
  // The solution is read first, so that the check runs with it already in the tree.
  mfReadSolution(superFile);
  fniCheckRunSolution({kGridModule3D}, superFile, kModelModflow);
}

void mfReadSolutionFiles(const mfsolutionfiles& files, bool fromStoredList, ETreeItem* parentItem,
                         const std::string* materialSetPath) {
  ETreeItem* parent = parentItem ? parentItem : ptGetModuleRoot(kGridModule3D);
  // The head path names the solution and is the base for the listing files too, so slot 0 must be
  // filled in even when there is no head file.
  ETreeItemSolution* folder = fnNewSolution(parent, kGridModule3D, files.fullPaths[0], kModelModflow);
  // A stored solution brings the material set it was run with; otherwise the one in use now is
  // recorded.
  if (folder && mfSimulation()) folder->materialPath = materialSetPath ? *materialSetPath : simulationMaterialPath();
  const double refTime = referenceTime(files);
  if (folder) {
    ptInsertTextFileItem(folder, withExtension(files.fullPaths[0], ".glo"));
    ptInsertTextFileItem(folder, withExtension(files.fullPaths[0], ".out"));
    if (files.fullPaths.size() > 4) {
      ETreeItem* gages = addFolder(folder, "Gage Files");
      for (std::size_t n = 4; n < files.fullPaths.size(); ++n) ptInsertTextFileItem(gages, withExtension(files.fullPaths[n], ".gag"));
    }
  }
  // Drawdown comes before heads on purpose of order: each new dataset becomes active, so heads end
  // up as the active one when both are present.
  if (files.presence[1] && folder) {
    // The file is opened only to report a problem now, as the values are not read until the
    // dataset is used.
    if (!solutionReaderOpenFile(files.fullPaths[1], "rb"))
      utMessage(MSG_ERROR, "Could not open the specified drawdown file. Check to see if the file exists");
    else
      newDeferredDataSet(folder, "DrawDown", MF_ARRAY_DRAWDOWN, files.fullPaths[1], refTime);
  }
  if (files.presence[0]) {
    FileHandle head = solutionReaderOpenFile(files.fullPaths[0], "rb");
    unsigned char first[4];
    if (!head) {
      // Four bytes must be readable before a dataset is made. This catches an empty or cut-off
      // file early, and the bytes themselves are not used.
      utMessage(MSG_ERROR, "Could not open the specified head file.  Check to see if the file exists.");
    } else if (std::fread(first, 1, 4, head.get()) != 4) {
      utMessage(MSG_ERROR, "Error reading " + files.fullPaths[0]);
    } else {
      newDeferredDataSet(folder, "Head", MF_ARRAY_HEAD, files.fullPaths[0], refTime);
      gdContour3DGrid();
    }
  }
  if (files.presence[2] && folder) mfAddCCFFile(refTime, files.fullPaths[2], folder);
  if (files.presence[3]) {
    FileHandle sensitivity = solutionReaderOpenFile(files.fullPaths[3], "rb");
    if (!sensitivity) {
      utMessage(MSG_ERROR, "Could not open the sensitivity array file.  Check to see if the file exists.");
    } else if (folder) {
      ETreeItem* arrays = addFolder(folder, "Sensitivity");
      // Sensitivity arrays are read at once, unlike heads and drawdown, because the folder has to
      // show the arrays the file holds.
      mfReadModflowScalarFile(sensitivity.get(), files.fullPaths[3], arrays, refTime, -1, nullptr);
      // A folder that received no array is taken out again.
      if (arrays && !ptGetFirstChildItem(arrays)) ptDeleteItem(arrays, false);
    }
  }
  ETreeItem* made = folder;
  // A solution that gained no item at all leaves no empty folder behind. The test must come after
  // all the files have been handled.
  if (made && !ptGetFirstChildItem(made)) ptDeleteItem(made, false);
  // The datasets are the 3D grid's, whatever module is current.
  if (!fromStoredList) fnRefreshActiveFunction(false, kGridModule3D);
}

void mfBuildSolutionFileSet(const std::string& folder, const std::string& solutionFileName, mfsolutionfiles& files) {
  std::string stem = solutionFileName;
  // The name is cut at its first dot, so "run.1.mfs" gives "run". A dot in first place is kept, as
  // cutting there would leave nothing.
  if (const std::size_t dot = stem.find('.'); dot != std::string::npos && dot != 0) stem.resize(dot);
  const std::string base = folder + stem;
  const std::unique_ptr<mfbcfrec>& bcf = mfBcfRecord();
  // Without a BCF record the unit is taken as 40, which gives the ending "40.ccf".
  const std::string unitText = std::to_string(bcf ? bcf->fileUnit : 40) + ".ccf";
  files = mfsolutionfiles();
  const std::string paths[4] = {base + ".hed", base + ".drw", base + ".ccf", base + "._sar1"};
  const std::string names[4] = {solutionFileName + ".hed", solutionFileName + ".drw", solutionFileName + unitText,
                                solutionFileName + "._sar1"};
  for (std::size_t n = 0; n < 4; ++n) {
    files.fullPaths[n] = paths[n];
    files.fileNames[n] = names[n];
  }
  // As for a guessed file set: a file the run created but never wrote to holds no solution.
  if (!holdsData(paths[0])) return;
  files.presence[0] = 1;
  files.presence[1] = holdsData(paths[1]);
  files.presence[3] = holdsData(paths[3]);
  if (holdsData(paths[2])) {
    files.presence[2] = 1;
  } else {
    // The second choice puts the unit number before the extension: "run.ccf" becomes "run40.ccf"
    // for unit 40. The stored path changes only if that file holds data.
    std::string other = paths[2];
    ioRemoveExtension(other);
    other += unitText;
    files.presence[2] = holdsData(other);
    if (files.presence[2]) files.fullPaths[2] = other;
  }
}

bool mfOfferStochasticSolutions(int model, const std::vector<std::string>& files,
                                const std::vector<int>& convergedFlags, const std::string& path) {
  if (!stochasticSolutionChooser()) return false;
  std::vector<int> flags = convergedFlags;
  // Flags that do not match the files one to one are dropped, so that no realisation is shown with
  // another's flag.
  if (flags.size() != files.size()) flags.clear();
  stochasticSolutionChooser()(model, files, flags, path);
  // True means that the chooser was called, not that a solution was read.
  return true;
}

void mfSetStochasticSolutionChooser(StochasticSolutionChooser chooser) {
  stochasticSolutionChooser() = std::move(chooser);
}

void mfSetHeadObservationStatistics(HeadObservationStatistics source) { observationStatistics() = source; }

void mfReadHeadObservationStats(const std::string& headPath, functionrec& heads, solutionrec& solution) {
  double statistics[10] = {};
  HeadObservationStatistics source = observationStatistics();
  // The values go to a local array first, so when the "._os" file or the source is missing, or the
  // source fails, the solution keeps the statistics it had.
  if (!solutionReaderCanOpen(withExtension(headPath, "._os")) || !source || !source(headPath, heads, statistics)) return;
  // The fields stand in groups of three for heads, flows and weighted values, each with the root
  // mean square first. For k = 1, statistics 3, 4 and 5 go to meanFlow, meanAbsFlow and rmsFlow.
  // The tenth value is copied straight across.
  double* fields[10] = {&solution.rmsHead,     &solution.meanHead,     &solution.meanAbsHead, &solution.rmsFlow,
                        &solution.meanFlow,    &solution.meanAbsFlow,  &solution.rmsWeighted, &solution.meanWeighted,
                        &solution.meanAbsWeighted, &solution.sswr};
  // Statistic 3k goes to field 3k+1, 3k+1 to 3k+2 and 3k+2 to 3k.
  for (int k = 0; k < 3; ++k) {
    *fields[3 * k + 1] = statistics[3 * k];
    *fields[3 * k + 2] = statistics[3 * k + 1];
    *fields[3 * k] = statistics[3 * k + 2];
  }
  *fields[9] = statistics[9];
}
