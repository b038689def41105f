#include "models/modflow/checks/LayerRepair.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/project/ProjectState.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/TrueLayers.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationDataHelpers.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kTolerance = 1.1920928955078125e-07;  // 2^-23

mfLayerRepairSettings settings;
// Until a check finds one, no layer elevation error is known.
unsigned char noLayerErrors = 1;

// The grid's cells with their MODFLOW records, by (i, j, k) from 1. The layer routines read and
// change only the cells' own records; the whole-grid repairs also take the IBOUND values in one list,
// to give them back in one go.
struct CellGrid {
  int ni = 0, nj = 0, nk = 0;

  CellGrid() { geGet3DGridDimensions(&ni, &nj, &nk); }
  bool usable() const { return mfSimulation() && ni > 0 && nj > 0 && nk > 0; }
  static mfcellrec* block(int i, int j, int k) {
    gridcellrec* cell = geGet3DCell(i, j, k);
    return mfCellRecord(cell);
  }
  // The cell's record when the cell is active.
  static mfcellrec* active(int i, int j, int k) {
    mfcellrec* cell = block(i, j, k);
    return cell && cell->ibound != 0 ? cell : nullptr;
  }
};

// The IBOUND entry of the cell in a list of every cell's values.
int32_t* iboundOf(std::vector<int32_t>& ibound, int i, int j, int k) {
  const gridcellrec* cell = geGet3DCell(i, j, k);
  if (!cell || cell->id() < 1 || static_cast<std::size_t>(cell->id()) > ibound.size()) return nullptr;
  return &ibound[cell->id() - 1];
}

bool isThin(double thickness, double minimum) {
  return minimum - thickness > std::fabs(thickness + minimum) * kTolerance;
}

// b lies above a by more than the tolerance.
bool isAbove(double a, double b) { return b - a > std::fabs(a + b) * kTolerance; }

}  // namespace

mfLayerRepairSettings& mfLayerRepair() { return settings; }
void mfResetLayerRepair() { settings = {}; }
double mfGetMinLayerThickness() { return settings.minimumThickness; }

void mcSetNoLayerErrors(unsigned char value) { noLayerErrors = value; }
unsigned char mcNoLayerErrors() { return noLayerErrors; }

int mfCountThinCells(int k, double minimum) {
  CellGrid g;
  if (!g.usable() || minimum <= 0.0 || k < 1 || k > g.nk) return 0;
  // Rows outer, columns inner: the order of the cells in memory (the count does not depend on it).
  int count = 0;
  for (int i = 1; i <= g.ni; ++i)
    for (int j = 1; j <= g.nj; ++j) {
      const mfcellrec* cell = CellGrid::active(i, j, k);
      if (!cell) continue;
      const mfcellrec* above = k > 1 ? CellGrid::block(i, j, k - 1) : nullptr;
      const double top = k > 1 && above ? above->bottom : cell->top;
      count += isThin(top - cell->bottom, minimum);
    }
  return count;
}

void mfFixThinCellsInLayer(int k, double minimum, int method) {
  CellGrid g;
  if (!g.usable() || minimum <= 0.0 || k < 1 || k > g.nk || method < kRepairAverage || method > kRepairPreserveBottom)
    return;
  bool changed = false;
  for (int j = 1; j <= g.nj; ++j)
    for (int i = 1; i <= g.ni; ++i) {
      mfcellrec* cell = CellGrid::active(i, j, k);
      if (!cell || !isThin(cell->top - cell->bottom, minimum)) continue;
      if (method == kRepairAverage) {
        const double centre = (cell->top + cell->bottom) * 0.5;
        cell->top = centre + minimum * 0.5;
        cell->bottom = centre - minimum * 0.5;
      } else if (method == kRepairPreserveTop) {
        cell->bottom = cell->top - minimum;
      } else {
        cell->top = cell->bottom + minimum;
      }
      if (mfcellrec* above = k > 1 ? CellGrid::block(i, j, k - 1) : nullptr; above && method != kRepairPreserveTop)
        above->bottom = cell->top;
      if (mfcellrec* below = k < g.nk ? CellGrid::block(i, j, k + 1) : nullptr; below && method != kRepairPreserveBottom)
        below->top = cell->bottom;
      changed = true;
    }
  if (!changed) return;
  // The grid's faces follow the moved tops and bottoms, and are shown, as after a truncation.
  tlPositionGridNodes();
  mfRefreshAfterLayerRepair();
  setProjectModifiedFlags(PM_MODFLOW, 1);
}

void mfTruncateToBedrock(double minimum) {
  CellGrid g;
  std::vector<int32_t> ibounds;
  mfGetIboundVector(ibounds);
  if (!g.usable() || minimum <= 0.0) return;
  for (int i = 1; i <= g.ni; ++i)
    for (int j = 1; j <= g.nj; ++j) {
      const mfcellrec* lowest = CellGrid::block(i, j, g.nk);
      if (!lowest) continue;
      const double bedrock = lowest->bottom;
      for (int k = 1; k <= g.nk; ++k) {
        mfcellrec* cell = CellGrid::block(i, j, k);
        int32_t* ibound = iboundOf(ibounds, i, j, k);
        if (!cell || !ibound) continue;
        if (isAbove(cell->top - minimum, bedrock)) {
          *ibound = 0;
          continue;
        }
        if (!isAbove(cell->bottom, bedrock)) continue;
        cell->bottom = bedrock;
        if (mfcellrec* below = k < g.nk ? CellGrid::block(i, j, k + 1) : nullptr) below->top = bedrock;
      }
    }
  mfApplyIboundVector(ibounds);
  tlSetTopsFromBottomsAbove(1, g.nk, g.ni, g.nj, g.nk);
  tlPositionGridNodes();
  mfRefreshAfterLayerRepair();
  setProjectModifiedFlags(PM_MODFLOW, 1);
}

void mfInactivateThinCells() {
  if (!settings.inactivateThinCells) return;
  CellGrid g;
  const double m = settings.minimumThickness;
  std::vector<int32_t> ibounds;
  mfGetIboundVector(ibounds);
  if (!g.usable() || m <= 0.0) return;
  bool changed = false;
  for (int i = 1; i <= g.ni; ++i)
    for (int j = 1; j <= g.nj; ++j)
      for (int k = 1; k <= g.nk; ++k) {
        // A cell exactly as thick as the minimum stays: every repair leaves its cells just that thick.
        const mfcellrec* cell = CellGrid::active(i, j, k);
        int32_t* ibound = iboundOf(ibounds, i, j, k);
        if (!cell || !ibound) continue;
        if (!isThin(cell->top - cell->bottom, m)) break;
        *ibound = 0;
        changed = true;
      }
  if (!changed) return;
  mfApplyIboundVector(ibounds);
  // The cells made inactive are part of the model a save must keep.
  setProjectModifiedFlags(PM_MODFLOW, 1);
}

void mfRefreshAfterLayerRepair() {
  ge3DGrid().boundaryListsCurrent = 0;
  gd3DGridDisp.SetDirty(true);
  gdModflowDisp.gdSetGridDisplayDirty(true);
  drRequestRedraw(0);
}

void mfInstallLayerRepair() { fdiSetModflowMinimumThicknessQuery(mfGetMinLayerThickness); }
