#include "models/modflow/simulation/ModflowModelInstall.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/materials/MaterialClients.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/DisplaySettingsExchange.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/ModflowArrays.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/BcCellRemoval.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowGridEdits.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/OutputTimes.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/times/SimulatorTimes.h"
#include "plots/factory/PlotTypeEntries.h"

namespace {

bool hasCellRecords() {
  const GridCellArray& cells = ge3DGrid().cells;
  return mfSimulation() && !cells.empty() && mfCellRecord(cells.front()) != nullptr;
}

bool getArray(int code, std::vector<double>& values) {
  if (!hasCellRecords()) return false;
  values.clear();
  for (const gridcellrec* cell : ge3DGrid().cells)
    values.push_back(mfCellRecord(cell) ? mfCellArrayValue(*mfCellRecord(cell), code) : 0.0);
  return true;
}

void setArray(int code, const std::vector<double>& values) {
  if (!hasCellRecords()) return;
  const GridCellArray& cells = ge3DGrid().cells;
  for (size_t c = 0; c < cells.size() && c < values.size(); ++c)
    if (mfCellRecord(cells[c])) mfSetCellArrayValue(*mfCellRecord(cells[c]), code, values[c]);
}

bool referenceDate(EDate& date) {
  if (!mfSimulation() || !mfReferenceTime().used) return false;
  date = fnDateFromRefTime(mfReferenceTime());
  return date.valid;
}

// The end of every time step, or of each period's last one when output comes only there; dates
// when the simulation has a reference time.
void outputTimes(std::vector<double>& times) {
  const EMfSimulation* s = mfSimulation().get();
  const EMfModelData* data = mfModelData().get();
  if (!s || !data) return;
  double start = 0.0, end = 0.0;
  // A steady run writes its output at the steps of its one period, as a transient one would.
  mfGetOutputTimes(times, start, end, false, true, false, s->outputAtLastStepOnly);
  const std::size_t steadySteps =
      s->outputAtLastStepOnly ? 1 : static_cast<std::size_t>(std::max(1, data->GetNumTimeSteps(0)));
  if (s->steadyState != 0 && times.size() > steadySteps) times.resize(steadySteps);
}

// A stress period's areal array (0 ET surface, 1 extinction depth, 2 ET rate, 4 recharge rate, 5
// recharge layer) under the cell's row and column, with its multiplier.
bool arealValueAt(const gridcellrec& cell, int areal, int stressPeriod, double& value) {
  std::vector<double> rowColumn;
  double multiplier = 1.0;
  const EMfModelData* data = mfModelData().get();
  if (!data || !data->GetArealPeriodArray(std::max(0, stressPeriod - 1), areal, &rowColumn, &multiplier)) return false;
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  const size_t at = static_cast<size_t>(cell.i() - 1) * static_cast<size_t>(nj) + static_cast<size_t>(cell.j() - 1);
  if (at >= rowColumn.size()) return false;
  value = rowColumn[at] * multiplier;
  return true;
}

// The ET arrays act on the top layer; recharge on the top layer (option 1), on the layer its layer
// array names (option 2) or on the uppermost active cell of the column (option 3).
bool arealPackageActsOn(int areal, const gridcellrec& cell, int stressPeriod) {
  if (areal != 4) return mfIsPackageOn(mfIunitSlots().evt1) && mfPackages().evapotranspiration && cell.k() == 1;
  const mfrchrec* recharge = mfPackages().recharge.get();
  if (!mfIsPackageOn(mfIunitSlots().rch1) || !recharge) return false;
  switch (recharge->option) {
    case 1:
      return cell.k() == 1;
    case 2: {
      double layer = 0.0;
      return arealValueAt(cell, 5, stressPeriod, layer) && static_cast<int>(layer) == cell.k();
    }
    case 3: {
      int ni = 0, nj = 0, nk = 0;
      ge3DGrid().GetDimensions(&ni, &nj, &nk);
      return geGetFirstActiveCellInColumn(cell.i(), cell.j(), nk) == &cell;
    }
    default: return false;
  }
}

// The value of a display source's MODFLOW array at a cell: the cell's record, or the recharge and
// ET arrays of the source's stress period under the cell's row and column where the package puts them.
bool arrayValue(int cellId, const datasourcerec& source, double& value) {
  const gridrec& g = ge3DGrid();
  const int kind = mfArrayKindOfDisplayCode(source.arrayCode);
  if (!mfSimulation() || kind == 0 || cellId < 1 || cellId > static_cast<int>(g.cells.size())) return false;
  const gridcellrec* cell = g.cells[static_cast<size_t>(cellId - 1)];
  if (const int areal = mfArealArrayOfKind(kind); areal >= 0)
    return arealPackageActsOn(areal, *cell, source.stressPeriod) &&
           arealValueAt(*cell, areal, source.stressPeriod, value);
  if (!mfCellRecord(cell)) return false;
  value = mfCellArrayValue(*mfCellRecord(cell), kind);
  return true;
}

// The dataset of the "Starting Heads" node of the MODFLOW items.
functionrec* startingHeadsDataSet() {
  ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  ETreeItem* modflow = root ? ptFindDescendantOfKind(root, TI_MODFLOW, false) : nullptr;
  ETreeItem* heads = modflow ? ptFindDescendantOfKindNamed(modflow, TI_ARRAY, mfGetArrayName(kArrayStartingHeads, true), false)
                             : nullptr;
  auto* node = dynamic_cast<ETreeItemFunc*>(heads);
  return node ? node->GetDataSet() : nullptr;
}

ModflowFlowPackage flowPackage() {
  const EMfSimulation* s = mfSimulation().get();
  if (s && s->UsesLPF()) return ModflowFlowPackage::Lpf;
  if (s && s->UsesHUF()) return ModflowFlowPackage::Huf;
  return ModflowFlowPackage::Bcf;
}

bool inactiveHeads(float& noFlow, float& dry) {
  const mfbasicrec* basic = mfPackages().basic.get();
  const mfbcfrec* bcf = mfBcfRecord().get();
  if (!basic || !bcf) return false;
  noFlow = basic->noFlowHead;
  dry = bcf->dryCellHead;
  return true;
}

}  // namespace

