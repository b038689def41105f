/*
 * Turns the files a transport run leaves on disk into a solution folder under the 3D grid module.
 * mtReadSolution settles on a super file, from its argument or a file dialog, and prefers a ".mtr"
 * beside it to a ".dss". A ".mtr" goes to MODFLOW's result reader, a ".dss" straight to
 * mtReadTransportSolution. The result reader is handed that same function by
 * mtInstallTransportSolutionReader, which therefore has to run before a ".mtr" with transport runs
 * is read.
 */
#include "models/mt3d/runs/TransportSolution.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/OpenFile.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSolutionDatasets.h"
#include "models/modflow/mf2kfiles/ResultFile.h"
#include "models/modflow/solution/ResultSuperFile.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/utchem/UtchemSolutionList.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// Two numberings meet here: MT3D has result code 2 and solution code 3, RT3D 3 and 4, SEAM3D 4 and
// 5. mfReadResultSuperFile is given the result code, mtReadTransportSolution and superFileRefTime
// the solution code; mixing them up would pick another model's extension.
struct Flavour {
  const char* filter;
  const char* extension;
  int resultCode;  // the result super file's model code; the solution's is one more
};

const Flavour& flavourOf(int flavour) {
  static const Flavour flavours[] = {
      {"MT3D Super File (*.mts)|*.mts|All Files (*.*)|*.*|", "*.mts", 2},
      {"RT3D Super File (*.rts)|*.rts|All Files (*.*)|*.*|", "*.rts", 3},
      {"SEAM3D Super File (*.viz)|*.viz|All Files (*.*)|*.*|", "*.viz", 4},
  };
  // A flavour outside 0 to 2 falls back to the MT3D row, so the index stays inside the table.
  return flavours[flavour >= 0 && flavour <= 2 ? flavour : 0];
}

bool exists(const std::string& path) {
  // With an error_code the query does not throw on failure; a path that cannot be examined counts
  // as not there.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// The reference time comes from the model's own super file, not from the dataset list: code 4 with
// base "run" opens "run.rts". When the file does not open, the result is DATASET_NONE.
double superFileRefTime(const std::string& base, int modelCode) {
  const char* extension = modelCode == 3 ? ".mts" : modelCode == 4 ? ".rts" : modelCode == 5 ? ".viz" : "";
  FilePtr file = openFile(base + extension, "rb");
  return file ? chReadSuperFileRefTime(file.get()) : DATASET_NONE;
}

// base + the last three digits of the dataset's number + ".mas", beside each dataset.
void addMassFiles(ETreeItem* solution, const std::string& base) {
  auto folder = std::make_unique<ETreeItemFolder>(0);
  folder->SetItemName("Mass files");
  ETreeItem* mass = ptInsertItem(solution, std::move(folder), false, nullptr);
  if (!mass) return;
  const std::vector<ETreeItemFunc*> datasets = fnGetSolutionFunctions(solution);
  for (std::size_t n = 0; n < datasets.size(); ++n) {
    // Two zeros in front are enough to cut three digits off the end: dataset 1 gives "001",
    // dataset 12 gives "0012" and so "012".
    const std::string digits = "00" + std::to_string(n + 1);
    const std::string path = base + digits.substr(digits.size() - 3) + ".mas";
    // The number follows the dataset's position, so a missing file leaves a gap and does not shift
    // the later files to the wrong dataset name.
    if (!exists(path)) continue;
    if (ETreeItem* item = ptInsertTextFileItem(mass, path))
      item->SetName(ouGetFileName(path) + " (" + datasets[n]->GetName() + ")");
  }
  // An empty folder has to go, because mtReadTransportSolution takes a child of the solution as
  // the sign that something was read and would keep an otherwise empty solution.
  if (!ptGetFirstChildItem(mass)) ptDeleteItem(mass, false);
}

ETreeItemFunc* firstDataset(const ETreeItem* solution) {
  const std::vector<ETreeItemFunc*> datasets = fnGetSolutionFunctions(solution);
  return datasets.empty() ? nullptr : datasets.front();
}

}  // namespace

ETreeItem* mtReadTransportSolution(const std::string& dssFile, ETreeItem* parent, int modelCode) {
  if (!parent) return nullptr;
  const std::string folder = ouGetFilePath(dssFile);
  std::string base = dssFile;
  ioRemoveExtension(base);
  const double refTime = modelCode == 9 ? DATASET_NONE : superFileRefTime(base, modelCode);
  ETreeItem* solution = fnNewSolution(parent, kGridModule3D, dssFile, modelCode);
  if (!solution || !fnGetSolutionRecord(solution)) return nullptr;
  // The names in the list are taken relative to the folder of the ".dss" file, so that folder is
  // put in front of each.
  if (FilePtr list = openFile(dssFile, "rb"))
    for (const std::string& name : chReadSolutionListNames(list.get()))
      geAddGridSolutionDataset(solution, folder + name, refTime, kMtTransportDataCode);
  if (exists(base + ".out")) ptInsertTextFileItem(solution, base + ".out");
  // Comes after the datasets are added, since the mass files are numbered by the datasets already
  // in the solution.
  if (modelCode != 9) addMassFiles(solution, base);
  if (!ptGetFirstChildItem(solution)) {
    ptDeleteItem(solution, false);
    return nullptr;
  }
  return solution;
}

void mtReadSolution(const std::string& name) {
  const Flavour& flavour = flavourOf(mtSimulation().flavour);
  std::string path = name;
  if (path.empty()) {
    std::string folder = mtGetSuperFileFolder(), file = ouGetFileName(mtGetSuperFileName());
    if (ouGetOpenFileName("", folder, file, flavour.filter, 0, flavour.extension, false, false) != 1) return;
    path = folder + file;
  }
  std::string base = path;
  ioRemoveExtension(base);
  // This branch returns on every path, so a ".dss" with the same base is not read in addition.
  if (exists(base + ".mtr")) {
    std::vector<std::string> runs;
    std::vector<int> flags;
    double seed = 0.0;
    if (!mfReadResultFile(base + ".mtr", runs, flags, seed)) {
      utMessage(MSG_ERROR, "Error Reading MT3D stochastic results.");
      return;
    }
    // The chooser of the realisations marks the project itself, and only when it reads some.
    if (runs.empty() || !mfOfferStochasticSolutions(flavour.resultCode, runs, flags, base + ".mtr")) {
      mfReadResultSuperFile(flavour.resultCode, base + ".mtr", nullptr, nullptr);
      setProjectModifiedFlags(PM_DATA, 1);
    }
    fnRefreshActiveFunction(false, kGridModule3D);
    return;
  }
  if (!exists(base + ".dss")) return;
  setProjectModifiedFlags(PM_DATA, 1);
  ETreeItem* solution = mtReadTransportSolution(base + ".dss", ptGetModuleRoot(kGridModule3D), flavour.resultCode + 1);
  // A failed read and a solution without datasets, for example with only a listing file, both give
  // null here, and nothing is activated.
  if (ETreeItemFunc* first = solution ? firstDataset(solution) : nullptr) {
    first->MakeActive();
    ptActivateItem(first);
  }
}

void mtInstallTransportSolutionReader() { mfSetTransportSolutionReader(mtReadTransportSolution); }
