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

}  // namespace

void fdiFindGridItemsInPolygon(const Point3d* polygon, int count, bool is2D, int firstLayer, int lastLayer,
                               std::vector<bool>& bits) {
  if (!polygon) return;
  gridrec& g = geGrid(is2D);
  const bool byCell = g.gridType == kCellCentred;
  bits.assign(byCell ? g.cells.size() : g.nodes.size(), false);
  const auto inLayers = [&](int k) { return is2D || (k >= firstLayer && k <= lastLayer); };
  const double tolerance = GetXYTolerance();
  if (byCell) {
    for (gridcellrec* c : g.cells) {
      if (!inLayers(c->k())) continue;
      Point3d p;
      if (is2D)
        geGet2DCellCentroid(&p, static_cast<int>(c->id()));
      else
        geGet3DCellCentroid(&p, static_cast<int>(c->id()));
      if (bxPointInPolygon(polygon, count, p.x, p.y, tolerance) != kInside) continue;
      bits[c->id() - 1] = true;
      if (!is2D) c->gridFlags |= GRID_CELL_VISIBLE;
    }
  } else {
    for (const gridnoderec* n : g.nodes) {
      if (!inLayers(geGetNodeIndices(g, *n).k)) continue;
      Point3d p;
      if (is2D)
        geGet2DNodeLocation(&p, n->id());
      else
        geGet3DNodeLocation(&p, n->id());
      if (bxPointInPolygon(polygon, count, p.x, p.y, tolerance) == kInside) bits[n->id() - 1] = true;
    }
  }
  g.boundaryListsCurrent = 0;
}
