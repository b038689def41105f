/*
 * Draws the 3D grid's zone lists as filled faces or cell edges, and its box as a wireframe. Both
 * zone displays call bringZonesUpToDate, which rebuilds the lists when boundaryListsCurrent is
 * clear, and then walk the chain of materialZones past the hidden ones. Face colours come triangle
 * by triangle, between gdiBeginFaceColors and gdiEndFaceColors. The shell is kept in the grid's
 * shellTrilist and reused while shellBuilt and boundaryListsCurrent both hold. The extents come
 * straight from the nodes and need none of these lists.
 */
#include "geom/grid/GridDrawing.h"

#include <cfloat>
#include <cmath>
#include <functional>

#include "base/Messages.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/DispException.h"
#include "display/TriListDrawing.h"
#include "display/TriListEdges.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridFaceColors.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "platform/BusyState.h"

namespace {

// Cleared by gdMarkShellStale and set at the end of gdiBuild3DGridShell; while false, the next
// shell display rebuilds the list even if the grid still holds one.
bool shellBuilt = false;
// The contour options of the 3D grid.
constexpr int kGridDrawingContourSlot = 4;

drColor materialColor(int id) {
  const materialrec* m = mlGetMaterialById(id);
  // An id without a material gives a default-constructed colour, so callers need no null check.
  return m ? m->color : drColor{};
}

// Zones hidden by the user stay hidden across a rebuild: their ids and centres are kept and added
// back, without lists, behind the rebuilt zones.
void bringZonesUpToDate() {
  gridrec& g = ge3DGrid();
  if (g.boundaryListsCurrent) return;
  std::unique_ptr<materialzone> hidden;
  int hiddenCount = 0;
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get()) {
    if (z->visible) continue;
    materialzone* copy = mlNewMaterialzone(hidden, hiddenCount, z->id);
    copy->visible = 0;
    copy->centreX = z->centreX, copy->centreY = z->centreY, copy->centreZ = z->centreZ;
  }
  gdBuildAllGridBoundaryTrilists();
  // With zones 3 and 7 hidden and 1, 2 and 3 rebuilt, zone 3 is hidden again here and keeps its
  // new list, while 7 is appended below and the count goes from 3 to 4.
  for (materialzone* z = g.materialZones.get(); z; z = z->next.get())
    if (mlFindMaterialzone(hidden, z->id)) z->visible = 0;
  // Ends at the empty pointer that closes the chain, so appending is a single move and also works
  // when the rebuild left no zones.
  std::unique_ptr<materialzone>* tail = &g.materialZones;
  while (*tail) tail = &(*tail)->next;
  while (hidden) {
    // The rest of the chain is detached first; otherwise moving the head into the grid would take
    // every remaining hidden zone along, unchecked for duplicates.
    std::unique_ptr<materialzone> next = std::move(hidden->next);
    if (!mlFindMaterialzone(g.materialZones, hidden->id)) {
      *tail = std::move(hidden);
      tail = &(*tail)->next;
      ++g.numMaterialZones;
    }
    hidden = std::move(next);
  }
}

// The edges of every drawn zone: the inactive zone with its attribute while inactive cells are
// drawn, the others with the cell attribute in the colour the caller picks for the zone.
void drawZoneEdges(gridrec& g, const EDispAttLine& cells, const EDispAttLine& inactive,
                   const std::function<void(int zoneId)>& pickColor) {
  for (materialzone* z = g.materialZones.get(); z; z = z->next.get()) {
    // Zones added back by bringZonesUpToDate carry no trilist, so visibility alone is not enough
    // to go on.
    if (!z->visible || !z->trilist) continue;
    const bool inactiveZone = z->id == kInactiveZone;
    const EDispAttLine& att = inactiveZone ? inactive : cells;
    if (!att.IsOn()) continue;
    dpSetDispAtt(att);
    // Comes after the attribute because the zone's colour is meant to override the attribute's
    // own.
    if (!inactiveZone) pickColor(z->id);
    dpDisplayMtriListEdges(z->trilist, 0.0);
  }
}

