/*
 * Fits the grid's layers to the HUF units one vertical column at a time. For each column with an
 * active cell, unitSpan gives the height to cover, goKeptHufFractions decides how many layers
 * share it, and the cell tops and bottoms are then stacked downwards from the highest unit top.
 * Activity is collected in a local array and written back once all columns are done, before the
 * grid nodes are positioned from the new elevations.
 */
#include "models/modflow/solids/HufGridAdjust.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/TrueLayers.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/intersect/SavedCellArrays.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/solids/HufSettings.h"

namespace {

constexpr double kTolerance = 0x1p-23;

// The tolerance scales with the value itself, so among finite values only 0 passes; 1e-9 still
// counts as a thickness.
bool isZero(double v) { return std::fabs(v) <= std::fabs(v) * kTolerance; }
// True only when b exceeds a by more than a relative margin, so values that differ by mere
// rounding count as equal.
bool isLess(double a, double b) { return b - a > std::fabs(a + b) * kTolerance; }

// The highest unit top and the lowest unit bottom at the column, over the units that are not zero
// thick there; false when no unit is.
bool unitSpan(const mfhufrec& huf, int row, int col, double& top, double& bottom) {
  top = std::numeric_limits<double>::lowest(), bottom = std::numeric_limits<double>::max();
  bool any = false;
  for (const mfhufunitrec& unit : huf.units) {
    const mfcolumnarray& t = unit.arrays[kHufTop];
    const mfcolumnarray& h = unit.arrays[kHufThickness];
    // A unit whose arrays do not reach this column takes no part in the span.
    if (row >= t.rows || col >= t.cols || row >= h.rows || col >= h.cols) continue;
    const double thickness = h.at(row, col);
    if (isZero(thickness)) continue;
    any = true;
    top = std::max(top, t.at(row, col));
    bottom = std::min(bottom, t.at(row, col) - thickness);
  }
  return any;
}

}  // namespace

std::vector<double> goKeptHufFractions(double h, const std::vector<double>& fractions, double minThickness) {
  std::vector<double> f = fractions;
  if (f.empty()) {
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    f.assign(static_cast<std::size_t>(std::max(nk, 1)), 1.0 / std::max(nk, 1));
  }
  // Only the bottom layer is tested here; goAdjustGridToHUF raises thin layers higher up.
  if (!isLess(h * f.back(), minThickness)) return f;
  const std::size_t n = f.size();
  double dropped = 0.0;
  std::vector<double> kept;
  // With h = 10, fractions 0.5, 0.3, 0.2 and a minimum of 2.5, the bottom layer would be 2 thick.
  // Dropping it leaves 0.8, which rescales the others to 0.625 and 0.375; the new bottom layer is
  // 3.75 thick, so these two are returned.
  for (std::size_t r = 1; r < n; ++r) {
    dropped += f[n - r];
    const double s = 1.0 - dropped;
    kept.assign(f.begin(), f.end() - static_cast<std::ptrdiff_t>(r));
    for (double& k : kept) k /= s;
    if (h * kept.back() > minThickness) return kept;
  }
  // Even the top layer alone stays below the minimum: it takes the whole column.
  return {1.0};
}

bool goConfirmGridDeformation() {
  if (!ptGetHufDataFolder()) return true;
  bool yes = false;
  utAskYesNo(MSG_WARNING,
             std::string("All HUF data generated with T-PROGS will be deleted if ") + "grid is deformed.  Continue?", &yes,
             nullptr);
  if (yes) mfDeleteHufSets();
  return yes;
}

void goAdjustGridToHUF(int showProgress) {
  const mfhufrec* huf = mfGetHUFData();
  if (!huf) return;
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  gridrec& grid = ge3DGrid();
  const std::size_t columns = static_cast<std::size_t>(ni) * nj;
  const std::size_t cells = grid.cells.size();
  if (ibound.size() != cells) ibound.assign(cells, 1);
  EProgress progress;
  if (showProgress && cells > 1000) progress.Begin("Adjusting grid to HUF data.", 0.01);
  const gohufsettingsrec& settings = goHufSettings();
  for (std::size_t c = 0; c < columns && c < cells; ++c) {
    progress.Update(static_cast<double>(c) / static_cast<double>(columns));
    bool active = false;
    // Cells are stored layer by layer, so stepping by the number of columns walks down one column.
    for (std::size_t n = c; n < cells; n += columns) active = active || ibound[n] != 0;
    if (!active) continue;
    for (std::size_t n = c; n < cells; n += columns)
      if (ibound[n] == 0) ibound[n] = 1;
    const gridcellrec& head = *grid.cells[c];
    double top = 0.0, bottom = 0.0;
    if (!unitSpan(*huf, head.j() - 1, head.i() - 1, top, bottom)) continue;
    const double h = top - bottom;
    if (h <= 0.0 || isZero(h)) continue;
    const std::vector<double> kept = goKeptHufFractions(h, settings.fractions, settings.minThickness);
    double z = top;
    std::size_t k = 0;
    for (std::size_t n = c; n < cells; n += columns, ++k) {
      mfcellrec& block = goiCellModflow(*grid.cells[n]);
      double t = 1.0;
      if (k < kept.size()) {
        t = kept[k] * h;
        if (isLess(t, settings.minThickness)) t = settings.minThickness;
      } else {
        // The column was made wholly active above, so only the layers dropped in this run end up
        // inactive.
        ibound[n] = 0;
      }
      // Continuing the example from a top of 100, the kept layers span 100 to 93.75 and 93.75 to
      // 90, and the dropped third lies from 90 to 89.
      block.top = z, block.bottom = z - t;
      z -= t;
    }
  }
  mfSetCellIbounds(ibound);
  tlPositionGridNodes();
  progress.Update(1.0);
}
