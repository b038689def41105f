/*
 * Builds a 2D or 3D grid over the extents of the active coverage. Refine points are gathered from
 * the active and the other coverages through callbacks, and the user is asked which to use when
 * there is a choice. Without refine points the work goes to the plain grid creation; otherwise a
 * dialog is run, the old grid is deleted, and the points are turned into grid coordinates for the
 * adaptive builder. The grid record holds the origin and rotation used for that conversion, so
 * they must be set before any point is converted.
 */
#include "app/grid/MapToGrid.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/grid/GridCreateCommands.h"
#include "geom/grid/OrthoCommands.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/tree/Questions.h"
#include "geom/grid/CoverageRefineSource.h"
#include "geom/grid/GridAdaptiveBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kMapToGridGridModified = 0x1;
enum Usage { kUseNone = 0, kUseActive = 1, kUseAll = 2 };

// The cell counts every map command starts from: the remembered ones at the first command.
int* savedCounts() {
  static bool taken = false;
  static int counts[3] = {10, 10, 10};
  if (!taken) {
    const gridcreaterec& remembered = fdiRememberedCreateParams();
    counts[0] = remembered.numCellsX, counts[1] = remembered.numCellsY, counts[2] = remembered.numCellsZ;
    taken = true;
  }
  return counts;
}

void deleteGrid(bool is2D) {
  if (is2D)
    daDelete2DGridData();
  else
    daDelete3DGridData(0);
}

bool plainCreation(bool is2D) {
  const bool built = fdiCreateGrid(is2D, kCreateFromMap, true, 0);
  if (built) {
    FrameAllData(0, 0);
    drRequestRedraw(0);
  }
  setProjectModifiedFlags(kMapToGridGridModified, 1);
  return built;
}

// The refine usage, kUseNone for the plain creation; false on Cancel.
bool chooseUsage(bool activeHas, int othersWith, int* usage) {
  if (!activeHas && othersWith == 0) {
    *usage = kUseNone;
    return true;
  }
  if (activeHas && othersWith == 0) {
    *usage = kUseActive;
    return true;
  }
  // The first button's meaning depends on activeHas, so choice 0 has to be translated. With no
  // points in the active coverage and two other coverages that have some, 0 means kUseNone and 1
  // means kUseAll.
  int choice = 0;
  const std::string first = activeHas ? "Use refine points in active coverage only" : "Use no refine points";
  if (!utAskRadioGroup("Refine Point Usage", first, "Use all refine points", &choice, nullptr)) return false;
  *usage = choice == 1 ? kUseAll : activeHas ? kUseActive : kUseNone;
  return true;
}

// The matrices are computed from the record, so both calls must come after the fields are set. A
// 2D grid keeps its kAxis untouched.
void takeOrientation(gridrec& g, const gridcreaterec& p) {
  g.iAxis = p.iAxis, g.jAxis = p.jAxis;
  if (!p.is2D) g.kAxis = p.kAxis;
  g.originX = p.originX, g.originY = p.originY, g.originZ = p.originZ;
  g.rotation = p.rotation;
  g.lengthX = p.lengthX, g.lengthY = p.lengthY, g.lengthZ = p.lengthZ;
  geSetGridRotationMatrix(g);
  geSetGridInverseRotationMatrix(g);
}

// The sign of an axis code gives only its direction, so it is dropped: an iAxis of -2 with
// numCellsY 20 gives 20 cells along i. Codes other than 1 and 2 count as z.
int countAlong(const gridcreaterec& p, int code) {
  const int a = std::abs(code);
  return a == 1 ? p.numCellsX : a == 2 ? p.numCellsY : p.numCellsZ;
}

}  // namespace

bool fdiCheckRefinePoints(gridcreaterec& p) {
  // The counts are filled before the early return, so they are set even when there are no refine
  // points to check.
  p.cellsI = countAlong(p, p.iAxis);
  p.cellsJ = countAlong(p, p.jAxis);
  p.cellsK = countAlong(p, p.kAxis);
  const CoverageRefineSource& source = fdiCoverageRefineSource();
  if (!source.refinePointsToCheck) return true;
  gridrec& g = geGrid(p.is2D);
  // geWorldToGrid works from the grid record, so the origin and rotation under check have to be
  // put there first.
  g.originX = p.originX, g.originY = p.originY, g.originZ = p.originZ;
  g.rotation = p.rotation;
  geSetGridRotationMatrix(g);
  geSetGridInverseRotationMatrix(g);
  bool ok = true;
  for (const MapRefineFeature& f : source.refinePointsToCheck(p.refineUsage == kUseActive)) {
    const Point3d local = geWorldToGrid(g, f.x, f.y, 0.0);
    char text[200];
    std::snprintf(text, sizeof text,
                  "The refine point at (%g, %g) is outside the grid boundaries. Adjust grid or map boundaries or move "
                  "point.",
                  f.x, f.y);
    // Points exactly on the boundary pass. Each axis is tested by itself: in a 100 by 50 grid a
    // point at local (120, 60) warns twice, one at (120, 20) once.
    for (const bool outside : {local.x < 0.0 || local.x > p.lengthX, local.y < 0.0 || local.y > p.lengthY})
      if (outside) {
        utMessage(MSG_WARNING, text);
        ok = false;
      }
  }
  return ok;
}

