/*
 * Turns the result files beside a super file into datasets of the 3D mesh. fwReadSolutionCommand
 * finds the files and hands them to fwReadFWSolutionFiles, which makes the scalar datasets as
 * shells with a loader, but reads the velocity at once. The loaders fill the shells on demand:
 * loadScalarSolution from a file, fwCreateTotalHeadDataSet from the pressure head and the
 * elevations. One index runs through kExtensions, kKinds and the enum, so their order has to stay
 * the same.
 */
#include "models/femwater/FemwaterSolution.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/UniqueFileName.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetFileNames.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/DataSetRange.h"
#include "data/ObjectSizes.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"
#include "data/SolutionDataSetFile.h"
#include "data/tools/ElevationDataSetFile.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterSuperFile.h"
#include "wingui/dialogs/FileNames.h"

namespace {

constexpr int kMeshModule3D = 6;
constexpr const char* kExtensions[kFwSolutionFiles] = {".phd", ".mcn", ".vel", ".con", ".flx"};
constexpr int kKinds[kFwSolutionFiles] = {FW_KIND_PRESSURE_HEAD, FW_KIND_MOISTURE, FW_KIND_VELOCITY,
                                          FW_KIND_CONCENTRATION, FW_KIND_FLUX};
enum { PHD = 0, MCN = 1, VEL = 2, CON = 3, FLX = 4 };
// The scalar solutions in the order their datasets are made.
constexpr int kScalarOrder[] = {PHD, MCN, CON, FLX};

std::string withoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
}

bool opensForReading(const std::string& path) { return static_cast<bool>(openFile(path, "rb")); }

// Returns a reference into the record, so assigning through it changes the simulation's own file
// name. The default case serves FLX.
std::string& fileNameField(int index) {
  femwaterrec& r = fwRecord();
  switch (index) {
    case PHD: return r.pressureHeadFileName;
    case MCN: return r.moistureFileName;
    case VEL: return r.velocityFileName;
    case CON: return r.concentrationFileName;
    default: return r.fluxFileName;
  }
}

// The date of the last "reftime" card in use of the super file; none without one.
double superFileRefTime(const std::string& superFile) {
  FilePtr file = openFile(superFile, "rb");
  if (!file) return DATASET_NONE;
  double refTime = DATASET_NONE;
  std::string line;
  while (ioReadLine(line, file.get())) {
    if (fwReadSuperFileCard(line) != FW_CARD_REFTIME) continue;
    reftimerec card;
    // A card that cannot be read or is not in use is passed over, so the date of an earlier good
    // card survives it.
    if (!fnReadRefTime(line, card) || !card.used) continue;
    const EDate date = fnDateFromRefTime(card);
    if (date.valid) refTime = date.days;
  }
  return refTime;
}

// Describes the mesh as it is at the moment of the call: its dataset lists and its present counts.
// Parent and node maker stay unset, as filling an existing dataset does without them;
// readVelocity, which makes a new one, adds both.
DataSetImportTarget meshTarget() {
  meshrec& mesh = me3DMesh();
  DataSetImportTarget target;
  target.scalars = &mesh.nodes.scalarDataSets;
  target.vectors = &mesh.nodes.vectorDataSets;
  target.moduleKind = kMeshModule3D;
  fnGetObjectSizes(OBJECT_MESH3D, target.nd, target.nc);
  return target;
}

// Fills a scalar solution dataset from its file; one that no longer fits the mesh is refused.
void loadScalarSolution(functionrec& dataset, const std::string& path) {
  const DataSetImportTarget target = meshTarget();
  // The dataset keeps the counts of the time it was made, while the target has those of now. The
  // mesh may have changed in between, because the file is read only when the values are needed.
  if (target.nd != dataset.GetNumValues() || target.nc != dataset.GetNumActive()) {
    utMessage(MSG_ERROR,
              ouGetFileName(path) + " does not fit the 3D mesh, which has changed since the solution was read.");
    return;
  }
  fnFillFromSolutionFile(dataset, path, target);
}

