/*
 * Lays a 2D grid over the plan of the 3D grid. The command checks that there is a 3D grid, offers
 * to delete an existing 2D one and asks for an elevation; then the builder copies the 3D grid's
 * layout and in-plane edges, has the cells made, and marks them column by column. The activity
 * marks go on to the node elevation step, while hidden cells are written straight into the new
 * grid.
 */
#include "geom/grid/GridTo2DGrid.h"

#include <cfloat>
#include <cstdlib>
#include <vector>

#include "base/Messages.h"
#include "data/tools/GridNodeElevation.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

struct ElevationQuestion {
  const char* prompt;
  const char* title;
  double proposed;
};

// The plane of the i and j directions decides which coordinate the 2D grid's elevation is.
ElevationQuestion elevationQuestion(const gridrec& g) {
  // The axis codes are signed 1 to 3 for x, y and z, so the sum of two different ones names their
  // plane: 1 and 2 give 3, 1 and -3 give 4, 2 and 3 give 5.
  const int plane = std::abs(g.iAxis) + std::abs(g.jAxis);
  if (plane == 4) return {"Input default Y value for 2D grid :", "Y Value", g.lengthY / 2.0};
  if (plane == 5) return {"Input default X value for 2D grid :", "X Value", g.lengthX / 2.0};
  return {"Input default Z value for 2D grid :", "Z Value", g.lengthZ / 2.0};
}

// The 2D cells whose columns hold no active cell get activity 0; those with no visible cell are
// hidden.
std::vector<unsigned char> markColumns(gridrec& g3, gridrec& g2) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // The count of cells along j is the stride of the 2D numbering below.
  const int n = geAxisCellCount(g2, g2.jAxis);
  std::vector<unsigned char> active(g2.cells.size(), 1);
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j) {
      bool anyActive = false, anyVisible = false;
      for (int k = 1; k <= nk; ++k) {
        const int id = geGet3DCellId(i, j, k, g3.iAxis, g3.jAxis, g3.kAxis);
        if (id < 1) continue;
        anyActive = anyActive || g3.IsCellActive(id);
        anyVisible = anyVisible || (g3.cells[id - 1]->gridFlags & GRID_CELL_VISIBLE) != 0;
      }
      // Cell ids run along j first and start at 1: with n = 5, i = 2 and j = 3 give cell 8, held
      // at position 7.
      const int cell = j + (i - 1) * n;
      if (!anyActive) active[cell - 1] = 0;
      if (!anyVisible) g2.cells[cell - 1]->gridFlags &= ~GRID_CELL_VISIBLE;
    }
  return active;
}

}  // namespace

bool fdiBuild2DGridFrom3DGrid() {
  gridrec& g3 = ge3DGrid();
  gridrec& g2 = ge2DGrid();
  gridcreaterec p;
  p.is2D = 1;
  p.originX = g3.originX, p.originY = g3.originY, p.originZ = g3.originZ;
  p.lengthX = g3.lengthX, p.lengthY = g3.lengthY, p.lengthZ = g3.lengthZ;
  p.rotation = g3.rotation;
  p.numbering = g3.numbering;
  p.gridType = g3.gridType;
  p.iAxis = g3.iAxis, p.jAxis = g3.jAxis;
  p.numCellsX = g3.countX, p.numCellsY = g3.countY, p.numCellsZ = g3.countZ;
  g2.gridType = g3.gridType;
  g2.iAxis = g3.iAxis, g2.jAxis = g3.jAxis;
  const std::vector<double>* from[3] = {&g3.edgesX, &g3.edgesY, &g3.edgesZ};
  std::vector<double>* to[3] = {&g2.edgesX, &g2.edgesY, &g2.edgesZ};
  // Just the edges along the i and j axes are copied; the axis across the plane gets none from
  // here.
  for (int axis = 1; axis <= 3; ++axis)
    if (axis == std::abs(g3.iAxis) || axis == std::abs(g3.jAxis)) *to[axis - 1] = *from[axis - 1];
  fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, true);
  // Must follow the build, because the marks are sized and indexed by the 2D cells it makes.
  const std::vector<unsigned char> active = markColumns(g3, g2);
  Grid2DElevationAdapter elevation;
  noBuildGridNodeElevationFunction(&elevation, active);
  g2.geometryChanged = 0;
  return true;
}

bool fdi3DGridTo2DGrid() {
  gridrec& g3 = ge3DGrid();
  if (!g3.exists()) {
    utMessage(MSG_WARNING, "A 3D grid has not yet been defined.");
    return false;
  }
  if (ge2DGrid().exists()) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Delete existing 2D grid data?", &ok);
    if (!ok) return false;
    daDelete2DGridData();
  }
  const ElevationQuestion question = elevationQuestion(g3);
  double elevation = question.proposed;
  if (!utAskDouble(elevation, -DBL_MAX, DBL_MAX, question.prompt, question.title)) return false;
  // Stored before the build, as the creation parameters filled there carry no elevation.
  ge2DGrid().elevation = elevation;
  return fdiBuild2DGridFrom3DGrid();
}
