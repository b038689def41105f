#include "geom/xsect/XSectPolylineCuts.h"

#include "base/progress/Progress.h"
#include "geom/solid/TriList.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/FastXSect.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"
#include "wingui/redraw/RedrawRequests.h"

void xsCutSolidsAlongPolyline(const IntPoint2d* points, int count) {
  EWaitCursor busy;
  xsectrec* section = xsNewXSection(1, XSECT_SOLID);
  if (section && count >= 2) {
    for (solidrec* solid : soGetSolids()) {
      if (!solid->visible) continue;
      for (int k = 0; k + 1 < count; ++k) {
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
  seSetXSectSelectionChanged();
  drRequestRedraw(0);
}
