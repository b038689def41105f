#include "edit/selection/WellPicking.h"

#include <cmath>

#include "core/view/ViewTransform.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/WellSelections.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr double kWellTolerance = 8.0;  // pixels

Point3d nodePoint(const noderec& node) { return {node.x, node.y, node.z}; }

// Selects, without unselecting any, the wells whose node passes the test.
void addWellsWhere(const auto& inside) {
  int index = 0;
  for (const fwwellrec* well = me3DMesh().fwWells; well; well = well->next, ++index)
    if (well->node && inside(nodePoint(*well->node))) seToggleWell(index, false);
  ewUpdateXYZFBar();
}

}  // namespace

int seFindClosestWell(int x, int y, bool* found) {
  int answer = -1, index = 0;
  double smallest = 0.0;
  for (const fwwellrec* well = me3DMesh().fwWells; well; well = well->next, ++index) {
    if (!well->node) continue;
    double sx = 0.0, sy = 0.0;
    maWorldToScreen(nodePoint(*well->node), &sx, &sy);
    const double dx = sx - x, dy = sy - y;
    if (std::fabs(dx) > kWellTolerance || std::fabs(dy) > kWellTolerance) continue;
    const double distance = dx * dx + dy * dy;
    if (answer < 0 || distance < smallest) answer = index, smallest = distance;
  }
  *found = answer >= 0;
  return answer;
}

void sePickWell(int x, int y) {
  bool found = false;
  const int well = seFindClosestWell(x, y, &found);
  if (found) seToggleWell(well, true);
  ewUpdateXYZFBar();
}

bool seDragSelectWells(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  addWellsWhere([&rect](const Point3d& p) { return seiInScreenRect(rect, p); });
  drFlush();
  return false;
}

void seSelectWellsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  addWellsWhere([&](const Point3d& p) { return seiPolygonTest(p, world, screen, count) > 0; });
}