Point3d normalOf(const trilistrec& list, int index) {
  // An index outside the list, as when it has no normals, gives straight up, so the facet's normal
  // array is filled in full.
  return index >= 0 && index < list.numNormals ? list.normals[index] : Point3d{0.0, 0.0, 1.0};
}

}  // namespace

void gdiDisplayZoneTrilist(trilistrec* list, double angle) {
  if (!list) return;
  const gridrec& g = ge3DGrid();
  const auto cellOf = [&g, list](int triangle) -> const gridcellrec* {
    const auto cell = list->idMap.find(triangle);
    // The map holds cell ids counted from 1: id 5 reads cells[4]. A triangle without an entry has
    // no cell.
    return cell == list->idMap.end() ? nullptr : g.cells[cell->second - 1];
  };
  // The cell of triangle 0 stands for the whole list here; on false nothing is drawn.
  if (!gdiBeginFaceColors(cellOf(0))) return;
  if (angle > 1e-6) dpiMarkFrontFacing(*list);
  for (int t = 0; t < list->numTriangles; ++t) {
    const trianglerec& tri = list->triangles[t];
    // A triangle without a cell is still drawn, in the colour already in force; only a cell that
    // is refused a colour is skipped.
    if (const gridcellrec* cell = cellOf(t); cell && !gdiSetCellFaceColor(*cell)) continue;
    Point3d corners[3], normals[4];
    for (int c = 0; c < 3; ++c) {
      corners[c] = list->points[tri.corner[c]];
      normals[c] = normalOf(*list, tri.cornerNormal[c]);
    }
    normals[3] = normalOf(*list, tri.faceNormal);
    dpDrawFacet(3, corners, normals, 0, nullptr, list->numNormals > 0 ? 1 : 0, 1);
    if (ouEscapePressed()) throw DispException("Escape");
  }
  gdiEndFaceColors();
}

bool gdDisplay3DGridFaces() {
  const grid3ddisprec& o = gd3DGridDisp;
  dpSetDispAtt(o.cells);
  bringZonesUpToDate();
  for (materialzone* z = ge3DGrid().materialZones.get(); z; z = z->next.get()) {
    if (!z->visible) continue;
    if (z->id == kInactiveZone) {
      if (!o.inactiveCell.IsOn()) continue;
      dpSetDispAtt(o.inactiveCell);
    } else {
      // Shows on triangles that map to no cell; the others get their colour cell by cell in
      // gdiDisplayZoneTrilist.
      dpSetColor(materialColor(z->id));
    }
    gdiDisplayZoneTrilist(z->trilist, 0.0);
  }
  return true;
}

bool gdDisplay3DGridCells() {
  const grid3ddisprec& o = gd3DGridDisp;
  dpSetDispAtt(o.cells);
  bringZonesUpToDate();
  drawZoneEdges(ge3DGrid(), o.cells, o.inactiveCell, [](int zoneId) { gdSet3DGridCellEdgeColor(materialColor(zoneId)); });
  return true;
}

void gdSet3DGridCellEdgeColor(const drColor& material) {
  const grid3ddisprec& o = gd3DGridDisp;
  if (o.cellEdgeColoring == kCellEdgesMaterial) return dpSetColor(material);
  // Returning without a call keeps the colour of the attribute the caller has just set.
  if (o.cellEdgeColoring != kCellEdgesAuto) return;
  if (o.gridContours.IsOn() && cnGetContourOptions(kGridDrawingContourSlot).method == kContourColorFill) return;
  if (!o.faces.IsOn())
    dpSetColor(material);
  else if (o.cellFaceColoring == kFacesByMaterial)
    dpSetContrastColor(material, true);
}

void gdMarkShellStale() { shellBuilt = false; }

