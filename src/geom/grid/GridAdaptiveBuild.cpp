/*
 * Turns grid creation parameters into cell edges axis by axis, then lets the ordinary grid
 * builders make the cells and nodes. The check functions only read the parameters and report axes
 * without enough information; the build functions write edges into the global grid and cell counts
 * back into the parameters. Since the edges are overwritten before the build is known to succeed,
 * the failure paths handled here reset the grid.
 */
#include "geom/grid/GridAdaptiveBuild.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"

namespace {

// Pointers into the caller's gridcreaterec, so writing through them changes the parameters
// themselves. They are valid only while that record lives.
struct AxisInput {
  double* origin;
  double* length;
  int* count;
  RefinePoints* centres;
  RefinePoints* boundaries;
};

AxisInput axisInput(gridcreaterec& p, int axis) {
  if (axis == 1) return {&p.originX, &p.lengthX, &p.numCellsX, &p.refineCentreX, &p.refineBoundaryX};
  if (axis == 2) return {&p.originY, &p.lengthY, &p.numCellsY, &p.refineCentreY, &p.refineBoundaryY};
  return {&p.originZ, &p.lengthZ, &p.numCellsZ, &p.refineCentreZ, &p.refineBoundaryZ};
}

std::vector<double>& gridEdges(gridrec& g, int axis) { return axis == 1 ? g.edgesX : axis == 2 ? g.edgesY : g.edgesZ; }

// The cell count of the first index direction whose code names the axis.
int countAlong(const gridcreaterec& p, int axis) {
  if (std::abs(p.iAxis) == axis) return p.cellsI;
  if (std::abs(p.jAxis) == axis) return p.cellsJ;
  if (std::abs(p.kAxis) == axis) return p.cellsK;
  return 0;
}

// A count or one refine point of either kind is enough. A negative count also passes here, but
// without refine points the builders refuse it later as fewer than one cell.
bool checkAxis(const gridcreaterec& p, int axis) {
  const RefinePoints& c = axis == 1 ? p.refineCentreX : axis == 2 ? p.refineCentreY : p.refineCentreZ;
  const RefinePoints& b = axis == 1 ? p.refineBoundaryX : axis == 2 ? p.refineBoundaryY : p.refineBoundaryZ;
  if (countAlong(p, axis) != 0 || !c.empty() || !b.empty()) return true;
  const char* name = axis == 1 ? "X" : axis == 2 ? "Y" : "Z";
  utMessage(MSG_ERROR, std::string("Error in grid poly file.  Information to define cell size in the ") + name +
                           "-dimension is not sufficient.");
  return false;
}

// Fills the grid's edges of one axis and the parameters' count; the count, negative or zero when
// the axis cannot be given cells.
int fillAxis(gridrec& g, gridcreaterec& p, int axis) {
  AxisInput in = axisInput(p, axis);
  std::vector<double>& edges = gridEdges(g, axis);
  int count = 0;
  // Refine points win over a cell count when both are given; the count then comes from the edges
  // made.
  if (!in.centres->empty() || !in.boundaries->empty()) {
    count = fdiAdaptiveEdges(edges, *in.length, *in.centres, *in.boundaries);
  } else {
    count = countAlong(p, axis);
    edges.assign(1, 0.0);
    // There is one edge more than there are cells: length 10 with 4 cells gives 0, 2.5, 5, 7.5,
    // 10. A count of zero or less leaves the single edge 0, and the caller refuses the axis.
    for (int t = 1; t <= count; ++t) edges.push_back(edges.back() + *in.length / count);
  }
  *in.count = count;
  return count;
}

int defaultMaterialId() {
  const materialrec* m = mlGetDefaultMaterial();
  return m ? m->id : 1;
}

// Returns false so that a builder can report, empty the grid and leave in one statement.
bool refuse(const char* routine, bool is2D) {
  utMessage(MSG_ERROR, std::string("Error computing ") + (is2D ? "2D" : "3D") + " grid: " + routine);
  fdiResetGrid(is2D);
  return false;
}

}  // namespace

bool fdiCheck2DRefineInfo(const gridcreaterec& p) {
  // The sum of the two codes without their signs names the plane: 1+2=3 is x-y, 1+3=4 is x-z and
  // 2+3=5 is y-z. Codes -2 and 3 give 5, so only y and z are checked.
  const int s = std::abs(p.iAxis) + std::abs(p.jAxis);
  bool ok = true;
  if (s != 5) ok = checkAxis(p, 1) && ok;  // not the y-z plane
  if (s != 4) ok = checkAxis(p, 2) && ok;  // not the x-z plane
  if (s != 3) ok = checkAxis(p, 3) && ok;  // not the x-y plane
  return ok;
}

bool fdiCheck3DRefineInfo(const gridcreaterec& p) {
  bool ok = true;
  // checkAxis stands before the && so that it runs for each axis even after one has failed, and
  // each bad axis gets its own message.
  for (int axis = 1; axis <= 3; ++axis) ok = checkAxis(p, axis) && ok;
  return ok;
}

bool fdiBuild2DAdaptiveGrid(gridcreaterec& p) {
  gridrec& g = ge2DGrid();
  const int a = std::abs(p.iAxis), b = std::abs(p.jAxis);
  for (int axis = 1; axis <= 3; ++axis) {
    AxisInput in = axisInput(p, axis);
    // The axis across the grid's plane gets no cells: its origin becomes the grid's elevation, and
    // its length and count become 0.
    if (axis == a || axis == b) {
      if (fillAxis(g, p, axis) < 1) return refuse("fdiBuild2DAdaptiveGrid", true);
    } else {
      *in.origin = g.elevation;
      *in.length = 0.0;
      *in.count = 0;
    }
  }
  if (fdiBuild2DGrid(p, defaultMaterialId(), nullptr, nullptr, nullptr, true)) return true;
  fdiResetGrid(true);
  return false;
}

bool fdiBuild3DAdaptiveGrid(gridcreaterec& p) {
  gridrec& g = ge3DGrid();
  for (int axis = 1; axis <= 3; ++axis)
    if (fillAxis(g, p, axis) < 1) return refuse("fdiBuild3DAdaptiveGrid", false);
  try {
    if (!fdiBuild3DGrid(p, defaultMaterialId(), nullptr, nullptr, nullptr, true)) {
      fdiResetGrid(false);
      return false;
    }
  } catch (const GridMemoryError&) {
    // The half-built grid is emptied before the message is shown.
    fdiResetGrid(false);
    utOutOfMemory("fdiBuild3DAdaptiveGrid");
    return false;
  }
  // Reached only when the new grid stands, so that the layer contour arrays start afresh with it.
  gdResetLayerContourArrays();
  return true;
}