ETreeItem* folderOf(const functionrec& dataset) {
  const auto* item = dynamic_cast<const ETreeItem*>(dataset.GetTreeItem());
  return item ? ptGetParentItem(item) : nullptr;
}

// The pressure head of the dataset's folder: the first dataset of kind 12 among its items.
functionrec* pressureHeadBeside(const functionrec& dataset) {
  for (ETreeItem* child = ptGetFirstChildItem(folderOf(dataset)); child; child = ptGetNextSiblingItem(child)) {
    const auto* item = dynamic_cast<const ETreeItemFunc*>(child);
    functionrec* found = item ? item->GetDataSet() : nullptr;
    if (found && found != &dataset && found->dataCode == FW_KIND_PRESSURE_HEAD) return found;
  }
  return nullptr;
}

// Makes a dataset without reading its file: the counts come from the mesh and the values later
// from the loader. The loader captures the path by value, so it does not depend on the caller's
// strings, which are gone by then.
functionrec* newSolutionDataset(ETreeItem* folder, const std::string& name, const std::string& path, int kind,
                                double refTime, int numValues, int numActive) {
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunction(me3DMesh().nodes.scalarDataSets, pool.Make(false), folder);
  if (!dataset) return nullptr;
  dataset->SetName(name);
  dataset->valueKind = VALUE_KIND_SCALAR;
  dataset->loadMode = LOAD_SOLUTION_BACKED;
  dataset->SetFilePath(path);
  dataset->dataCode = kind;
  dataset->SetRefTime(refTime);
  dataset->SetNumValues(numValues);
  dataset->SetNumActive(numActive);
  if (kind == FW_KIND_TOTAL_HEAD)
    dataset->SetSolutionLoader([](functionrec& self) {
      // The pressure head is looked up when the loader runs, not captured as a pointer, so one
      // deleted in the meantime leaves nothing dangling. If none is found, nothing is computed.
      if (functionrec* pressure = pressureHeadBeside(self)) fwCreateTotalHeadDataSet(pressure, &self);
    });
  else
    dataset->SetSolutionLoader([path](functionrec& self) { loadScalarSolution(self, path); });
  return dataset;
}

functionrec* lastOf(const functionlisttype& list) {
  functionrec* last = list.head();
  while (last && last->next) last = last->next.get();
  return last;
}

// The velocity file read whole into the folder; its dataset, or null after the reader's report.
functionrec* readVelocity(const std::string& path, ETreeItem* folder, double refTime) {
  meshrec& mesh = me3DMesh();
  const int before = mesh.nodes.vectorDataSets.count();
  EDataSetNodePool pool;
  DataSetImportTarget target = meshTarget();
  target.parent = folder;
  target.makeNode = pool.Maker();
  // The count is compared as well, because without a new entry lastOf would return an older vector
  // dataset, which would then be relabelled as this velocity.
  if (!fnReadSolutionDataSetFile(path, target) || mesh.nodes.vectorDataSets.count() == before) return nullptr;
  functionrec* velocity = lastOf(mesh.nodes.vectorDataSets);
  velocity->dataCode = FW_KIND_VELOCITY;
  // A velocity with a single time step gets no date from the super file.
  if (velocity->GetNumTimesteps() >= 2) velocity->SetRefTime(refTime);
  mesh.nodes.vectorDataSets.SetActive(velocity);
  return velocity;
}

void contourMesh() {
  EMesh3DDispOpts& display = mdGet3DMeshDispOpts();
  if (!display.contours.IsOn()) display.contours.SetOn(1);
  mdSet3DMeshDispAttsChanged(true);
}

}  // namespace

