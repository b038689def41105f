/*
 * Checks and prepares the settings a TSIM run starts from. The grid test compares cell sizes, then
 * node elevations, and stops at the first difference. The background grid is sized from the 3D
 * grid's edges and the elevation range of the active cells and is kept in the simulation record.
 * The name test also writes to the record and, after a yes from the user, deletes the simulation
 * folder that holds the name.
 */
#include "geom/borehole/tprogs/TsimOptions.h"

#include <cmath>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/tprogs/TprogsFiles.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

bool differs(double a, double b) { return std::fabs(a - b) > 1e-6 * std::fabs(a + b); }

bool cellSizesDiffer(bool layersIgnored) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  double rx = 0.0, ry = 0.0, rz = 0.0;
  geGet3DCellSize(1, 1, 1, &rx, &ry, &rz);
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j)
      for (int k = 1; k <= nk; ++k) {
        // Starting from the reference size makes a cell whose size the call leaves unset count as
        // equal.
        double dx = rx, dy = ry, dz = rz;
        geGet3DCellSize(i, j, k, &dx, &dy, &dz);
        if (differs(dx, rx) || differs(dy, ry) || (!layersIgnored && differs(dz, rz))) return true;
      }
  return false;
}

double nodeElevation(int px, int py, int pz) {
  Point3d p;
  geGet3DNodeLocation(&p, static_cast<int>(geGet3DNodeAtPositions(px, py, pz)->id()));
  return p.z;
}

bool nodeLayersBend() {
  const gridrec& g = ge3DGrid();
  for (int pz = 0; pz <= g.countZ; ++pz) {
    const double level = nodeElevation(0, 0, pz);
    for (int px = 0; px <= g.countX; ++px)
      for (int py = 0; py <= g.countY; ++py)
        if (differs(nodeElevation(px, py, pz), level)) return true;
  }
  return false;
}

// The first simulation folder (of material sets or HUF data) of that name directly below the folder.
ETreeItem* simulationNamed(const ETreeItem* folder, const std::string& name) {
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c))
    if ((c->GetKind() == TI_3DGRIDMATSIM || c->GetKind() == TI_HUFDATASIM) && c->GetName() == name) return c;
  return nullptr;
}

}  // namespace

bool tpGridNeedsBackgroundGrid(bool layersIgnored) {
  if (!ge3DGrid().exists()) return false;
  // Bent layers call for a background grid even when layersIgnored leaves the cell heights out of
  // the comparison.
  return cellSizesDiffer(layersIgnored) || nodeLayersBend();
}

void tpSetUpTsimGrid(int nx, int ny, int nz) {
  const gridrec& g = ge3DGrid();
  tsimgridrec& t = tpGetTprogs().tsimGrid;
  double top = 0.0, bottom = 0.0;
  tpActiveCellRange(top, bottom);
  t.nx = nx, t.ny = ny, t.nz = nz;
  // Points are looked up in the 3D grid's local frame, hence the zero origin in x and y, while z
  // starts at the lowest active bottom: a range from 20 to 50 in 10 layers gives a dz of 3.
  t.x0 = 0.0, t.y0 = 0.0, t.z0 = bottom;
  t.xLength = g.edgesX.back() - g.edgesX.front();
  t.yLength = g.edgesY.back() - g.edgesY.front();
  t.zLength = top - bottom;
  t.dx = t.xLength / nx, t.dy = t.yLength / ny, t.dz = t.zLength / nz;
}

bool tpAcceptTsimName(const std::string& name, bool hufOutput) {
  // The name is kept in the record even when a check below refuses it.
  tpGetTprogs().name = name;
  if (name.empty()) {
    utMessage(MSG_WARNING, "The simulation needs a name");
    return false;
  }
  if (name == "default") {
    utMessage(MSG_INFO, "The name, default, is reserved.  Please rename simulation");
    return false;
  }
  // The names of HUF data sets leave room for the realization number within their limit.
  if (name.size() > (hufOutput ? 27u : 35u)) {
    utMessage(MSG_WARNING, hufOutput ? "Name must be 27 or fewer characters" : "Name must be 35 or fewer characters");
    return false;
  }
  const ETreeItem* folder = hufOutput ? ptGetHufDataFolder() : ptGet3DGridMatFolder();
  ETreeItem* existing = folder ? simulationNamed(folder, name) : nullptr;
  if (!existing) return true;
  bool yes = false;
  utAskYesNo(MSG_INFO, "A simulation with this name exists.  It will be overwritten.  Continue?", &yes, nullptr);
  if (!yes) return false;
  ptDeleteItemAndObject(existing, true);
  return true;
}
