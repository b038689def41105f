/*
 * Builds HUF units by dropping a vertical line through each grid column that has an active cell
 * and reading the solids it crosses. Each column's crossing list is turned into unit tops and
 * thicknesses, then freed before the next column. Columns that meet no solid are noted and filled
 * from neighbours only after the whole grid has been walked. The menu command wraps this with the
 * dialog, the optional grid adjustment and the redraw. A failure inside the column loop replaces
 * the HUF data with a new set, so no partial result stays.
 */
#include "models/modflow/solids/SolidsToHuf.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridTempLocations.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/intersect/SavedCellArrays.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/records/Solid.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solids/HufColumnUnits.h"
#include "models/modflow/solids/HufGridAdjust.h"
#include "models/modflow/solids/HufSettings.h"
#include "models/modflow/tree/HufSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool solidsToHufIsZero(double v) { return std::fabs(v) <= std::fabs(v) * 0x1p-23; }

struct columnref {
  int row = 0, col = 0;  // the column's plan indices less one: j - 1 and i - 1
};

// What one run holds until it ends, freed whatever the way out.
class HufRun {
 public:
  // Runs on every return from goSolidsToHUF, so the early exits need no cleanup of the list,
  // centroids or triangle index themselves.
  ~HufRun() {
    goiFreeIntersectList(list);
    geTemp3DCellCentroids(0, false);
    goiFreeSolidTriangleIndex();
  }
  solidintersectlist list;
};

// Walks the crossings from the top: each run of one material down to the next material (or the
// bottom) is one unit at the column. False on a crossing without a solid below it.
bool storeColumnUnits(mfhufrec& huf, const solidintersectlist& list, columnref at) {
  std::map<int, int> occurrences;
  // Crossings at 100 (material 1), 80 (material 1), 60 (material 2), 40 (material 1) and a last
  // one at 10 give three units: material 1 with top 100 and thickness 40, material 2 with top 60
  // and thickness 20, and a second occurrence of material 1 with top 40 and thickness 30. The last
  // crossing only closes a unit, so its solidBelow is never read.
  for (const solidintersectrec* r = list.head; r && r->next;) {
    if (!r->solidBelow) return false;
    const int material = r->solidBelow->material;
    const solidintersectrec* end = r->next;
    while (end->next && end->solidBelow && end->solidBelow->material == material) end = end->next;
    // The counter is per material and starts at 0, so the same occurrence number in different
    // columns leads to the same unit.
    mfhufunitrec& unit = goHufColumnUnit(huf, material, occurrences[material]++);
    unit.arrays[kHufTop].at(at.row, at.col) = r->z;
    unit.arrays[kHufThickness].at(at.row, at.col) = std::fabs(r->z - end->z);
    r = end;
  }
  return true;
}

// Judged by the tops alone: one nonzero top in any unit is enough.
bool columnHasData(const mfhufrec& huf, columnref at) {
  for (const mfhufunitrec& unit : huf.units)
    if (!solidsToHufIsZero(unit.arrays[kHufTop].at(at.row, at.col))) return true;
  return false;
}

// A column without solids takes every unit's values from the nearest column with data, searched in
// growing rings of eight directions; the search ends at the grid's extent.
void fillFromNeighbours(mfhufrec& huf, const std::vector<columnref>& empty, int ni, int nj) {
  const int reach = std::max(ni, nj);
  // A column filled here can itself serve as a source for those later in the list. If no ring
  // finds data, the column keeps its zeros.
  for (const columnref& at : empty) {
    for (int d = 1; d <= reach; ++d) {
      // Each pair is a column offset, then a row offset. For d = 2 the search tries two columns to
      // either side, two rows to either side, then the four corners; cells between these
      // directions are not looked at.
      const int offsets[8][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {-d, d}, {d, -d}, {d, d}};
      bool found = false;
      for (const auto& o : offsets) {
        const columnref from{at.row + o[1], at.col + o[0]};
        if (from.col < 0 || from.col >= ni || from.row < 0 || from.row >= nj || !columnHasData(huf, from)) continue;
        for (mfhufunitrec& unit : huf.units)
          for (mfcolumnarray& a : unit.arrays) a.at(at.row, at.col) = a.at(from.row, from.col);
        found = true;
        break;
      }
      if (found) break;
    }
  }
}

