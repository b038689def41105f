/*
 * Imports a WASH123D solution into the project tree and the meshes. wsReadSolution takes the file
 * names from the ".dss" list and the reference date from the ".wss" file, creates one folder per
 * mesh and passes them to wsiReadSolutionFiles. That function sends each file through the
 * installed dataset reader, finds what was appended to the mesh, tags it and derives a total head
 * from the pressure head. Folders that stay empty are removed afterwards. The reader must be
 * installed with wsSetDatasetFileReader first, or no dataset is loaded.
 */
#include "models/wash123d/WashSolution.h"

#include <filesystem>
#include <limits>

#include "base/Messages.h"
#include "base/io/CardBlockReader.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/wash123d/WashCardReading.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSuperFileReader.h"
#include "wingui/dialogs/FileNames.h"

namespace {

constexpr int kModule3D = 6, kModule2D = 3, kModule1D = 11;
constexpr int kKindTotalHead = 18, kKindPressureHead = 20, kKindResult = 21;

std::function<bool(const std::string&, ETreeItem*)>& datasetReader() {
  // A local static is built on first use, so the reader can be installed at any point of start-up.
  // It stays empty until then.
  static std::function<bool(const std::string&, ETreeItem*)> reader;
  return reader;
}

bool washSolutionContains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool isOtherDataset3D(const std::string& name) {
  return washSolutionContains(name, "_3.mc") || washSolutionContains(name, "_3.vel") || washSolutionContains(name, "_3_dissolved");
}

// "_3.phd" is kept out of isOtherDataset3D because that pressure head file is the one from which
// the total head is made.
bool is3D(const std::string& name) { return washSolutionContains(name, "_3.phd") || isOtherDataset3D(name); }

bool isOtherDataset2D(const std::string& name) {
  return washSolutionContains(name, "_2.vel") || washSolutionContains(name, "_2.con") || washSolutionContains(name, "_2.sed") || washSolutionContains(name, "_2.hgf");
}

// The result files the ".dss" lists, up to its end card; nullopt-like false when it does not open.
bool readSolutionList(const std::string& path, const std::string& folder, std::vector<std::string>& files) {
  WsFile file = wsiOpenForReading(path);
  if (!file) return false;
  const int mode = ioSetThrowMode(0);
  std::string line;
  while (ioReadLine(line, file.get())) {
    std::string card, name;
    ioReadToken(line, card);
    if (card == "END") break;
    // Folder and name are joined as they are, so the folder must end in a separator: "run/" and
    // "a_3.phd" give "run/a_3.phd". Other cards are skipped, and a list without END is read to the
    // end of the file.
    if (card == "DATA" && ioReadToken(line, name)) files.push_back(folder + name);
  }
  ioSetThrowMode(mode);
  return true;
}

// The REFTIME date when the super file says to use dates, else none.
double referenceDate(const std::string& superFile) {
  WsFile file = wsiOpenForReading(superFile);
  if (!file) return DATASET_NONE;
  const int mode = ioSetThrowMode(0);
  double date = DATASET_NONE;
  bool useDates = false;
  std::string line;
  while (ioReadLine(line, file.get())) {
    std::string token;
    ioReadToken(line, token);
    const int card = wsiSuperCardCode(token);
    if (card == WS_SUPER_END) break;
    if (card == WS_SUPER_REFTIME) ioReadDouble(line, date);
    if (card == WS_SUPER_USEDATE) ioReadBool(line, useDates);
  }
  ioSetThrowMode(mode);
  // Decided after the loop, because the two cards may come in either order.
  return useDates ? date : DATASET_NONE;
}

functionrec* lastOf(const functionlisttype& list) {
  functionrec* last = list.head();
  while (last && last->next) last = last->next.get();
  return last;
}

// The dataset the last read appended to the mesh (scalar or vector), or null.
functionrec* newDataset(meshrec& mesh, int scalarsBefore, int vectorsBefore) {
  // The counts must be taken before the read, as growth is the only sign that a dataset arrived.
  // Scalars are checked first.
  if (mesh.nodes.scalarDataSets.count() > scalarsBefore) return lastOf(mesh.nodes.scalarDataSets);
  if (mesh.nodes.vectorDataSets.count() > vectorsBefore) return lastOf(mesh.nodes.vectorDataSets);
  return nullptr;
}

void applyReferenceDate(functionrec* dataset, double refTime) {
  // A steady dataset has no use for a reference time and is left alone.
  if (fnIsTransient(dataset)) dataset->SetRefTime(refTime);
}

// "total_head" = pressure head + node elevation on every node of every step; null when the elevations
// or a step hold fewer values than the mesh has nodes.
functionrec* makeTotalHead(functionrec& pressure, ETreeItem* folder) {
  meshrec& mesh = me3DMesh();
  const int nodes = mesh.nodes.numNodes;
  // The mesh keeps its node elevations as the second active dataset of its list, whatever its name.
  functionrec* elevation = mesh.nodes.scalarDataSets.secondActive();
  std::vector<float> z;
  std::vector<unsigned char> active;
  if (!elevation || !elevation->GetScalarValues(0, z, active) || static_cast<int>(z.size()) < nodes || nodes <= 0)
    return nullptr;
  const int steps = pressure.GetNumTimesteps();
  std::vector<std::vector<float>> values;
  std::vector<float> minima, maxima;
  std::vector<double> times;
  for (int i = 0; i < steps; ++i) {
    std::vector<float> head;
    // Nothing joins the mesh's list until every step has passed this check, so a short step leaves
    // no partial total head behind.
    if (!pressure.GetScalarValues(i, head, active) || static_cast<int>(head.size()) < nodes) return nullptr;
    std::vector<float> total(static_cast<std::size_t>(nodes));
    // The limits start reversed so that the first node sets both of them.
    float low = std::numeric_limits<float>::max(), high = -std::numeric_limits<float>::max();
    for (int j = 0; j < nodes; ++j) {
      // For example, a pressure head of 2.5 at elevation 10 gives a total head of 12.5.
      total[j] = head[j] + z[j];
      low = std::min(low, total[j]);
      high = std::max(high, total[j]);
    }
    values.push_back(std::move(total));
    minima.push_back(low);
    maxima.push_back(high);
    times.push_back(pressure.GetTime(i));
  }
  EDataSetNodePool pool;
  return fnNewFunctionToScalarListFromVectors(&mesh.nodes.scalarDataSets, kModule3D, "total_head",
                                              pressure.GetRefTime(), std::move(values), std::move(minima),
                                              std::move(maxima), std::move(times), {}, folder, pool.Make(false));
}

void deleteIfEmpty(ETreeItem*& folder) {
  // The pointer is taken by reference and set to null, so the caller cannot use the deleted folder
  // and a second call does nothing.
  if (folder && !ptGetFirstChildItem(folder)) {
    ptDeleteItem(folder, false);
    folder = nullptr;
  }
}

// The mesh's active dataset (its node the folder's active child), shown on the mesh.
void activate(ETreeItem* folder, functionrec* dataset, meshrec& mesh, int module) {
  // Either pointer may be null, when the folder was empty and removed or when no file supplied the
  // dataset; the active dataset then stays as it was.
  if (!folder || !dataset) return;
  mesh.nodes.scalarDataSets.SetActive(dataset);
  fnRefreshActiveFunction(false, module);
}

}  // namespace

