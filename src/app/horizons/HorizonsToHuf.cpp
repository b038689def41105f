/*
 * Turns the interpolated horizon surfaces into MODFLOW HUF units on the 3D grid. The handler
 * checks the simulation, runs the wizard, copies the present HUF data and then starts the
 * conversion, whose steps pass their results on through the conversion object. The shared state is
 * surfaces, indexed first by surface from the bottom up and then by column, where a column is the
 * top-layer cell id minus 1. Sampling has to come first, the removal of crossings second and the
 * writing of units last, because a unit's thickness is the difference of two adjusted surfaces. A
 * failing step throws HorException, which ends the conversion.
 */
#include "app/horizons/HorizonsToHuf.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeLookups.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solids/HufColumnUnits.h"
#include "models/modflow/solids/HufGridAdjust.h"
#include "models/modflow/solids/HufSettings.h"
#include "models/modflow/tree/HufSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// A function-local static is constructed on first use, so the wizard can be installed during
// start-up without depending on the initialization order of other files. Until then the function
// object is empty.
std::function<bool(EHorizonsOptions&)>& hufWizard() {
  static std::function<bool(EHorizonsOptions&)> wizard;
  return wizard;
}

// Scales with the size of the values: for 100 and 100 it is 200 / 2^23, about 0.000024, roughly
// three steps between neighbouring floats of that size. Values of opposite sign and equal size
// give 0.
float tolerance(float a, float b) { return std::fabs((a + b) * 0x1p-23f); }

int columnCount() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return ni * nj;
}

// The number of non-zero horizon ids.
int horizonCount(const std::map<int, int>& positions) {
  // Ids are map keys, so id 0 can occur once at most and subtracting one is enough.
  return static_cast<int>(positions.size()) - (positions.count(0) ? 1 : 0);
}

// The non-zero horizon at the position; 0 when there is none.
int horizonAtPosition(const std::map<int, int>& positions, int position) {
  // The map runs in ascending id order, so the lowest id wins if two horizons share a position.
  for (const auto& [id, p] : positions)
    if (id != 0 && p == position) return id;
  return 0;
}

bool hasHorizon(const boreholerec* borehole, int horizon) {
  // A null borehole gives an empty walk and so false; callers need no check of their own.
  for (const contactrec* c = borehole ? borehole->contacts : nullptr; c; c = c->below)
    if (c->horizonId == horizon) return true;
  return false;
}

// The work is done while the caller evaluates the ok argument, so the bar moves after a step has
// finished, and a failed step leaves it where it was.
void step(EProgress& progress, double fraction, bool ok, const char* failure) {
  if (!ok) throw HorException(failure);
  progress.Update(fraction);
}

}  // namespace

// This EHorizons member is defined here because the installed wizard is reachable just inside this
// file.
bool EHorizons::RunHUFWizard(EHorizonsOptions& persistent) { return RunWizard(hufWizard(), persistent); }

void bhSetHufWizard(std::function<bool(EHorizonsOptions& options)> wizard) { hufWizard() = std::move(wizard); }

bool EHtoHUF::InterpToGrid(int& n) {
  const int columns = columnCount();
  std::vector<Point3d> points(static_cast<std::size_t>(columns));
  // Cell ids start at 1 and the points at 0, so point c belongs to cell c + 1. The later steps
  // rely on this numbering when they index a surface by column.
  for (int c = 0; c < columns; ++c) geGet3DCellCentroid(&points[static_cast<std::size_t>(c)], c + 1);
  return bhiInterpolateToPoints(*this, points, n);
}

// Breadth-first fill through the four side neighbours; columns that touch at a corner are not
// connected. The marks must already have one entry per column. TESTED columns act as walls, which
// confines the fill to the patch of crossing columns round the seed. The seed gets KEEPS but is
// not added to the reached list.
void bhiMarkConnectedCells(EHtoHUF& conversion, int seed, std::vector<int>* reached) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  std::vector<unsigned char>& marks = conversion.columnMarks;
  const gridrec& grid = ge3DGrid();
  // Columns by their plan indices, as the top-layer cells number them.
  std::vector<int> columnAt(static_cast<std::size_t>(ni) * nj, -1);
  // Plan position to column number: with nj = 4, the cell at i = 2, j = 3 goes to slot 1 * 4 + 2 =
  // 6. Slots without a cell stay -1 and are skipped by the fill.
  for (int c = 0; c < ni * nj && c < static_cast<int>(grid.cells.size()); ++c)
    columnAt[static_cast<std::size_t>(grid.cells[c]->i() - 1) * nj + (grid.cells[c]->j() - 1)] = c;
  marks[static_cast<std::size_t>(seed)] |= HUF_COLUMN_KEEPS;
  std::deque<int> queue{seed};
  while (!queue.empty()) {
    const gridcellrec& cell = *grid.cells[static_cast<std::size_t>(queue.front())];
    queue.pop_front();
    const int around[4][2] = {
        {cell.i() - 1, cell.j()}, {cell.i() + 1, cell.j()}, {cell.i(), cell.j() - 1}, {cell.i(), cell.j() + 1}};
    for (const auto& at : around) {
      if (at[0] < 1 || at[0] > ni || at[1] < 1 || at[1] > nj) continue;
      const int next = columnAt[static_cast<std::size_t>(at[0] - 1) * nj + (at[1] - 1)];
      if (next < 0 || (marks[static_cast<std::size_t>(next)] & (HUF_COLUMN_KEEPS | HUF_COLUMN_TESTED))) continue;
      // Marking when a column is queued, not when it is taken out, keeps it from being queued
      // twice by two neighbours.
      marks[static_cast<std::size_t>(next)] |= HUF_COLUMN_KEEPS;
      queue.push_back(next);
      if (reached) reached->push_back(next);
    }
  }
}