// The first cell of the column, from the top, that is active.
bool probePoint(std::size_t column, std::size_t columns, const std::vector<int32_t>& ibound, Point3d& point) {
  const gridrec& grid = ge3DGrid();
  for (std::size_t n = column; n < grid.cells.size(); n += columns)
    if (n < ibound.size() && ibound[n] != 0) {
      // Cell ids count from 1 while n counts from 0.
      geGet3DCellCentroid(&point, static_cast<int>(n + 1));
      return true;
    }
  return false;
}

}  // namespace

bool goSolidsToHUF(ETreeItem* folder) {
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) {
    utMessage(MSG_WARNING, "You must initialize MODFLOW to use this command.");
    return false;
  }
  if (!simulation->UsesHUF()) {
    utMessage(MSG_WARNING, "You must initialize HUF to use this command.");
    return false;
  }
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // The old HUF data is replaced at this point, before the solids are read, so a later failure
  // does not bring it back.
  mfhufrec* huf = mfNewHUFData(nk);
  if (!huf) return false;
  EProgress progress;
  progress.Begin("Converting Solids to HUF", 0.01);
  // Declared before the index is built so that its destructor also covers a failed build.
  HufRun run;
  if (!goiBuildSolidTriangleIndex(folder)) {
    goiRestoreTemporaryElevationArrays();
    return false;
  }
  geTemp3DCellCentroids(1, true);
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  const gridrec& grid = ge3DGrid();
  const std::size_t columns = static_cast<std::size_t>(ni) * nj;
  std::vector<columnref> empty;
  for (std::size_t c = 0; c < columns && c < grid.cells.size(); ++c) {
    progress.Update(static_cast<double>(c) / static_cast<double>(columns));
    Point3d point;
    // A column with no active cell is neither converted nor put on the list to be filled.
    if (!probePoint(c, columns, ibound, point)) continue;
    const columnref at{grid.cells[c]->j() - 1, grid.cells[c]->i() - 1};
    const int result = goiBuildSolidIntersectList(run.list, point.x, point.y);
    // -1 means the line met no solid, which is normal at the edge of the solids; 1 ends the whole
    // conversion.
    if (result == -1) {
      empty.push_back(at);
      continue;
    }
    // Units of only some columns would pass for a complete conversion.
    if (result == 1) {
      mfNewHUFData(nk);
      return false;
    }
    const bool stored = storeColumnUnits(*huf, run.list, at);
    goiFreeIntersectList(run.list);
    if (!stored) {
      utMessage(MSG_WARNING, "Error in goSolidsToHUF. Aborting.");
      mfNewHUFData(nk);
      return false;
    }
  }
  // Has to wait until every column is stored, because a source may lie later in the walk than the
  // column it fills.
  fillFromNeighbours(*huf, empty, ni, nj);
  if (ptGetHufDataFolder()) mfBuildHufUnitDatasets();
  progress.Update(1.0);
  return true;
}

void goDoSolidsToHUF(int convert, int adjust) {
  gohufsettingsrec settings = goHufSettings();
  ETreeItem* folder = nullptr;
  if (!goRunSolidToHufDialog(settings, folder)) return;
  // Stored before the work starts because goAdjustGridToHUF reads the shared settings, not this
  // copy. A cancelled dialog leaves them untouched.
  goHufSettings() = settings;
  EWaitCursor busy;
  busy.Begin();
  // A null folder stands for all solids, so that is also what gets converted when the dialog could
  // offer no folder.
  if (convert) goSolidsToHUF(settings.folderChoice == 0 ? nullptr : folder);
  if (settings.adjust && adjust) goAdjustGridToHUF(1);
  ge3DGrid().displayDirty = ~0u;
  mfHufChanged() = true;
  setProjectModifiedFlags(PM_DATA | PM_MODFLOW, 1);
  drRequestRedraw(0);
}
