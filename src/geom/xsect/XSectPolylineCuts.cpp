/*
 * Cuts solids, the grid or the mesh along a polyline by running one cut for each pair of
 * neighbouring points, so four points make three cuts. Each entry point makes one section and
 * hands it to its cutters, which add the layers. Grid and mesh sections then get their data sets
 * mapped, after an empty section has been removed. The selection update and redraw come last.
 */
#include "geom/xsect/XSectPolylineCuts.h"

#include "base/progress/Progress.h"
#include "core/geometry/TriList.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridTempLocations.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/FastXSect.h"
#include "geom/xsect/FastXSectCells.h"
#include "geom/xsect/XSectDataMapping.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// A segment that cuts nothing must not take the section from the segments after it, so an empty
// grid or mesh section goes only when the whole polyline is done.
void deleteWhenEmpty(xsectrec*& section) {
  if (section && !section->layers) xsDeleteXSection(section);
}

void finishCut() {
  seSetXSectSelectionChanged();
  drRequestRedraw(0);
}

}  // namespace

void xsCutSolidsAlongPolyline(const IntPoint2d* points, int count) {
  EWaitCursor busy;
  xsectrec* section = xsNewXSection(1, XSECT_SOLID);
  if (section && count >= 2) {
    for (solidrec* solid : soGetSolids()) {
      if (!solid->visible) continue;
      for (int k = 0; k + 1 < count; ++k) {
        // A fresh cutter for each solid and segment, so nothing carries over from the cut before.
        EFastXSectSolid cutter;
        cutter.SetXSection(section);
        cutter.SetCutLine(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y);
        if (const trilistrec* list = soGetSolidTriList(solid)) {
          cutter.SetInput(list->points.data(), list->numPoints, list->triangles.data(), list->numTriangles);
          cutter.SetMaterialId(solid->material);
        }
        cutter.ComputeXSect();
      }
    }
  }
  finishCut();
}

void xsCutGridAlongPolyline(const IntPoint2d* points, int count) {
  // A count of zero or less gives an empty copy, which cuts nothing.
  const std::vector<IntPoint2d> copy(points, points + (count > 0 ? count : 0));
  ouCallInGuiThread([&copy] { return xsiCutGridSegments(&copy); });
}

int xsiCutGridSegments(const std::vector<IntPoint2d>* points) {
  if (!points) return 0;
  EWaitCursor busy;
  // The section takes the grid's datasets, its elevations among them: stale ones are built first.
  geRefreshGridElevations(false);
  // Turned on before cutting and off again below, also when no section could be made; the two
  // calls must stay paired.
  geTemp3DNodeLocations(1);
  xsectrec* section = xsNewXSection(1, XSECT_GRID);
  if (section) {
    // Written as k + 1 < size because size() - 1 would wrap round for an empty vector.
    for (size_t k = 0; k + 1 < points->size(); ++k) {
      EFastXSectGrid cutter;
      cutter.SetXSection(section);
      cutter.SetCutLine((*points)[k].x, (*points)[k].y, (*points)[k + 1].x, (*points)[k + 1].y);
      cutter.ComputeXSect();
    }
    deleteWhenEmpty(section);
  }
  geTemp3DNodeLocations(0);
  xsMapDataSetsToXSections(XSECT_GRID);
  finishCut();
  return 1;
}

void xsCutMeshAlongPolyline(const IntPoint2d* points, int count) {
  EWaitCursor busy;
  xsectrec* section = xsNewXSection(1, XSECT_MESH);
  if (section) {
    EFastXSectMesh cutter;
    cutter.SetXSection(section);
    // The entities are collected once and the same cutter serves every segment; only the cut line
    // changes.
    cutter.CollectMeshEntities();
    for (int k = 0; k + 1 < count; ++k) {
      cutter.SetCutLine(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y);
      cutter.ComputeXSect();
    }
    deleteWhenEmpty(section);
  }
  xsMapDataSetsToXSections(XSECT_MESH);
  finishCut();
}
