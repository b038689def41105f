/*
 * Outlines the active, and if wanted the inactive, areas of grid layers or of the ortho slice. The
 * build walks the cells of each plane and adds a line wherever a neighbour is absent or differs in
 * activity; the draw call builds the list on demand and then draws it. Both share one module-wide
 * list, which stays as it is until it is freed or built again.
 */
#include "geom/grid/LayerBoundaryEdges.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/TrueLayers.h"

namespace {

std::vector<gridboundaryedge> edges;
// Tells a list that was built and came out empty from one not built yet, so that drawing does not
// rebuild an empty one each time.
bool allocated = false;

// The cell's indices from its in-plane indices (a, b) and the plane's fixed index.
void toIJK(int direction, int a, int b, int plane, int ijk[3]) {
  // For the column direction, a = 4, b = 2 and plane = 7 give cell (4, 7, 2).
  if (direction == kOrthoLayer) ijk[0] = a, ijk[1] = b, ijk[2] = plane;
  else if (direction == kOrthoColumn) ijk[0] = a, ijk[1] = plane, ijk[2] = b;
  else ijk[0] = plane, ijk[1] = a, ijk[2] = b;
}

// Grid directions (0 i+1 .. 5 k-1) of the in-plane a and b indices.
void inPlaneDirections(int direction, int* aDir, int* bDir) {
  *aDir = direction == kOrthoRow ? 2 : 0;
  *bDir = direction == kOrthoLayer ? 2 : 4;
}

// The world point of node (a, b) of the plane's lower node plane, moved onto the cell's centre
// plane along the world axis of the plane's own grid axis.
Point3d cornerOnCentrePlane(int direction, int a, int b, int plane, int axis, const Point3d& centroid) {
  int ijk[3];
  toIJK(direction, a, b, plane, ijk);
  Point3d p;
  geGet3DNodeXYZ(&p, ijk[0], ijk[1], ijk[2]);
  double* along[3] = {&p.x, &p.y, &p.z};
  const double* centre[3] = {&centroid.x, &centroid.y, &centroid.z};
  *along[axis - 1] = *centre[axis - 1];
  return p;
}

}  // namespace

// Refers to the module's own list, so its contents change with the next build or free.
const std::vector<gridboundaryedge>& gdGetBoundaryEdges() { return edges; }
bool gdIsBoundaryListAllocated() { return allocated; }

bool gdGetBoundaryEdgeListExtents(Point3d* minimum, Point3d* maximum) {
  // On false the two points are left untouched.
  if (!allocated || edges.empty()) return false;
  *minimum = *maximum = edges.front().a;
  for (const gridboundaryedge& e : edges)
    for (const Point3d& p : {e.a, e.b}) {
      minimum->x = std::min(minimum->x, p.x), maximum->x = std::max(maximum->x, p.x);
      minimum->y = std::min(minimum->y, p.y), maximum->y = std::max(maximum->y, p.y);
      minimum->z = std::min(minimum->z, p.z), maximum->z = std::max(maximum->z, p.z);
    }
  return true;
}

void gdiAddEdgeToBoundaryList(const Point3d& a, const Point3d& b, int value) {
  if (!allocated) return;
  // Grows by half and one more, from 100 to 151; the one lets a list of capacity 0 grow too.
  if (edges.size() == edges.capacity()) edges.reserve(edges.capacity() + edges.capacity() / 2 + 1);
  edges.push_back({a, b, value});
}

void gdiFreeBoundaryList() {
  edges = {};
  allocated = false;
}

