/*
 * Checks that the two grids match, asks for the choices, then makes the new dataset and writes it
 * step by step. The column layout hides whether cells or nodes are being reduced, so the step loop
 * is the same for both. A NewDataSet holds the unfinished dataset and its file, and a return
 * before keep() removes them. After keep() the dataset is made active and the 2D grid's active
 * cells and drawing are renewed.
 */
#include "geom/grid/GridDataSetTo2D.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridColumnStatistics.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

constexpr int kGrid2DRootSlot = 5;
GridDataSetConversionDialog conversionDialog = nullptr;

// The method's prefix serves as a printf format. The layer is passed in every case, and a format
// without a placeholder ignores it. A prefix longer than 31 characters is cut.
std::string proposedName(const functionrec& dataset, int method, int layer) {
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, fdiColumnMethodPrefix(method), layer);
  return prefix + dataset.GetName();
}

// Columns of cells, or of nodes on mesh-centred grids, both numbered with the 3D grid's i and j.
ColumnLayout columnLayout(const gridrec& g3, bool cellCentred) {
  ColumnLayout layout;
  geGet3DGridDimensions(&layout.ni, &layout.nj, &layout.nk);
  const int iAxis = g3.iAxis, jAxis = g3.jAxis, kAxis = g3.kAxis;
  if (cellCentred) {
    // Grid ids start at 1 and the layout's indices at 0, hence the - 1. The lambdas copy the axes
    // because they outlive this function.
    layout.numPositions = ge2DGrid().NumCells();
    layout.position = [=](int i, int j) { return geGet2DCellId(i, j, iAxis, jAxis) - 1; };
    layout.item = [=](int i, int j, int k) { return geGet3DCellId(i, j, k, iAxis, jAxis, kAxis) - 1; };
  } else {
    // There is one more node than cells in each direction: 10 x 10 x 1 cells have 11 x 11 x 2
    // nodes.
    ++layout.ni, ++layout.nj, ++layout.nk;
    layout.numPositions = ge2DGrid().NumNodes();
    layout.position = [=](int i, int j) { return geGet2DNodeId(i, j, iAxis, jAxis) - 1; };
    layout.item = [=](int i, int j, int k) { return geGet3DNodeIdInOrder(i, j, k, iAxis, jAxis) - 1; };
  }
  return layout;
}

// The new dataset and its file while it is being written; unless kept, both go again.
class NewDataSet {
 public:
  NewDataSet(functionlisttype& list, functionrec* dataset) : list_(list), dataset_(dataset) {}
  ~NewDataSet() {
    // The file is closed before the deletion, because Windows does not normally let a file be
    // removed while it is open.
    file_.reset();
    if (dataset_ && !kept_) fnDeleteFunction(list_, &dataset_);
  }
  functionrec* get() const { return dataset_; }
  FilePtr& file() { return file_; }
  void keep() { kept_ = true; }

 private:
  functionlisttype& list_;
  functionrec* dataset_;
  FilePtr file_;
  bool kept_ = false;
};

// Appends one record per converted step and returns false at the first failure, leaving the
// clean-up to the owner of made.
bool writeSteps(functionrec& source, NewDataSet& made, bool allSteps, int timeStep, int layer, int method) {
  gridrec& g3 = ge3DGrid();
  functionrec& target = *made.get();
  const bool cellCentred = g3.gridType == kCellCentred;
  const ColumnLayout layout = columnLayout(g3, cellCentred);
  const auto counts = [&](int item) {
    if (cellCentred) return g3.IsCellActive(item + 1);
    return (g3.nodes[static_cast<std::size_t>(item)]->flags & GRID_NODE_ACTIVE) != 0;
  };
  const int nd = target.GetNumValues(), nc = target.GetNumActive();
  // The extremes start reversed so that the first step's values replace both.
  double minimum = FLT_MAX, maximum = -FLT_MAX;
  const int first = allSteps ? 0 : timeStep, last = allSteps ? source.GetNumTimesteps() - 1 : timeStep;
  for (int t = first; t <= last; ++t) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    ColumnStep step;
    try {
      source.GetScalarValues(t, values, active);
      step = fdiComputeColumnStep(layout, values, counts, method, layer, allSteps ? 1 : layer);
    } catch (const std::bad_alloc&) {
      utOutOfMemory("fdiBuild2DGridDataSetFrom3DGridDataSet");
      return false;
    }
    minimum = std::min(minimum, step.minimum), maximum = std::max(maximum, step.maximum);
    timesteprec* record = fnAddTimestep(&target);
    if (!record) return false;
    record->time = source.GetTimestepTime(t, false);
    record->minimum = step.minimum, record->maximum = step.maximum;
    record->filePosition = fnWriteBinaryScalarTimestep(nd, nc, step.active.data(), step.values.data(),
                                                       record->time, made.file().get());
    if (record->filePosition == 0) return false;
    // The step just added is the last one, so this carries the source's current step over whenever
    // it is among those converted.
    if (t == source.GetCurrentTimestep()) target.SetCurrentTimestep(target.GetNumTimesteps() - 1);
  }
  target.minimum = minimum, target.maximum = maximum;
  return true;
}

}  // namespace