bool fdiMapToGrid(bool is2D) {
  int* counts = savedCounts();
  Point3d min, max;
  feGetActiveCoverageExtents(min, max);
  const CoverageRefineSource& source = fdiCoverageRefineSource();
  std::vector<MapRefineFeature> active, others;
  // The active coverage's own refine points count when its attribute set belongs to a conceptual
  // model of the MODFLOW kind.
  const coveragerec* coverage = feGetActiveCoverage();
  if (coverage && fcGetCoverageAtts(coverage) && source.activeCoverageIsModflow && source.activeCoverageIsModflow() &&
      source.activeCoverageRefinePoints)
    active = source.activeCoverageRefinePoints();
  int othersWith = 0;
  if (source.otherCoverageRefinePoints)
    for (const std::vector<MapRefineFeature>& coverage : source.otherCoverageRefinePoints()) {
      // Counts coverages that have points, not the points; chooseUsage needs only to know whether
      // there are any.
      if (!coverage.empty()) ++othersWith;
      others.insert(others.end(), coverage.begin(), coverage.end());
    }
  const int refineCount = static_cast<int>(active.size() + others.size());
  int usage = kUseNone;
  // Cancel leaves here before any grid is touched.
  if (!chooseUsage(!active.empty(), othersWith, &usage)) return false;
  if (usage == kUseNone) return plainCreation(is2D);

  gridcreaterec p = fdiRememberedCreateParams();
  p.fromMap = 1;
  p.is2D = is2D ? 1 : 0;
  p.refineCountX = p.refineCountY = refineCount;
  // The box becomes an origin and lengths: x from 100 to 600 gives originX 100 and lengthX 500.
  p.originX = min.x, p.originY = min.y, p.originZ = min.z;
  p.lengthX = max.x - min.x, p.lengthY = max.y - min.y, p.lengthZ = max.z - min.z;
  p.numCellsX = counts[0], p.numCellsY = counts[1], p.numCellsZ = counts[2];
  p.refineUsage = usage;
  p.rotation = 0.0;
  bool built = false;
  if (fdiRunCreateGridDialog(p, kCreateFromMap)) {
    // Only an accepted dialog replaces the old grid.
    deleteGrid(is2D);
    gridrec& g = geGrid(is2D);
    // Must come after the deletion and before the loop below, which converts points with this
    // record's matrices.
    takeOrientation(g, p);
    std::vector<MapRefineFeature> features = usage == kUseAll ? others : std::vector<MapRefineFeature>{};
    features.insert(features.end(), active.begin(), active.end());
    for (const MapRefineFeature& f : features) {
      const Point3d local = geWorldToGrid(g, f.x, f.y, 0.0);
      // One feature refines two axes, so its refine settings are copied and entered once with the
      // local x and once with the local y.
      refinepointrec r = f.refine;
      r.position = local.x;
      p.refineCentreX.push_back(r);
      r.position = local.y;
      p.refineCentreY.push_back(r);
    }
    fdiFilterRefinePoints(p.refineCentreX, p.lengthX, p.refineBoundaryX);
    fdiFilterRefinePoints(p.refineCentreY, p.lengthY, p.refineBoundaryY);
    if (!is2D) fdiFilterRefinePoints(p.refineCentreZ, p.lengthZ, p.refineBoundaryZ);
    // The answer is the builder's, so a grid that could not be built is never reported as made.
    if (is2D) {
      // The builder runs only if the check of the refine data passes; a failure in either leaves
      // built false, and the grid is deleted below.
      built = fdiCheck2DRefineInfo(p) && fdiBuild2DAdaptiveGrid(p);
    } else {
      built = fdiCheck3DRefineInfo(p) && fdiBuild3DAdaptiveGrid(p);
      if (built) orCmdOrthoMode();
    }
    if (!built) deleteGrid(is2D);
  }
  setProjectModifiedFlags(kMapToGridGridModified, 1);
  return built;
}

// OK only gives leave to go on. On the path with refine points the old grid stays until the dialog
// is accepted, so cancelling there keeps it.
void fdiCmdMapTo2DGrid() {
  if (ge2DGrid().exists()) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one 2D grid can be displayed; delete existing grid?", &ok);
    if (!ok) return;
  }
  fdiMapToGrid(true);
  drRequestRedraw(0);
}

void fdiCmdMapTo3DGrid() {
  if (!geMapTo3DGrid()) return;
  fdiMapToGrid(false);
  drRequestRedraw(0);
}
