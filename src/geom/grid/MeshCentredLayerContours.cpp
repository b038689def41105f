/*
 * Contours a mesh-centred grid straight from its node values, with no corner or midside values in
 * between. The view decides which family of node planes is walked, and each quad of four nodes is
 * cut into triangles about its centre. They go to the colour fill if one is prepared, otherwise to
 * the grid's contour list, which must exist before the trace starts.
 */
#include "geom/grid/MeshCentredLayerContours.h"

#include <array>
#include <cstdlib>

#include "base/geom/Point3d.h"
#include "core/view/ViewTransform.h"
#include "data/GridNodes.h"
#include "display/ColorFill.h"
#include "display/contour/ContourLines.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "platform/BusyState.h"

namespace {

enum class PlaneFamily { Layers, Columns, Rows, None };

// The general view uses the layers. An ortho view along none of the three grid directions gives
// None, which the trace treats as nothing to draw, not as a failure.
PlaneFamily planeFamily() {
  if (!orGetOrthoMode()) return PlaneFamily::Layers;
  switch (orGetViewDirection()) {
    case kOrthoLayer: return PlaneFamily::Layers;
    case kOrthoColumn: return PlaneFamily::Columns;
    case kOrthoRow: return PlaneFamily::Rows;
    default: return PlaneFamily::None;
  }
}

// Whether the plane's normal, the world axis of the code, points towards the viewer.
bool normalFacesViewer(int axisCode) {
  const int axis = std::abs(axisCode);
  Point3d normal{axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0, axis == 3 ? 1.0 : 0.0};
  maWorldToViewPoint(normal, false);
  return normal.z > 0.0;
}

void contourTriangle(contourlistrec* list, const Point3d& a, const Point3d& b, const Point3d& c, float fa, float fb,
                     float fc) {
  if (!cnIsColorFillPrepared()) {
    cnContourTriangleFloat(list, a, b, c, fa, fb, fc);
    return;
  }
  const double vertices[12] = {a.x, a.y, a.z, fa, b.x, b.y, b.z, fb, c.x, c.y, c.z, fc};
  cnAddFillPolygon(3, vertices, nullptr, 0);
}

// The quad of four nodes (ids) about its centre, when a cell around each node is active.
void contourQuad(const gridrec& g, const std::array<int, 4>& ids) {
  Point3d p[4];
  float v[4];
  for (int n = 0; n < 4; ++n) {
    const gridnoderec* node = g.nodes[ids[n] - 1];
    // One inactive node is enough to leave the whole quad out, so contours end at the last quad
    // with four active nodes.
    if (!(node->flags & GRID_NODE_ACTIVE)) return;
    geGet3DNodeLocation(&p[n], ids[n]);
    v[n] = node->scalar();
  }
  // Four triangles about the mean point favour neither diagonal, and they also cover a quad whose
  // nodes are not in one plane. Values of 1, 2, 3 and 6 give the centre 3.
  const Point3d q{(p[0].x + p[1].x + p[2].x + p[3].x) / 4.0, (p[0].y + p[1].y + p[2].y + p[3].y) / 4.0,
                  (p[0].z + p[1].z + p[2].z + p[3].z) / 4.0};
  const float centre = (v[0] + v[1] + v[2] + v[3]) / 4.0f;
  for (int n = 0; n < 4; ++n) contourTriangle(g.contourList.get(), p[n], p[(n + 1) % 4], q, v[n], v[(n + 1) % 4], centre);
}

// The quads of node plane t, its first in-plane index outer.
void tracePlane(const gridrec& g, PlaneFamily family, int t, int ni, int nj, int nk) {
  auto id = [](int i, int j, int k) { return geGet3DNodeId(i, j, k); };
  // The ids must go round the quad, because contourQuad joins each node to the next in the list:
  // for i = 2, j = 3 that is (2, 3), (2, 4), (3, 4), (3, 3).
  if (family == PlaneFamily::Layers) {
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j)
        contourQuad(g, {id(i, j, t), id(i, j + 1, t), id(i + 1, j + 1, t), id(i + 1, j, t)});
  } else if (family == PlaneFamily::Columns) {
    for (int i = 1; i <= ni; ++i)
      for (int k = 1; k <= nk; ++k)
        contourQuad(g, {id(i, t, k), id(i, t, k + 1), id(i + 1, t, k + 1), id(i + 1, t, k)});
  } else {
    for (int j = 1; j <= nj; ++j)
      for (int k = 1; k <= nk; ++k)
        contourQuad(g, {id(t, j, k), id(t, j + 1, k), id(t, j + 1, k + 1), id(t, j, k + 1)});
  }
}

}  // namespace

bool gdiTraceMeshCenteredLayerContours(unsigned char* abort) {
  const gridrec& g = ge3DGrid();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const PlaneFamily family = planeFamily();
  if (family == PlaneFamily::None || !g.exists()) return true;
  // There is one more node plane than there are cells across: 5 layers have 6 planes.
  const int planes = (family == PlaneFamily::Layers ? nk : family == PlaneFamily::Columns ? nj : ni) + 1;
  const int normalCode = family == PlaneFamily::Layers ? g.kAxis : family == PlaneFamily::Columns ? g.jAxis : g.iAxis;
  const bool ortho = orGetOrthoMode() != 0;
  // The far planes first, so that the near ones are drawn over them.
  const bool downwards = !ortho && normalFacesViewer(normalCode);
  const int slice = ortho ? orGetCurrentSlice() : 0;
  for (int n = 0; n < planes && !*abort; ++n) {
    // With 6 planes, t runs from 6 down to 1 when the normal faces the viewer, otherwise from 1 to
    // 6.
    const int t = downwards ? planes - n : n + 1;
    // In an ortho view only the plane whose number is the current slice is traced.
    if (ortho && t != slice) continue;
    *abort = ouEscapePressed() != 0;
    // Escape is looked for once per plane; the plane at hand is still traced in full before the
    // loop ends.
    tracePlane(g, family, t, ni, nj, nk);
  }
  return true;
}
