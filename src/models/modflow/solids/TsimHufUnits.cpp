/*
 * Turns TSIM's realizations into HUF units and sets through two callbacks that share one
 * file-level run record. For each realization the storing callback rebuilds the units column by
 * column and has a set made from them under a single simulation item. The finishing callback then
 * activates that item's first child, or deletes the item and puts the earlier HUF data back.
 * Realization 1 has to come first, because it opens the run, and the finish last, because it
 * empties the record.
 */
#include "models/modflow/solids/TsimHufUnits.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/borehole/tprogs/TsimResults.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solids/HufColumnUnits.h"
#include "models/modflow/tree/HufRealizationSets.h"
#include "models/modflow/tree/HufSets.h"

namespace {

// What a run changed, to be put back when it stops.
struct TsimHufRun {
  std::optional<mfhufrec> saved;
  ETreeItem* simulation = nullptr;
};
TsimHufRun hufRun;

// The limits start inverted so that the first active cell replaces both. A null head means the
// column has no active cell, and then top and bottom must not be used.
struct columnspan {
  double top = std::numeric_limits<double>::lowest(), bottom = std::numeric_limits<double>::max();
  const gridcellrec* head = nullptr;  // a cell of the column, for its plan indices
};

// The highest top and lowest bottom of the active cells of the column at positions (px, py).
columnspan activeSpan(int px, int py) {
  gridrec& grid = ge3DGrid();
  columnspan span;
  for (int pz = 0; pz < grid.countZ; ++pz) {
    const gridcellrec* cell = geGet3DCellAtPositions(px, px + 1, py, py + 1, pz, pz + 1);
    // Inactive cells don't widen the span, but one lying between two active cells still falls
    // inside it.
    if (!cell || !grid.IsCellActive(static_cast<int>(cell->id()))) continue;
    double x0, x1, y0, y1, z0, z1;
    geGet3DCellBounds(cell->i(), cell->j(), cell->k(), &x0, &x1, &y0, &y1, &z0, &z1);
    span.top = std::max(span.top, z1), span.bottom = std::min(span.bottom, z0);
    span.head = cell;
  }
  return span;
}

bool storeRealization(int realization, const std::vector<int>& result, double zTop) {
  const tprogsrec& tp = tpGetTprogs();
  // The copy has to be taken before the units are rebuilt below. Without HUF data it stays empty,
  // and a stopped run then has nothing to put back.
  if (realization == 1) {
    hufRun = {};
    if (const mfhufrec* huf = mfGetHUFData()) hufRun.saved = *huf;
  }
  if (!ptGetHufDataFolder() || !ptGetDefaultHufData()) mfBuildHufUnitDatasets();
  ETreeItem* folder = ptGetHufDataFolder();
  if (!folder) return false;
  // Later realizations reuse this item, so all the sets of a run end up under one parent.
  if (realization == 1) hufRun.simulation = mfNewHufSimItem(tp.name, folder);
  if (!hufRun.simulation) return false;
  tpiBuildHufUnits(result, zTop);
  return mfBuildHufSetFromRealization(realization, hufRun.simulation);
}

void finishRun(bool complete) {
  if (complete && hufRun.simulation) {
    if (ETreeItem* first = ptGetFirstChildItem(hufRun.simulation)) first->MakeActive();
  } else {
    // The simulation's sets give way to the default one before the HUF data are put back.
    if (hufRun.simulation) ptDeleteItemAndObject(hufRun.simulation, false);
    if (hufRun.saved)
      if (mfhufrec* huf = mfGetHUFData()) *huf = *hufRun.saved;
  }
  hufRun = {};
}

}  // namespace

void tpiBuildHufUnits(const std::vector<int>& result, double zTop) {
  const tprogsrec& tp = tpGetTprogs();
  const gridrec& grid = ge3DGrid();
  mfhufrec* huf = mfNewHUFData(grid.countZ);
  const int layers = tp.hufLayers;
  // Beyond the size of the result, these checks protect the divisions by hufDz and the clamps,
  // whose upper bound layers - 1 must not drop below 0.
  if (!huf || layers < 1 || tp.hufDz <= 0.0 ||
      result.size() != static_cast<std::size_t>(layers) * grid.countY * grid.countX)
    return;
  for (int py = 0; py < grid.countY; ++py)
    for (int px = 0; px < grid.countX; ++px) {
      const columnspan span = activeSpan(px, py);
      if (!span.head) continue;
      // With zTop 100, hufDz 2 and a span from 95 down to 89, first is 5 / 2 = 2 and last is 11 /
      // 2 = 5. The clamp keeps columns that reach beyond the stack within its layers.
      const int first = std::clamp(static_cast<int>((zTop - span.top) / tp.hufDz), 0, layers - 1);
      const int last = std::clamp(static_cast<int>((zTop - span.bottom) / tp.hufDz), 0, layers - 1);
      // The result counts rows from the opposite end to py: with countY 4, py 0 reads row 3.
      const int row = grid.countY - 1 - py;
      auto material = [&](int m) { return result[(static_cast<std::size_t>(m) * grid.countY + row) * grid.countX + px]; };
      // Counts the runs of each material met so far in this column. Materials 1, 2, 1 ask for
      // units (1, 0), (2, 0) and (1, 1), so the lower run doesn't overwrite the upper one.
      std::map<int, int> occurrences;
      double top = span.top;
      for (int m = first; m <= last;) {
        const int id = material(m);
        int end = m + 1;
        while (end <= last && material(end) == id) ++end;
        // In the example above, a run of layers 2 and 3 ends at 100 - 4 * 2 = 92 and is 3 thick,
        // measured from the span's top at 95. Each run starts where the last one ended, so no gap
        // opens between units.
        const double bottom = std::max(zTop - end * tp.hufDz, span.bottom);
        mfhufunitrec& unit = goHufColumnUnit(*huf, id, occurrences[id]++);
        // The cell's i and j count from 1 and the arrays from 0, with j first.
        unit.arrays[kHufTop].at(span.head->j() - 1, span.head->i() - 1) = top;
        unit.arrays[kHufThickness].at(span.head->j() - 1, span.head->i() - 1) = top - bottom;
        top = bottom;
        m = end;
      }
    }
}

void tpInstallTsimHufOutput() {
  tpSetTsimHufOutput({storeRealization, finishRun});
  mfSetTsimOutputReset(tpResetTsimOutput);
  tpSetHufOutputAvailable([] {
    const EMfSimulation* simulation = mfSimulation().get();
    return simulation && simulation->UsesHUF();
  });
}