bool EHtoHUF::AdjustGridElevations() {
  const int columns = columnCount();
  const std::size_t m = static_cast<std::size_t>(columns);
  columnMarks.assign(m, 0);
  columnBoreholes.assign(m, nullptr);
  if (options.useBoreholes)
    for (const boreholerec* b : usedBoreholes) {
      int i = 0, j = 0, k = 0;
      // A borehole outside the grid confirms nothing and is skipped.
      if (!geFind3DColumnAtXY(b->top.x, b->top.y, b->top.z, &i, &j, &k)) continue;
      const gridcellrec* cell = geGet3DCell(i, j, 1);
      if (!cell || cell->id() < 1 || cell->id() > m) continue;
      columnMarks[cell->id() - 1] |= HUF_COLUMN_BOREHOLE;
      // With several boreholes in one column the last one replaces the others as the column's
      // witness.
      columnBoreholes[cell->id() - 1] = b;
    }
  const int horizons = horizonCount(horizonPositions);
  // Pairs are handled from the bottom up, since the upper surface changed here is the lower
  // surface of the next pair.
  for (int e = 0; e + 1 < horizons; ++e) {
    const int h = horizonAtPosition(horizonPositions, e - 1);
    std::vector<float>& lower = surfaces[static_cast<std::size_t>(e)];
    std::vector<float>& upper = surfaces[static_cast<std::size_t>(e + 1)];
    for (std::size_t c = 0; c < m; ++c) {
      // A column where the upper surface lies above the lower one, or equals it within rounding,
      // does not cross: it gets both marks, which keeps its value and stops the fill. With lower
      // 10 and upper 12 it is marked; with lower 12 and upper 10 it stays unmarked.
      const float tol = tolerance(lower[c], upper[c]);
      if (upper[c] - lower[c] > tol || std::fabs(lower[c] - upper[c]) <= tol)
        columnMarks[c] |= HUF_COLUMN_KEEPS | HUF_COLUMN_TESTED;
    }
    // A crossing the boreholes confirm stays, and so does the patch of crossing columns round it.
    for (std::size_t c = 0; c < m; ++c)
      if ((columnMarks[c] & HUF_COLUMN_BOREHOLE) && !(columnMarks[c] & (HUF_COLUMN_KEEPS | HUF_COLUMN_TESTED)) &&
          hasHorizon(columnBoreholes[c], h))
        bhiMarkConnectedCells(*this, static_cast<int>(c), nullptr);
    for (std::size_t c = 0; c < m; ++c) {
      // An unconfirmed crossing is closed by lifting the upper surface: lower 12 and upper 10
      // become 12 and 12, a layer of zero thickness.
      if (!(columnMarks[c] & HUF_COLUMN_KEEPS)) upper[c] = lower[c];
      // The two working marks are cleared for the next pair while the borehole mark stays: 7
      // becomes 1.
      columnMarks[c] &= static_cast<unsigned char>(~(HUF_COLUMN_KEEPS | HUF_COLUMN_TESTED));
    }
  }
  const int n = static_cast<int>(surfaces.size());
  // The loop below reads the last two surfaces, so fewer than two leave nothing to do.
  if (n < 2) return true;
  for (std::size_t c = 0; c < m; ++c) {
    const float v = surfaces[static_cast<std::size_t>(n - 1)][c], f = surfaces[static_cast<std::size_t>(n - 2)][c];
    int reaching = n - 2;
    for (int u = n - 3; u >= 0; --u) {
      const float value = surfaces[static_cast<std::size_t>(u)][c];
      if (value - f > tolerance(f, value) || std::fabs(value - f) <= tolerance(f, value)) reaching = u;
    }
    surfaces[static_cast<std::size_t>(reaching)][c] = v;
  }
  return true;
}

