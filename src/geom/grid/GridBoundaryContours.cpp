#include "geom/grid/GridBoundaryContours.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/geometry/TriList.h"
#include "display/ColorFill.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourLines.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSortOrders.h"
#include "geom/grid/LayerContourArrays.h"
#include "platform/BusyState.h"

namespace {

// Three corners (x, y, z) and their three values.
struct valuedtriangle {
  double corners[9];
  double values[3];
};

void contourTriangle(const valuedtriangle& t) {
  const Point3d a{t.corners[0], t.corners[1], t.corners[2]}, b{t.corners[3], t.corners[4], t.corners[5]},
      c{t.corners[6], t.corners[7], t.corners[8]};
  if (!cnIsColorFillPrepared()) {
    cnContourTriangle(ge3DGrid().contourList.get(), a, b, c, t.values[0], t.values[1], t.values[2]);
    return;
  }
  const double vertices[12] = {a.x, a.y, a.z, t.values[0], b.x, b.y, b.z, t.values[1], c.x, c.y, c.z, t.values[2]};
  cnAddFillPolygon(3, vertices, nullptr, 0);
}

}  // namespace

void gdDisp3DgridBoundaryContours(unsigned char* abort) {
  const gridrec& g = ge3DGrid();
  // A fill being made takes the faces from the back, with the lines drawn over it or not.
  const bool fill = cnIsColorFillPrepared();
  std::vector<valuedtriangle> collected;
  for (const materialzone* z = g.materialZones.get(); z && !*abort; z = z->next.get()) {
    if (z->id == -1 || !z->visible || !z->trilist) continue;
    const trilistrec& list = *z->trilist;
    for (int n = 0; n < list.numTriangles && !*abort; ++n) {
      const trianglerec& tri = list.triangles[n];
      valuedtriangle t;
      for (int c = 0; c < 3; ++c) {
        const Point3d& p = list.points[tri.corner[c]];
        t.corners[3 * c] = p.x, t.corners[3 * c + 1] = p.y, t.corners[3 * c + 2] = p.z;
        t.values[c] = g.nodes[list.elementIds[tri.corner[c]] - 1]->scalar();
      }
      if (fill) {
        collected.push_back(t);
        continue;
      }
      contourTriangle(t);
      *abort = ouEscapePressed() != 0;
    }
  }
  // Filled bands are painted from the back, so that the near faces cover the far ones.
  std::stable_sort(collected.begin(), collected.end(), [](const valuedtriangle& a, const valuedtriangle& b) {
    return gdCompareTriangleDepth(a.corners, b.corners) < 0;
  });
  for (size_t n = 0; n < collected.size() && !*abort; ++n) {
    contourTriangle(collected[n]);
    *abort = ouEscapePressed() != 0;
  }
}

void gdDraw3DGridBoundaryContours(unsigned char* abort) {
  gridrec& g = ge3DGrid();
  if (!g.contourList) {
    if (!cnNewContourListRecord(g.contourList)) return;
    gdDisp3DgridBoundaryContours(abort);
    if (*abort) {
      gdClearGridDisplayData(kClearGridContourLists);
      return;
    }
    cnSortContours(g.contourList.get(), 0.0, 0.0);
  }
  // The labels are made along the lines the first time they are drawn.
  ContourLabelList labels(g.contourLabels);
  cnDrawContourLines(g.contourList.get(), &labels);
}