void fdiSetConvertGridDatasetDialog(GridDataSetConversionDialog dialog) { conversionDialog = dialog; }

bool fdiBuild2DGridDataSetFrom3DGridDataSet(functionrec* source, bool allSteps, int timeStep, int layer, int method) {
  if (!source) return false;
  std::string name = proposedName(*source, method, layer);
  bool cancelled = false;
  // The name is asked before anything is created, so cancelling here leaves nothing to undo.
  if (!utAskString("New 2D Dataset Name", "New 2D grid dataset name :", name, &cancelled) || cancelled) return false;
  gridrec& g2 = ge2DGrid();
  const bool cellCentred = ge3DGrid().gridType == kCellCentred;
  EDataSetNodePool pool;
  NewDataSet made(g2.scalarData,
                  fnNewFunction(g2.scalarData, pool.Make(false), ptGetOrCreateRootItem(kGrid2DRootSlot)));
  functionrec* target = made.get();
  if (!target) return false;
  target->SetName(name);
  target->valueKind = VALUE_KIND_SCALAR;
  target->SetNumValues(cellCentred ? g2.NumCells() : g2.NumNodes());
  // Activity is counted by cells even when the values are at nodes: a mesh-centred 10 x 10 grid
  // has 121 values and 100 flags.
  target->SetNumActive(g2.NumCells());
  target->SetRefTime(source->GetRefTime());
  made.file() = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(kGridModule2D),
                                       target->GetFilePath(), 4);
  if (!made.file()) {
    utMessage(MSG_ERROR, "Error in fnInitializeBinaryFile called from convert data set");
    return false;
  }
  if (fnWriteBinaryScalarHeader(target->GetNumValues(), target->GetNumActive(), 0, name, source->GetRefTime(),
                                target->guid, made.file().get(), g2.guid) == 0)
    return false;
  if (!writeSteps(*source, made, allSteps, timeStep, layer, method)) return false;
  // The returns for failure all lie above; from here on the destructor leaves the dataset alone.
  made.keep();
  g2.scalarData.SetActive(target);
  fnSortTimesteps(target);
  made.file().reset();
  // The active cells follow from the active dataset, so they are built after SetActive.
  g2.BuildActiveCells(nullptr);
  g2.displayDirty = ~0u;
  fnRefreshActiveFunction(false, kGridModule2D);
  return true;
}

bool fdiConvert3DGridDatasetTo2D() {
  gridrec& g2 = ge2DGrid();
  gridrec& g3 = ge3DGrid();
  int ni2 = 0, nj2 = 0, ni3 = 0, nj3 = 0, nk3 = 0;
  geGet2DGridDimensions(&ni2, &nj2);
  geGet3DGridDimensions(&ni3, &nj3, &nk3);
  // Rows and columns must agree; nk3 is not compared, as the layers are what gets reduced.
  if (ni2 != ni3 || nj2 != nj3) {
    utMessage(MSG_ERROR, "Number of rows and columns of 3d grid does not match 2d grid.");
    return false;
  }
  if (g2.gridType != g3.gridType) {
    utMessage(MSG_ERROR,
              std::string("Grids need to be the same type-either both mesh centered or both ") + " cell centered.");
    return false;
  }
  GridDataSetConversion choices;
  choices.dataset = g3.scalarData.GetActive(true);
  if (!conversionDialog || !conversionDialog(choices)) return false;
  // A step of -1 becomes the dataset's current step here. With no dataset it stays -1, and the
  // conversion returns before using it.
  const int step = choices.timeStep == -1 && choices.dataset ? choices.dataset->GetCurrentTimestep() : choices.timeStep;
  fdiBuild2DGridDataSetFrom3DGridDataSet(choices.dataset, choices.allSteps, step, choices.layer, choices.method);
  return true;
}
