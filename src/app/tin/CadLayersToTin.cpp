#include "app/tin/CadLayersToTin.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/numerics/HashTables.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "display/CadData.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinFromPoints.h"
#include "geom/tin/cards/TinCentroids.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kCadLayersToTin = 38587;

}  // namespace

std::vector<Point3d> dpDropDuplicateCadPoints(const std::vector<Point3d>& points, double xyTolerance) {
  std::vector<Point3d> kept;
  if (points.empty()) return kept;
  Point3d low = points.front(), high = points.front();
  for (const Point3d& p : points) {
    low.x = std::min(low.x, p.x), low.y = std::min(low.y, p.y);
    high.x = std::max(high.x, p.x), high.y = std::max(high.y, p.y);
  }
  std::unique_ptr<utHashTable> table = utHashTableInit(static_cast<int>(points.size()));
  if (!table) return kept;
  table->tolerance = xyTolerance;
  const Point3d box{high.x - low.x, high.y - low.y, 1.0};
  // The table compares plan positions only; the z of the first point met is the one kept.
  std::vector<Point3d> stored;
  for (const Point3d& p : points) {
    int found = 0;
    if (utHashStorePoint2D(*table, stored, {p.x, p.y, 1.0}, box, {low.x, low.y, 0.0}, found) < 0) return {};
    if (!found) kept.push_back(p);
  }
  return kept;
}

void dpCadLayersToTin() {
  std::string name = "CAD layers";
  std::vector<Point3d> points;
  if (!dxGetLayerPointsForTin(points, name) || points.empty()) return;
  std::vector<Point3d> kept = dpDropDuplicateCadPoints(points, GetXYTolerance());
  points = {};
  if (kept.empty()) return;
  tinrec* tin = tnNewTin(true, nullptr, name);
  if (!tin) return;
  tnSetActiveTin(tin);
  tnBuildTinFromPoints(std::move(kept), *tin);
  // Its properties and its "Select TINs" marker show the centre of what was built.
  dpComputeTinCentroids();
  // The new TIN is saved with the project.
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void dpInstallCadLayersToTinCommand() {
  cmSetCommandHandler(kCadLayersToTin, dpCadLayersToTin);
  cmSetEnableRule(kCadLayersToTin, dxHaveCADData);
}