void fwFindSolutionFiles(const std::string& superFile, fwsolutionfiles& files) {
  files = fwsolutionfiles{};
  const std::string base = withoutExtension(superFile);
  // For run1.fws this tries run1.phd, run1.mcn, run1.vel, run1.con and run1.flx. A file that does
  // not open keeps found false and its path empty.
  for (int i = 0; i < kFwSolutionFiles; ++i) {
    const std::string path = base + kExtensions[i];
    if (!opensForReading(path)) continue;
    files.found[i] = true;
    files.paths[i] = path;
  }
}

void fwReadFWSolutionFiles(const fwsolutionfiles& files, ETreeItem* root) {
  if (!root) return;
  // The first file found, in the order of kExtensions, names the folder and gives the base name
  // for all that follows. An index that runs up to kFwSolutionFiles means that there is none.
  int first = 0;
  while (first < kFwSolutionFiles && !files.found[first]) ++first;
  if (first == kFwSolutionFiles) return;
  const std::string& chosen = files.paths[first];
  const std::string baseName = withoutExtension(ouGetFileName(chosen));
  ETreeItem* folder = fnAddSolution(root, kMeshModule3D, chosen, SOLUTION_FEMWATER);
  if (!folder) return;
  int numValues = 0, numActive = 0;
  fnGetObjectSizes(OBJECT_MESH3D, numValues, numActive);
  // The super file is derived from the solution file's name, so run1.phd takes its date from the
  // run1.fws beside it. If that file does not open, the date is DATASET_NONE.
  const double refTime = superFileRefTime(withoutExtension(chosen) + ".fws");
  meshrec& mesh = me3DMesh();

  for (int index : kScalarOrder) {
    if (!files.found[index]) continue;
    const std::string& path = files.paths[index];
    functionrec* dataset =
        newSolutionDataset(folder, daGetStoredDatasetName(path), path, kKinds[index], refTime, numValues, numActive);
    if (!dataset) continue;
    // The bare name is stored, as in fwWriteSuperFile, because the record keeps the model folder
    // apart.
    fileNameField(index) = baseName + kExtensions[index];
    if (index != PHD) continue;
    mesh.nodes.scalarDataSets.SetActive(dataset);
    // The path is empty because no file holds these values yet; fwCreateTotalHeadDataSet picks a
    // unique file name when it computes them.
    newSolutionDataset(folder, "total_head", "", FW_KIND_TOTAL_HEAD, refTime, numValues, numActive);
    contourMesh();
  }
  if (files.found[VEL] && readVelocity(files.paths[VEL], folder, refTime))
    fileNameField(VEL) = baseName + kExtensions[VEL];
  ptInsertTextFileItem(folder, withoutExtension(chosen) + ".out");
  // A folder that ended up without items is removed again, and the module is not switched.
  if (!ptGetFirstChildItem(folder)) {
    ptDeleteItem(folder, false);
    return;
  }
  tnSetCurrentModule(MODULE_3DMESH);
  fnRefreshActiveFunction(false, kMeshModule3D);
}

