/*
 * Turns the contour lines of one data object into arcs. cnContoursToArcs makes a new coverage and
 * activates it, contourListOf finds the line list for the module number, and
 * cnConvertContoursToArcs creates the arcs and then merges coincident points. A refused view and a
 * failed conversion take the same way out: the new coverage is deleted and the one active before
 * is made active again.
 */
#include "map/edit/ContoursToArcs.h"

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/view/DataExtents.h"
#include "data/tree/TreeServices.h"
#include "display/contour/ContourChaining.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/CoincidentPoints.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { kTinContours = 0, kMeshContours = 3, kGrid2DContours = 4, kGrid3DContours = 7 };
constexpr int kMapModule = 9;
constexpr int kOrthoLayerView = 1;

// The list of the object, or null; the 3D grid's warning comes first when its view cannot give
// layer contours (false then).
bool contourListOf(int moduleKind, contourlistrec** list) {
  *list = nullptr;
  // A missing TIN or list still gives true with a null list, so that cnConvertContoursToArcs
  // issues the warning. An unknown module number gives false with no message.
  switch (moduleKind) {
    case kTinContours:
      if (tinrec* tin = tnGetActiveTin()) *list = tnGetTinContourList(*tin);
      return true;
    case kMeshContours: *list = md2DMeshContours().lines.get(); return true;
    case kGrid2DContours: *list = ge2DGrid().contourList.get(); return true;
    case kGrid3DContours: {
      gridrec& grid = ge3DGrid();
      // Outside ortho mode a grid with countZ 1 passes and one with countZ 5 is refused. In ortho
      // mode the view direction decides, whatever countZ is.
      if (!orGetOrthoMode() && grid.countZ > 1) {
        utMessage(MSG_WARNING, "Must be in ortho mode to do this for grids with multiple layers.");
        return false;
      }
      if (orGetOrthoMode() && orGetViewDirection() != kOrthoLayerView) {
        utMessage(MSG_WARNING, "Must be in plan view to do this.");
        return false;
      }
      *list = grid.contourList.get();
      return true;
    }
    default: return false;
  }
}

}  // namespace

bool cnConvertContoursToArcs(coveragerec* coverage, contourlistrec* list, double xyTolerance, bool setZ,
                             const double* zTolerance) {
  if (!coverage) return false;
  if (!list) {
    utMessage(MSG_WARNING, "No linear contours exist. Aborting.");
    return false;
  }
  // Drawing chains the segments only for splines and labels; arcs need whole lines always.
  if (!list->sorted) cnSortContourListRecord(*list, xyTolerance, zTolerance);
  for (contourvalueentry& entry : list->values)
    for (contourlooprec& line : entry.loops) {
      // This changes the points in the caller's list, so they keep the new z after the conversion.
      if (setZ)
        for (Point3d& p : line.points) p.z = entry.value;
      feCreateArcFromPoints(coverage, line.points.data(), static_cast<int>(line.points.size()));
    }
  // Runs once after the last line, so that points of different contour lines can merge as well.
  feCleanCoincidentNodesAndVertices(xyTolerance, coverage);
  return true;
}

void cnContoursToArcs(int moduleKind) {
  // Taken before the new coverage becomes active, because the failure path has to put it back.
  coveragerec* previous = feGetActiveCoverage();
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetModuleRoot(kMapModule));
  if (!coverage) return;
  coverage->SetName("Contours");
  feSetActiveCoverage(coverage, true);
  bool empty = false;
  ComputeDataExtents(&empty, 0, kExtentsAllParts);
  contourlistrec* list = nullptr;
  if (!contourListOf(moduleKind, &list) ||
      !cnConvertContoursToArcs(coverage, list, GetXYTolerance(), true, &gmToleranceZ)) {
    feDeleteCoverage(coverage, &feCoverageList);
    feSetActiveCoverage(previous, true);
    return;
  }
  feSetMapDisplayDirty();
  utMessage(MSG_INFO, "Contour conversion to arcs complete.");
  drRequestRedraw(0);
}
