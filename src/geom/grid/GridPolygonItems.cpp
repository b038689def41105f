/*
 * Selects grid cells or nodes by testing their x and y against a polygon. The grid type decides
 * between cells and nodes, while the 3D entry point for showing cells takes cells on either type.
 * Both routes share markCellsInPolygon, which also switches on visibility in 3D, and both end by
 * resetting the grid's boundaryListsCurrent.
 */
#include "geom/grid/GridPolygonItems.h"

#include "base/geom/Polygons.h"
#include "core/view/DataExtents.h"
#include "data/GridNodes.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"

namespace {

constexpr int kInside = 1;

// The cells of the grid in the layer range whose centres lie inside the polygon; on the 3D grid they
// are made visible.
void markCellsInPolygon(gridrec& g, const Point3d* polygon, int count, bool is2D, int firstLayer, int lastLayer,
                        std::vector<bool>& bits) {
  // Earlier contents of bits are dropped, so results from several polygons must be merged by the
  // caller.
  bits.assign(g.cells.size(), false);
  const double tolerance = GetXYTolerance();
  for (gridcellrec* c : g.cells) {
    if (!is2D && (c->k() < firstLayer || c->k() > lastLayer)) continue;
    Point3d p;
    if (is2D)
      geGet2DCellCentroid(&p, static_cast<int>(c->id()));
    else
      geGet3DCellCentroid(&p, static_cast<int>(c->id()));
    if (bxPointInPolygon(polygon, count, p.x, p.y, tolerance) != kInside) continue;
    bits[c->id() - 1] = true;
    // The flag is only switched on: cells outside the polygon or the layer range keep the
    // visibility they had.
    if (!is2D) c->gridFlags |= GRID_CELL_VISIBLE;
  }
  g.boundaryListsCurrent = 0;
}

}  // namespace

void fdiFindGridItemsInPolygon(const Point3d* polygon, int count, bool is2D, int firstLayer, int lastLayer,
                               std::vector<bool>& bits) {
  if (!polygon) return;
  gridrec& g = geGrid(is2D);
  if (g.gridType == kCellCentred) {
    markCellsInPolygon(g, polygon, count, is2D, firstLayer, lastLayer, bits);
    return;
  }
  bits.assign(g.nodes.size(), false);
  // Here k is a node index, which runs one past the last cell layer. To take in both faces of cell
  // layer 3, the range must be 3..4.
  const auto inLayers = [&](int k) { return is2D || (k >= firstLayer && k <= lastLayer); };
  const double tolerance = GetXYTolerance();
  for (const gridnoderec* n : g.nodes) {
    if (!inLayers(geGetNodeIndices(g, *n).k)) continue;
    Point3d p;
    if (is2D)
      geGet2DNodeLocation(&p, n->id());
    else
      geGet3DNodeLocation(&p, n->id());
    if (bxPointInPolygon(polygon, count, p.x, p.y, tolerance) == kInside) bits[n->id() - 1] = true;
  }
  g.boundaryListsCurrent = 0;
}

void fdiShow3DCellsInPolygon(const Point3d* polygon, int count, int firstLayer, int lastLayer,
                             std::vector<bool>& bits) {
  // With a null polygon bits is not even resized, so the caller must not count on its length.
  if (polygon) markCellsInPolygon(ge3DGrid(), polygon, count, false, firstLayer, lastLayer, bits);
}