functionrec* fwCreateTotalHeadDataSet(functionrec* pressureHead, functionrec* target) {
  if (!pressureHead) return nullptr;
  meshrec& mesh = me3DMesh();
  std::vector<float> elevation, head, total;
  std::vector<unsigned char> ignored, active;
  functionrec* elevations = mesh.nodes.scalarDataSets.secondActive();
  // A failed read could leave values behind, so the vector is emptied and the size check below
  // reports the mismatch.
  if (!elevations || !elevations->GetScalarValues(0, elevation, ignored)) elevation.clear();
  const int nd = pressureHead->GetNumValues(), nc = pressureHead->GetNumActive();
  if (static_cast<int>(elevation.size()) != nd) {
    utMessage(MSG_WARNING, "The total head was not computed: the node elevations have " +
                               std::to_string(elevation.size()) + " values and the pressure head " +
                               std::to_string(nd) + ".");
    return nullptr;
  }
  // Done before the target is touched, so running out of memory leaves an existing target as it
  // was.
  try {
    total.resize(elevation.size());
  } catch (const std::bad_alloc&) {
    utOutOfMemory("fwReadFWSolutionFiles");
    return nullptr;
  }
  if (!target) {
    EDataSetNodePool pool;
    target = fnNewFunction(mesh.nodes.scalarDataSets, pool.Make(false), folderOf(*pressureHead));
    if (!target) return nullptr;
    target->valueKind = VALUE_KIND_SCALAR;
  }
  const int steps = pressureHead->GetNumTimesteps();
  fnResetFunctionFile(*target);
  // A target that still has a path here writes to that file; one without, such as the shell from
  // fwReadFWSolutionFiles, gets a new one.
  if (target->GetFilePath().empty()) target->SetFilePath(ioUniqueFileName());
  target->SetNumValues(nd);
  target->SetNumActive(nc);
  // The mode leaves LOAD_SOLUTION_BACKED because the values now lie in the target's own binary
  // file, where each step records its position.
  target->loadMode = LOAD_FILE_BACKED;
  target->SetName("total_head");
  target->SetRefTime(pressureHead->GetRefTime());
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH3D, target->GetFilePath(), 4);
  if (!file) {
    utMessage(MSG_WARNING, std::string("Error in fnInitializeBinaryFile called from ") + "fwCreateTotalHeadDataSet.");
    return nullptr;
  }
  if (fnWriteBinaryScalarHeader(nd, nc, 0, "total_head", target->GetRefTime(), target->guid, file.get(), mesh.guid) ==
      0)
    return nullptr;
  for (int step = 0; step < steps; ++step) {
    const bool read = pressureHead->GetScalarValues(step, head, active);
    // An empty active array stands for a step without activity flags and is accepted; any other
    // must have nc entries, the count written in the header. On failure the steps added so far are
    // deleted, so no partial series remains.
    if (!read || head.size() != total.size() || (!active.empty() && static_cast<int>(active.size()) != nc)) {
      target->DeleteTimesteps();
      return nullptr;
    }
    // Starting from the opposite extremes lets the first node set both: totals of 12.5, 9 and 14
    // end with 9 and 14. The lower start is -max() because min() of a float is the smallest
    // positive normal number, which would hide an all-negative maximum. Inactive nodes count too.
    float low = std::numeric_limits<float>::max(), high = -std::numeric_limits<float>::max();
    for (std::size_t j = 0; j < total.size(); ++j) {
      total[j] = elevation[j] + head[j];
      low = std::min(low, total[j]);
      high = std::max(high, total[j]);
    }
    const double time = pressureHead->GetTime(step);
    const std::int64_t position =
        fnWriteBinaryScalarTimestep(nd, nc, active.empty() ? nullptr : active.data(), total.data(), time, file.get());
    // Position 0 is taken as a failed write, and no step is added for it.
    timesteprec* record = position != 0 ? fnAddTimestep(target) : nullptr;
    if (!record) {
      target->DeleteTimesteps();
      return nullptr;
    }
    record->time = time;
    record->maximum = high;
    record->minimum = low;
    record->filePosition = position;
  }
  fnWriteBinaryDatasetEnd(file.get());
  fnSetRangeFromSteps(*target);
  fnSortTimesteps(target);
  return target;
}

void fwReadSolutionCommand() {
  std::string folder = fwGetModelFolder(), name = fwGetSuperFileName();
  if (ouGetOpenFileName("", folder, name, "FEMWATER Super File (*.fws)|*.fws|All files (*.*)|*.*|", 0, "*.fws", false,
                        false) != 1)
    return;
  setProjectModifiedFlags(PM_DATA, 1);
  fwsolutionfiles files;
  fwFindSolutionFiles(folder + name, files);
  fwReadFWSolutionFiles(files, ptGetModuleRoot(kMeshModule3D));
  fwSetDisplayAttsDirty(1);
}