void wsSetDatasetFileReader(std::function<bool(const std::string& path, ETreeItem* folder)> reader) {
  datasetReader() = std::move(reader);
}

bool wsiReadSolutionFiles(const std::vector<std::string>& files, EWsSolutionFolders& folders, double refTime) {
  functionrec* totalHead = nullptr;
  functionrec* waterDepth = nullptr;
  bool result = true;
  for (const std::string& path : files) {
    const std::string name = ouGetFileName(path);
    // The 3D names are tested first, then "_1."; whatever matches neither counts as 2D. So
    // "run_3.phd" is 3, "run_1.dat" is 1 and "run_2.wd" is 2.
    const int dimension = is3D(name) ? 3 : washSolutionContains(name, "_1.") ? 1 : 2;
    ETreeItem* folder = dimension == 3 ? folders.mesh3D : dimension == 1 ? folders.mesh1D : folders.mesh2D;
    if (washSolutionContains(name, ".out")) {
      std::string text = path;
      ioRemoveExtension(text);
      text += ".out";
      std::error_code ignored;
      // The error_code overload returns false for a missing file instead of throwing, so a listed
      // but absent text file is passed over.
      if (folder && std::filesystem::is_regular_file(text, ignored)) {
        auto item = std::make_unique<ETreeItemTxtFile>(text);
        item->SetItemName(ouGetFileName(text));
        ptInsertItem(folder, std::move(item), false, nullptr);
      }
      continue;
    }
    meshrec& mesh = dimension == 3 ? me3DMesh() : me2DMesh();
    const int scalars = mesh.nodes.scalarDataSets.count(), vectors = mesh.nodes.vectorDataSets.count();
    // A file the reader refuses is skipped and does not fail the import.
    if (!datasetReader() || !datasetReader()(path, folder)) continue;
    // For 1D files the variable mesh refers to the 2D mesh, so the loop has to move on before
    // newDataset looks there.
    if (dimension == 1) continue;
    functionrec* dataset = newDataset(mesh, scalars, vectors);
    if (!dataset) continue;
    applyReferenceDate(dataset, refTime);
    if (dimension == 3) {
      if (isOtherDataset3D(name)) {
        dataset->dataCode = kKindResult;
        continue;
      }
      dataset->dataCode = kKindPressureHead;
      totalHead = makeTotalHead(*dataset, folder);
      // Without a total head the import stops here: later files are not read and nothing is
      // activated, but datasets already read stay in the mesh.
      if (!totalHead) {
        result = false;
        break;
      }
      totalHead->dataCode = kKindTotalHead;
    } else if (washSolutionContains(name, "_2.wd")) {
      dataset->dataCode = kKindResult;
      // With several water depth files, the last one becomes the active dataset.
      waterDepth = dataset;
    } else if (isOtherDataset2D(name)) {
      dataset->dataCode = kKindResult;
    }
  }
  if (!result) return false;
  // Empty folders go before the activation, so that activate sees a null folder and leaves the
  // mesh alone.
  deleteIfEmpty(folders.mesh3D);
  activate(folders.mesh3D, totalHead, me3DMesh(), kModule3D);
  deleteIfEmpty(folders.mesh2D);
  activate(folders.mesh2D, waterDepth, me2DMesh(), kModule2D);
  return true;
}