// Under true layers the shell spans the active cells' own bottoms and tops, not the grid's box.
static void trueLayerShellHeights(double* bottom, double* top) {
  // The range starts inverted so that the first active cell sets both ends: cells spanning 2 to 5
  // and 4 to 9 give 2 and 9. Without an active cell low stays above high, and the caller's box
  // heights are left as they were.
  double low = DBL_MAX, high = -DBL_MAX;
  for (const gridcellrec* cell : ge3DGrid().cells) {
    if (!elIsGridCellActive(cell)) continue;
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    const GridCellIndices at = cell->indices();
    geGet3DCellBounds(at.i, at.j, at.k, &minX, &maxX, &minY, &maxY, &minZ, &maxZ);
    low = std::fmin(low, minZ);
    high = std::fmax(high, maxZ);
  }
  if (low > high) return;
  *bottom = low, *top = high;
}

void gdiBuild3DGridShell() {
  gridrec& g = ge3DGrid();
  geSetGridRotationMatrix(g);
  soFreeTriList(g.shellTrilist);
  trilistrec* list = soInitTriList();
  if (!list) return;
  Point3d normals[6];
  gdiInitFaceNormals(normals);
  list->normals.assign(normals, normals + 6);
  list->numNormals = 6;
  double b = g.originZ, t = g.originZ + g.lengthZ;
  if (gdIsTrueLayerDisplay()) trueLayerShellHeights(&b, &t);
  const double lx = g.lengthX, ly = g.lengthY;
  // Corners 0 to 3 run round the side at y = 0 and 4 to 7 repeat them at y = ly, so corner n + 4
  // lies opposite n. The edge table below relies on this order.
  const double corners[8][3] = {{0, 0, b},  {lx, 0, b},  {lx, 0, t},  {0, 0, t},
                                {0, ly, b}, {lx, ly, b}, {lx, ly, t}, {0, ly, t}};
  for (const auto& c : corners) {
    Point3d p = geGridToWorld(g, c[0], c[1], 0.0);
    // Only x and y come from the transform; b and t are already world heights, such as 10 and 15
    // for an origin of 10 and a height of 5.
    p.z = c[2];
    list->points.push_back(p);
  }
  const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& e : edges) {
    trianglerec r;
    r.corner[0] = e[0], r.corner[1] = e[1], r.corner[2] = e[0];
    r.type = 4;  // one segment from the first to the second point
    list->triangles.push_back(r);
  }
  list->numPoints = 8;
  list->numTriangles = 12;
  soComputeTriListExtents(list);
  g.shellTrilist = list;
  shellBuilt = true;
}

void gdDisplay3DGridShell() {
  // Edits that move layers mark the boundary lists out of date; the shell follows them.
  const gridrec& g = ge3DGrid();
  // Building the shell does not set boundaryListsCurrent, so until the zone lists are rebuilt each
  // call builds the shell anew.
  if (!shellBuilt || !g.shellTrilist || !g.boundaryListsCurrent) gdiBuild3DGridShell();
  dpSetDispAtt(gd3DGridDisp.gridShell);
  dpDisplayMtriListEdges(ge3DGrid().shellTrilist, 0.0);
}

bool gdGet3DGridExtents(double* minX, double* maxX, double* minY, double* maxY, double* minZ, double* maxZ,
                        bool activeOnly) {
  Point3d lo{DBL_MAX, DBL_MAX, DBL_MAX}, hi{-DBL_MAX, -DBL_MAX, -DBL_MAX};
  bool any = false;
  for (const gridnoderec* n : ge3DGrid().nodes) {
    if (activeOnly && !(n->flags & GRID_NODE_ACTIVE)) continue;
    Point3d p;
    geGet3DNodeLocation(&p, n->id());
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
    any = true;
  }
  // With activeOnly, a grid whose nodes are all inactive ends here too; zeros keep the inverted
  // start values from reaching the caller.
  if (!any) lo = hi = {0.0, 0.0, 0.0};
  *minX = lo.x, *maxX = hi.x, *minY = lo.y, *maxY = hi.y, *minZ = lo.z, *maxZ = hi.z;
  return any;
}