void gdBuildLayerBoundaryEdges() {
  const grid3ddisprec& o = gd3DGridDisp;
  if (!o.layerBoundary.IsOn()) return;
  gridrec& g = ge3DGrid();
  int n[3] = {0, 0, 0};
  geGet3DGridDimensions(&n[0], &n[1], &n[2]);
  const bool ortho = orGetOrthoMode() == 1;
  const int direction = ortho ? orGetViewDirection() : kOrthoLayer;
  const int fixedIndex = direction == kOrthoLayer ? 2 : direction == kOrthoColumn ? 1 : 0;
  const int na = direction == kOrthoRow ? n[1] : n[0];
  const int nb = direction == kOrthoLayer ? n[1] : n[2];
  const int planes = n[fixedIndex];
  if (planes < 1) return;
  // A slice past the last layer (a mesh-centred grid's bottom node plane) outlines the last one.
  const int first = ortho ? std::min(std::max(orSliceToCellIndex(-1), 1), planes) : 1;
  // Outside the ortho view each layer is outlined, in ortho just the slice.
  const int last = ortho ? first : planes;
  try {
    gdiFreeBoundaryList();
    // Room for the outline of a full rectangle in each plane: 10 by 5 cells need 2 * 15 = 30
    // edges. More are added as inner borders turn up.
    edges.reserve(static_cast<size_t>(2) * (na + nb) * (last - first + 1));
    // Set once the memory is there; after a failure it stays false and the next draw tries again.
    allocated = true;
  } catch (const std::bad_alloc&) {
    gdiFreeBoundaryList();
    return;
  }
  // The world axis, 1 to 3, that the plane's fixed index runs along, which is the coordinate the
  // corners take from the centroid.
  const int axis = std::abs(direction == kOrthoLayer ? g.kAxis : direction == kOrthoColumn ? g.jAxis : g.iAxis);
  const bool trueLayerSections = direction != kOrthoLayer && gdIsTrueLayerDisplay();
  const bool inactiveShown = o.inactiveCell.IsOn() != 0;
  const bool topLayerOnly = gdIsTopLayerArraySource(gdLayerContourOpts.source);
  int aDir = 0, bDir = 0;
  inPlaneDirections(direction, &aDir, &bDir);
  for (int plane = first; plane <= last; ++plane)
    for (int a = 1; a <= na; ++a)
      for (int b = 1; b <= nb; ++b) {
        int ijk[3];
        toIJK(direction, a, b, plane, ijk);
        const gridcellrec* cell = geGet3DCell(ijk[0], ijk[1], ijk[2]);
        if (!cell || (topLayerOnly && cell->k() != 1)) continue;
        const bool active = g.IsCellActive(static_cast<int>(cell->id()));
        if (!active && !inactiveShown) continue;
        // The value picks the line style when drawing: 1 the layer boundary, 2 the inactive cells.
        const int value = active ? 1 : 2;
        Point3d centroid;
        geGet3DCellCentroid(&centroid, static_cast<int>(cell->id()));
        auto corner = [&](int da, int db) {
          return cornerOnCentrePlane(direction, a + da, b + db, plane, axis, centroid);
        };
        // Each side: its direction and the two corners it shares with the neighbour.
        const struct {
          int dir, a0, b0, a1, b1;
        } sides[4] = {{aDir, 1, 0, 1, 1}, {aDir + 1, 0, 0, 0, 1}, {bDir, 0, 1, 1, 1}, {bDir + 1, 0, 0, 1, 0}};
        for (const auto& side : sides) {
          const gridcellrec* neighbour = geGet3DCellNeighbor(cell, side.dir);
          // Between an active and a shown inactive cell both sides add the line, each with its own
          // value.
          if (neighbour && g.IsCellActive(static_cast<int>(neighbour->id())) == active) continue;
          const Point3d p0 = corner(side.a0, side.b0), p1 = corner(side.a1, side.b1);
          // Directions 4 and 5 cross k. The side is drawn in two pieces so that it can bend at the
          // centre of the cell's top or bottom.
          if (trueLayerSections && side.dir >= 4) {
            // Across k under true layers: through the centre of the cell's top (k - 1) or bottom.
            Point3d mid;
            if (side.dir == 5)
              tlGetCellTopCentre(&mid, static_cast<int>(cell->id()));
            else
              tlGetCellBottomCentre(&mid, static_cast<int>(cell->id()));
            gdiAddEdgeToBoundaryList(p0, mid, value);
            gdiAddEdgeToBoundaryList(mid, p1, value);
          } else {
            gdiAddEdgeToBoundaryList(p0, p1, value);
          }
        }
      }
}

bool gdDrawLayerBoundaryEdges() {
  if (!allocated) gdBuildLayerBoundaryEdges();
  const grid3ddisprec& o = gd3DGridDisp;
  if (!allocated || !o.layerBoundary.IsOn() || edges.empty()) return false;
  // No edge has value 0, so the first one sets the attributes; after that they are set just where
  // the value changes.
  int applied = 0;
  for (const gridboundaryedge& e : edges) {
    if (e.value != applied) dpSetDispAtt(e.value == 1 ? o.layerBoundary : o.inactiveCell);
    applied = e.value;
    dpDrawLine(e.a, e.b);
  }
  return true;
}