bool wsReadSolution(EWsSimulation&, const std::string& superFile) {
  EWaitCursor busy;
  busy.Begin();
  std::string base = superFile;
  ioRemoveExtension(base);
  std::vector<std::string> files;
  // The list is read before any folder is made, so a missing ".dss" leaves the tree unchanged.
  if (!readSolutionList(base + ".dss", ouGetFilePath(superFile), files)) {
    utMessage(MSG_WARNING,
              "WASH123D solution super file (*.dss) cannot be located. Solution will not be imported.");
    return false;
  }
  EWsSolutionFolders folders;
  // The folders have to exist before the files are read, because the reader receives the folder as
  // the parent for its datasets.
  folders.mesh3D = fnNewSolution(nullptr, kModule3D, superFile, SOLUTION_WASH123D);
  folders.mesh2D = fnNewSolution(nullptr, kModule2D, superFile, SOLUTION_WASH123D);
  folders.mesh1D = fnNewSolution(nullptr, kModule1D, superFile, SOLUTION_WASH123D);
  wsiReadSolutionFiles(files, folders, referenceDate(base + ".wss"));
  // wsiReadSolutionFiles leaves early on failure without tidying and does not remove the 1D
  // folder, so all three are checked here. Those it already removed are null and pass through.
  deleteIfEmpty(folders.mesh3D);
  deleteIfEmpty(folders.mesh2D);
  deleteIfEmpty(folders.mesh1D);
  tnSetCurrentModule(MODULE_3DMESH);
  fnRefreshActiveFunction(false, kModule3D);
  return true;
}

bool wsReadSolutionCommand() {
  if (!wsSimulation) return false;
  // The dialog starts at the simulation's own super file and returns the choice in the same two
  // strings, which are joined below.
  std::string folder = ouGetFilePath(wsSimulation->name), name = ouGetFileName(wsGetSuperFileName());
  if (ouGetOpenFileName("", folder, name, "WASH123D Super File (*.wss)|*.wss|All Files (*.*)|*.*|", 0, "*.wss",
                        false, false) != 1)
    return false;
  // Reached only after a file was chosen, so cancelling leaves the project unmarked.
  setProjectModifiedFlags(PM_DATA, 1);
  return wsReadSolution(*wsSimulation, folder + name);
}

bool wsReadSolutionFile(const std::string& path) { return wsSimulation && wsReadSolution(*wsSimulation, path); }

bool wsWriteSolutionCards(std::FILE* file) {
  ETreeItem* root = ptGetModuleRoot(kModule3D);
  // Having nothing to write counts as success.
  if (!root || !file) return true;
  std::vector<ETreeItemSolution*> solutions;
  ptGetSolutionItems(root, fnGetModelName(SOLUTION_WASH123D), solutions);
  for (const ETreeItemSolution* folder : solutions) {
    std::string path = folder->GetSolution() ? folder->GetSolution()->filePath : std::string();
    // The folder keeps the super file's path, while the card names the list beside it:
    // "dir/run.wss" is written as "dir/run.dss".
    ioRemoveExtension(path);
    std::fprintf(file, "WSOL \"%s\"\n", (path + ".dss").c_str());
  }
  return true;
}
