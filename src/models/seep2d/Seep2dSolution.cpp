/*
 * Finds the files of a solution by their extensions and loads them into a solution folder of the
 * project tree. spReadSolution asks for a super file, spReadSolutionFiles tests what lies beside
 * it, and spLoadSolutionFiles reads the geometry first and then the datasets, which belong to the
 * mesh then in place. The parsing goes through callbacks that spSetSolutionReaders must have
 * installed; without them a file counts as not read.
 */
#include "models/seep2d/Seep2dSolution.h"

#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/DataSet.h"
#include "data/OpenFile.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSolutionKinds.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSeep2dSolutionMesh2DModule = 3;
// Indexed by SEEP_SOLUTION_SSL, SEEP_SOLUTION_SOL and SEEP_SOLUTION_GEO, so the order has to match
// that enum.
const char* const kExtensions[3] = {".ssl", ".sol", ".geo"};

Seep2dSolutionReaders& readers() {
  static Seep2dSolutionReaders installed;
  return installed;
}

// The stream is closed again at once, as the temporary that owns it ends with the expression.
bool opens(const std::string& path, const char* mode) { return openFile(path, mode) != nullptr; }

std::string withoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
}

// The deformed mesh in place of the 2D mesh; false when it could not be read (the mesh then stays).
bool readGeometry(const std::string& path, const std::string& name) {
  if (spMeshExists()) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one 2D mesh can be displayed; delete existing mesh?", &ok);
    // A refusal is not a failure: the caller goes on to read the datasets for the mesh that stays.
    if (!ok) return true;
  }
  FilePtr file = openFile(path, "rb");
  const bool read = file && readers().read2DMesh && readers().read2DMesh(file.get(), path);
  if (read) {
    FrameAllData(0, 0);
    spFiles().geometry = name + ".geo";
  }
  setProjectModifiedFlags(PM_SEEP2D, 1);
  return read;
}

// A dataset file into the folder, with the displays a solution switches on.
void readDatasets(const std::string& path, ETreeItem* folder, const std::string& name, bool flowRateSymbols) {
  // When nothing was read, the display options and the dataset name stay as they were.
  if (!readers().readDatasetFile || !readers().readDatasetFile(path, folder)) return;
  mdGet2DMeshDispOpts().contours.SetOn(1);
  seep2ddispoptsrec& display = spDisplayOptions();
  if (flowRateSymbols) display.flowRateSymbols.SetOn(1);
  display.flowLines.SetOn(1);
  spFiles().dataset = name + ".ssl";
  setProjectModifiedFlags(PM_DATA, 1);
}

}  // namespace

void spSetSolutionReaders(Seep2dSolutionReaders given) { readers() = std::move(given); }

void spLoadSolutionFiles(const seep2dsolutionflags& flags, const seep2dsolutionpaths& paths, const std::string& name) {
  bool geometryFailed = false;
  if (flags[SEEP_SOLUTION_GEO]) geometryFailed = !readGeometry(paths[SEEP_SOLUTION_GEO], name);
  const std::string base = withoutExtension(paths[SEEP_SOLUTION_SSL]);
  ETreeItem* folder = fnNewSolution(nullptr, kSeep2dSolutionMesh2DModule, base + ".sps", SOLUTION_SEEP2D);
  if (!folder) return;
  // Datasets are skipped after a failed geometry, because their values belong to the deformed mesh
  // that is not there.
  if (!geometryFailed) {
    if (flags[SEEP_SOLUTION_SSL]) readDatasets(paths[SEEP_SOLUTION_SSL], folder, name, true);
    if (flags[SEEP_SOLUTION_SOL]) readDatasets(paths[SEEP_SOLUTION_SOL], folder, name, false);
  }
  std::vector<functionrec*> datasets;
  fnGetSolutionFunctions(folder, datasets);
  // The kind is set by exact name for the whole folder, so datasets from outside the SEEP2D
  // sections get theirs too: "total head" gets 3.
  for (functionrec* dataset : datasets) dataset->dataCode = spSolutionKindOfName(dataset->GetName());
  const std::string output = base + ".out";
  if (opens(output, "r")) {
    auto item = std::make_unique<ETreeItemTxtFile>(output);
    item->SetItemName(ouGetFileName(output));
    ptInsertItem(folder, std::move(item), false, nullptr);
  }
  // A folder that received neither a dataset nor the text output is removed, so the pointer must
  // not be used after this.
  if (!ptGetFirstChildItem(folder)) ptDeleteItem(folder, false);
  spDisplayOptions().flowLines.SetDirty(1);
  fnRefreshActiveFunction(false, kSeep2dSolutionMesh2DModule);
  // Set after the geometry, since replacing the mesh can run spiResetSimulation, which clears the
  // flag.
  spSetSimulationExists(true);
  if (geometryFailed) drRequestRedraw(0);
}

void spGetSolutionFileList(const std::string& path, const std::string& name, seep2dsolutionpaths& paths,
                           seep2dsolutionflags& flags) {
  for (int i = 0; i < 3; ++i) paths[i] = path + name + kExtensions[i];
  flags[SEEP_SOLUTION_SSL] = opens(paths[SEEP_SOLUTION_SSL], "rb");
  // The ".sol" file is not tested here; if it is missing too, the reader reports it as not read
  // and readDatasets changes nothing.
  flags[SEEP_SOLUTION_SOL] = !flags[SEEP_SOLUTION_SSL];
  // A project without a deformed mesh keeps its own: the mesh question is asked only for a file there.
  flags[SEEP_SOLUTION_GEO] = opens(paths[SEEP_SOLUTION_GEO], "rb");
}

void spReadSolutionFiles(const std::string& superFile) {
  const std::string base = withoutExtension(superFile);
  seep2dsolutionpaths paths;
  seep2dsolutionflags flags;
  bool found = false;
  for (int i = 0; i < 3; ++i) {
    // Here the flags are independent, so a ".ssl" and a ".sol" side by side are both read, while
    // spGetSolutionFileList picks one of them.
    paths[i] = base + kExtensions[i];
    flags[i] = opens(paths[i], "r");
    found = found || flags[i];
  }
  if (!found) {
    utMessage(MSG_WARNING, "No SEEP2D solution was found beside " + superFile + ".");
    return;
  }
  setProjectModifiedFlags(PM_DATA, 1);
  spLoadSolutionFiles(flags, paths, withoutExtension(ouGetFileName(superFile)));
}

bool spReadSolution() {
  const std::string current = spGetSuperFilePath();
  std::string folder = ouGetFilePath(current), name = ouGetFileName(current);
  if (ouGetOpenFileName("", folder, name, "Seep2d Super File (*.sps)|*.sps|All files (*.*)|*.*|", 0, "*.sps", false,
                        false) != 1)
    return false;
  spReadSolutionFiles(folder + name);
  return true;
}