void mfInstallModflowModel() {
  mfSetInactiveHeadSource(inactiveHeads);
  mlSetMaterialSetSimFollower([](const ETreeItem& folder) {
    if (EMfSimulation* simulation = mfSimulation().get()) simulation->stoObjects[0].text = ptGetItemNamePath(&folder);
  });
  mlRegisterMaterialUser(ML_HUF_UNITS, [](int id) {
    const mfhufrec* huf = mfGetHUFData();
    return huf && std::any_of(huf->units.begin(), huf->units.end(),
                              [id](const mfhufunitrec& unit) { return unit.materialId == id; });
  });
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return mfSimulation() != nullptr; },
                                            [] { mfDeleteSimulationUnlessKept(false); }});
  fdiSetModflowFlowPackageQuery(flowPackage);
  fdiSetModflowStressPeriodCountQuery(mfGetNumStressPeriods);
  fdiSetGridModelArrayValues(GridModel::Modflow, arrayValue);
  ModflowArrayAccess access;
  access.exists = [] { return mfSimulation() != nullptr; };
  access.getIbound = [](std::vector<int>& ibound) {
    if (!hasCellRecords()) return false;
    mfGetIboundVector(ibound);
    return true;
  };
  access.getArray = getArray;
  access.setArray = setArray;
  access.startingHeadsDataSet = startingHeadsDataSet;
  mfSetArrayAccess(std::move(access));
  mfInstallGridEditObserver();
  fdiSetModflowCellRemoval([](const std::vector<int>& ids, int, int, bool) { mfRemoveCellsFromModel(ids); });
  fdiSetModflowGridEdit([](int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted) {
    if (EMfModelData* data = mfModelData().get())
      data->GridEditedBcs(position, oldRows, oldCols, oldLayers, axis, count, deleted);
    // The explorer shows the arrays between layers only while the grid has two or more layers.
    if (axis == kSplitK) ptBuildModflowItems();
  });
  smSetSimulatorTimeQueries(TimedSimulator::Modflow,
                            {[] { return mfSimulation() && mfSimulation()->steadyState == 0; }, outputTimes,
                             referenceDate, {}});
  static const bool registered = [] {
    // The plot wizard offers the flow budget plot once a simulation exists.
    plAddPlotSourceFinder([] {
      plPlotSources found;
      found.modflowSimulation = mfSimulation() != nullptr;
      return found;
    });
    // A display theme's 3D grid choice carries the MODFLOW display options and package sections.
    dpAddDisplaySettingsExchange(DisplayCategory::Grid3D, [](int mode) {
      mfLoadDisplayOptions(mode);
      mfExchangePackageDefaults(mode);
    });
    return true;
  }();
  (void)registered;
}
