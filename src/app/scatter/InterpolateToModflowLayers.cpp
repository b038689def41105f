/*
 * Interpolates datasets of a 2D scatter set to the columns of the 3D grid and writes them as
 * MODFLOW layer elevations or starting heads. The command picks the set from the tree or the
 * active one, a dialog installed from outside pairs datasets with layer arrays, and
 * sciInterpolateToModflowLayers carries the pairs out. That run first computes the values of every
 * pair and then writes them, so a failed interpolation changes nothing in the model. Columns fixes
 * the order of targets and values, which the writing step relies on.
 */
#include "app/scatter/InterpolateToModflowLayers.h"

#include <string>
#include <utility>

#include "app/scatter/InterpolationCommands.h"
#include "base/progress/Progress.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/DataSet.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/TrueLayers.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "geom/xsect/records/XSection.h"
#include "models/modflow/ModflowArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kInterpolateToModflowLayers = 37176;
constexpr int kModflowBottomElevation = 15, kModflowTopElevation = 18;

ModflowLayersDialog& layersDialog() {
  // Created on first use, so a dialog can be installed whatever the order in which other static
  // objects start up.
  static ModflowLayersDialog dialog;
  return dialog;
}

int cellId(int i, int j, int k) { return geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder); }

// One target per column of the 3D grid at its centre; a column is active when some layer's IBOUND
// there is non-zero (a missing entry counts as zero).
struct Columns {
  int ni = 0, nj = 0, nk = 0;
  std::vector<double> targets;
  std::vector<unsigned char> active;
  std::vector<int> ibound;

  // Columns are listed with i outermost and j innermost, so column = (i - 1) * nj + (j - 1). With
  // nj = 4, the cell i = 2, j = 3 is column 6, whose coordinates start at targets[18].
  Columns() {
    geGet3DGridDimensions(&ni, &nj, &nk);
    mfGetIboundList(ibound);
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) {
        Point3d centre;
        // The centre of the layer 1 cell stands for the whole column.
        geGet3DCellCentroid(&centre, cellId(i, j, 1));
        targets.insert(targets.end(), {centre.x, centre.y, centre.z});
        bool on = false;
        // The search ends at the first non-zero entry; a negative one also makes the column
        // active.
        for (int k = 1; k <= nk && !on; ++k) on = iboundAt(cellId(i, j, k)) != 0;
        active.push_back(on ? 1 : 0);
      }
  }
  int iboundAt(int id) const {
    return id >= 1 && id <= static_cast<int>(ibound.size()) ? ibound[static_cast<std::size_t>(id - 1)] : 0;
  }
  template <class Write>
  void forActive(Write write) const {
    // column is advanced for inactive columns too, since the interpolated values hold an entry for
    // each of them. The loops must keep the constructor's order.
    std::size_t column = 0;
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j, ++column)
        if (active[column]) write(i, j, column);
  }
};

// The cell's elevation record, or null for an id outside the grid; writePair tests the pointer
// before it writes.
mfcellrec* elevations(int id) {
  gridrec& grid = ge3DGrid();
  if (id < 1 || id > grid.NumCells()) return nullptr;
  const gridcellrec* cell = grid.cells[static_cast<std::size_t>(id - 1)];
  return mfCellRecord(cell);
}

// Writes one dataset's column values to the array paired with it. Elevations go straight into the
// cell records, whereas heads are changed in the caller's copy, which the caller must store
// afterwards.
void writePair(const Columns& columns, const layermaprec& array, const std::vector<float>& values, int applyToAllCells,
               std::vector<double>& heads) {
  columns.forActive([&](int i, int j, std::size_t column) {
    const double value = values[column];
    if (array.arrayKind != kStartingHeads) {
      const bool top = array.arrayKind == kTopElevation;
      // A top elevation belongs to layer 1 whatever layer the pair names; a bottom goes to the
      // pair's own layer.
      if (mfcellrec* cell = elevations(cellId(i, j, top ? 1 : array.layer))) (top ? cell->top : cell->bottom) = value;
      return;
    }
    // Layer 0 stands for all layers: with nk = 3 it covers 1 to 3, while layer 2 covers just
    // itself.
    const int first = array.layer == 0 ? 1 : array.layer, last = array.layer == 0 ? columns.nk : array.layer;
    for (int k = first; k <= last; ++k) {
      const int id = cellId(i, j, k);
      if (id < 1 || id > static_cast<int>(heads.size())) continue;
      // Unless all cells are asked for, cells with a zero or negative IBOUND keep their heads,
      // even in a column that counts as active.
      if (applyToAllCells == 1 || columns.iboundAt(id) > 0) heads[static_cast<std::size_t>(id - 1)] = value;
    }
  });
}

// Walks the list to the given place, counted from 0; null when the list is shorter.
functionrec* dataSetAt(scatterrec& set, int position) {
  functionrec* d = set.points.scalars.head();
  for (int p = 0; d && p < position; ++p) d = d->next.get();
  return d;
}

// New elevations and heads leave stale every drawing made from the grid's geometry or its arrays.
void markGridDependentsForRedraw() {
  mpModflowParticles().SetDisplayDirty(true);  // their starting points sit in the moved cells
  if (mtSimulationExists()) gdMt3dDisp.gdSetMt3dDisplayDirty(true);
  if (mfModelExists()) {
    gdModflowDisp.gdSetGridDisplayDirty(true);
    for (int arrayId : {kModflowStartingHeads, kModflowBottomElevation, kModflowTopElevation})
      ptInvalidateModflowArrays(arrayId);
  }
  if (fdiGridModelExists(GridModel::Utchem)) gdUtchemDisp.gdSetUtchemDisplayDirty(true);
  xsSetAllXSectionDisplayFlags();
  gd3DGridDisp.SetDirty(true);
  ge3DGrid().displayDirty = ~0u;
}