// The u-th non-zero id in ascending order takes surface u as its top and surface u - 1 as its
// bottom; surface 0 is therefore the base of the first unit and has no unit itself.
bool EHtoHUF::CreateHUFData() {
  mfhufrec* huf = mfGetHUFData();
  if (!huf) throw HorException(HorException::kAbort);
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  const gridrec& grid = ge3DGrid();
  const int columns = columnCount();
  int u = 0;
  for (const auto& [horizon, material] : horizonMaterials) {
    if (horizon == 0) continue;
    ++u;
    // Surface u must exist before it is read; too few surfaces end the conversion.
    if (static_cast<std::size_t>(u) >= surfaces.size()) throw HorException(HorException::kAbort);
    int earlier = 0;
    // Units that already carry the material are counted first, so a horizon whose material has two
    // units asks for its unit with 2.
    for (const mfhufunitrec& unit : huf->units) earlier += unit.materialId == material ? 1 : 0;
    mfhufunitrec& unit = goHufColumnUnit(*huf, material, earlier);
    for (int c = 0; c < columns && c < static_cast<int>(grid.cells.size()); ++c) {
      const gridcellrec& cell = *grid.cells[static_cast<std::size_t>(c)];
      // In IBOUND 0 means inactive, while negative values mark constant heads and count as active.
      // A column beyond the end of the array is treated as inactive.
      const bool active = static_cast<std::size_t>(c) < ibound.size() && ibound[static_cast<std::size_t>(c)] != 0;
      const double top = surfaces[static_cast<std::size_t>(u)][static_cast<std::size_t>(c)];
      const double below = surfaces[static_cast<std::size_t>(u - 1)][static_cast<std::size_t>(c)];
      // The arrays take j first and then i, both from 0. A top of 120 over a surface at 95 gives a
      // thickness of 25.
      unit.arrays[kHufTop].at(cell.j() - 1, cell.i() - 1) = active ? top : 0.0;
      unit.arrays[kHufThickness].at(cell.j() - 1, cell.i() - 1) = active ? top - below : 0.0;
    }
  }
  return true;
}

// The fractions reflect the share of work: interpolation alone covers 0.05 to 0.9. HorException is
// the one exception caught here; others pass to the caller.
bool bhHorizonsToHUF(EHtoHUF& conversion) {
  EProgress progress;
  progress.Begin("Horizons -> HUF", 0.01);
  bool ok = false;
  try {
    int n = 0;
    progress.Update(0.01);
    step(progress, 0.02, conversion.CollectHorizons(), HorException::kAbort);
    step(progress, 0.05, conversion.BuildHorizonScatterSet(), "Error when coverting horizons to scatter points.");
    step(progress, 0.9, conversion.InterpToGrid(n), "Error when interpolating to grid.");
    step(progress, 0.95, conversion.AdjustGridElevations(), "Error when adjusting elevations.");
    step(progress, 1.0, conversion.CreateHUFData(), "Error when creating HUF data.");
    ok = true;
  } catch (const HorException& e) {
    // An abort ends the conversion without a message, as does an empty text.
    if (!e.IsAbort() && *e.what()) utMessage(MSG_ERROR, e.what());
  }
  progress.Update(1.0);
  return ok;
}

void bhDoHorizonsToHUF() {
  EHtoHUF conversion;
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation || !simulation->UsesHUF()) {
    utMessage(MSG_WARNING, "You must initialize MODFLOW to use this command.");
    return;
  }
  if (!conversion.RunHUFWizard(bhHufHorizonsOptions())) return;
  // Leaving here or at the wizard happens before the project is flagged as modified and before the
  // HUF data are replaced.
  if (goHufSettings().adjust && !goConfirmGridDeformation()) return;
  setProjectModifiedFlags(PM_DATA | PM_MODFLOW, 1);
  // A conversion that stops leaves the HUF data as they were.
  const std::optional<mfhufrec> before = mfGetHUFData() ? std::optional<mfhufrec>(*mfGetHUFData()) : std::nullopt;
  // The copy has to be taken before this call, because a failed conversion copies it back over the
  // new record.
  mfNewHUFData(ge3DGrid().countZ);
  const bool converted = bhHorizonsToHUF(conversion);
  if (!converted && before)
    if (mfhufrec* huf = mfGetHUFData()) *huf = *before;
  if (converted) drRequestRedraw(0);
  // The grid is adjusted after the units are written, as it is fitted to them.
  if (converted && goHufSettings().adjust) goAdjustGridToHUF(1);
  // Runs after a failed conversion too, when the data may have been replaced and put back.
  if (ptGetHufDataFolder()) mfBuildHufUnitDatasets();
}