scatterrec* selectedTreeSet() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_SCAT2D);
  // Several selected sets would leave the source ambiguous, so anything but a single one gives
  // null.
  if (items.size() != 1) return nullptr;
  auto* node = dynamic_cast<ETreeItemScat*>(items.front());
  return node ? node->GetSet() : nullptr;
}

}  // namespace

void scSetModflowLayersDialog(ModflowLayersDialog dialog) { layersDialog() = std::move(dialog); }

bool sciInterpolateToModflowLayers(const std::vector<int>& positions, const std::vector<layermaprec>& arrays,
                                   int applyToAllCells, scatterrec* set) {
  EWaitCursor busy;
  busy.Begin();
  // positions[p] and arrays[p] form one pair, so the two lists must be equally long.
  if (positions.empty() || !set || positions.size() != arrays.size()) return false;
  const Columns columns;
  // A copy, so the set, dataset and time chosen for this run do not alter the module's options.
  EInterpOptions options = gInterpOptions2D();
  // One time step per dataset is wanted, the one at the dataset's current time, and values.front()
  // below takes it.
  options.allTimeSteps = false;
  options.SetScatterSetName(set->name);

  // Every pair first; a refusal or a stop leaves the layer geometry and the heads as they were.
  std::vector<std::vector<float>> values;
  for (int position : positions) {
    functionrec* dataSet = dataSetAt(*set, position);
    if (!dataSet) return false;
    options.SetDataSetName(dataSet->GetName());
    options.SetTime(dataSet->GetTime(dataSet->GetCurrentTimestep()));
    std::vector<double> targets = columns.targets;  // the driver transforms them in place
    sciInterpRequest request;
    request.targets = &targets;
    // The targets are the 3D grid's columns: its extents, not the project's 2D grid's, must bound
    // the natural-neighbour window, or the columns beyond the data fall outside it.
    request.targetKind = kGridModule3D;
    sciInterpResults results;
    bool abort = false;
    if (!sciInterpolateToPoints(request, options, results, abort) || abort || results.values.empty()) return false;
    // The step's values are moved out before the arrays are freed, so values owns them from here
    // on.
    values.push_back(std::move(results.values.front()));
    sciFreeInterpScalarArrays(results);
  }

  std::vector<double> heads;
  // The whole array is loaded first, so cells that no pair touches get their old heads back when
  // it is stored.
  mfGetArray(kModflowStartingHeads, heads);
  bool headsChanged = false;
  for (std::size_t p = 0; p < arrays.size(); ++p) {
    writePair(columns, arrays[p], values[p], applyToAllCells, heads);
    headsChanged = headsChanged || arrays[p].arrayKind == kStartingHeads;
  }
  if (headsChanged) mfSetArray(kModflowStartingHeads, heads);
  if (mfGetLayerGeometryFlag() == 0) {
    // This has to follow the writing loop, because the tops are taken from the bottoms just
    // stored. The grid nodes are positioned after that.
    tlSetTopsFromBottomsAbove(1, columns.nk, columns.ni, columns.nj, columns.nk);
    tlPositionGridNodes();
  }
  markGridDependentsForRedraw();
  FrameAllData(0, 0);
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
  return true;
}

// False when there is no set, grid or dialog, or when the dialog is cancelled; true tells that the
// dialog was accepted and the run started.
bool scInterpolateToModflowLayers(bool fromTree, scatterrec* set) {
  if (!fromTree) {
    scatterlisttype& list = scGet2DScatterList();
    // With no active set, the first in the list is made active and used.
    if (!list.active && list.head) scSetActiveScatterSet(list, list.head);
    set = list.active;
  }
  if (!set || !ge3DGrid().exists() || !layersDialog()) return false;
  std::vector<std::string> names;
  // The names are gathered in list order, so a position chosen in the dialog leads dataSetAt to
  // the same dataset.
  for (const functionrec* d = set->points.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  ModflowLayerPairs pairs(names, nk);
  std::vector<int> ibound;
  mfGetIboundList(ibound);
  for (int value : ibound)
    if (value < 0) {
      pairs.hasConstantHeadCells = true;
      break;
    }
  if (!layersDialog()(pairs)) return false;
  std::vector<int> positions;
  std::vector<layermaprec> arrays;
  pairs.CollectPairs(positions, arrays);
  // The positions are those of the datasets the dialog listed: the run takes them from the same set,
  // not from a set still marked with the set tool.
  sciInterpolateToModflowLayers(positions, arrays, pairs.applyToAllCells, set);
  return true;
}

void scInstallModflowLayersCommand() {
  // From a context menu the selected tree item supplies the set, and nothing happens unless
  // exactly one is selected; from elsewhere the active set is used.
  cmSetCommandHandler(kInterpolateToModflowLayers, [] {
    if (!ptRunningContextCommand()) {
      scInterpolateToModflowLayers(false, nullptr);
    } else if (scatterrec* set = selectedTreeSet()) {
      scInterpolateToModflowLayers(true, set);
    }
  });
  // The first function tells when the command is available, the second supplies its menu text.
  scSetInterpolationRule(
      kInterpolateToModflowLayers,
      [] { return mfModelExists() && ge3DGrid().exists() && scActiveSetHasDataSets(SCATTER_KIND_2D); },
      [] { return GetInterpolateToModflowText(true); });
}
