/*
 * Turns cell ids into symbols, texts and walls in the display list being recorded. Ids come from
 * the model data's boundary lists, from positions in the IBOUND array or from positions in the
 * grid's cell array; mfCellById resolves the first two kinds to a cell record. Cells that pass the
 * filters are drawn at their centroid. Barriers take another path: they come from linked lists of
 * cell pairs, and the wall is built from the grid nodes between the two cells. The display options
 * and the current ortho slice are shared state, read afresh on every call.
 */
#include "models/modflow/display/ModflowCellSymbols.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/geom/Polygons.h"
#include "base/text/FormatReal.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Values of orGetViewDirection. The direction decides which index the slice number is compared
// with: k for a layer view, i for a row view, j for a column view.
enum { kLayerView = 1, kRowView = 2, kColumnView = 3 };

bool isShownAndActive(const gridcellrec& cell) {
  return mfIsCellVisible(cell) && elIsGridCellActive(&cell) && mfPassesSliceFilter(cell);
}

void drawSymbolAtCell(int id, const EDispAttSymbol& att) {
  Point3d p;
  geGet3DCellCentroid(&p, id);
  dpDrawAttSymbol(p.x, p.y, p.z, att);
}

int lakeId(const gridcellrec& cell) {
  // A cell without a record counts as lake 0, so the test for ids above 0 drops it together with
  // the cells carrying -1.
  return mfCellRecord(&cell) ? mfCellRecord(&cell)->lakeNumber : 0;
}

// Runs the routine for every cell of a lake that passes the slice filter; a cell whose lake id was
// never set carries -1 and belongs to no lake.
template <typename Routine>
void forEachLakeCell(Routine routine) {
  if (!mfSimulation()) return;
  const GridCellArray& cells = ge3DGrid().cells;
  for (std::size_t index = 0; index < cells.size(); ++index) {
    const gridcellrec* cell = cells[index];
    // Array positions start at 0 and cell ids at 1, so position 0 is passed on as id 1. Only the
    // slice filter is applied here; visibility and activity play no part for lake cells.
    if (cell && lakeId(*cell) > 0 && mfPassesSliceFilter(*cell)) routine(static_cast<int>(index) + 1, lakeId(*cell));
  }
}

// A wall stands between two cells, so in row and column views it belongs to the slice of either
// one: a barrier between rows 3 and 4 shows in slice 3 and in slice 4. A layer view looks at the
// first cell only, whose layer also supplies the wall's corners.
bool barrierInSlice(const gridcellrec& a, const gridcellrec& b) {
  if (orGetOrthoMode() != 1) return true;
  const int s = orGetCurrentSlice();
  switch (orGetViewDirection()) {
    case kLayerView:
      return a.k() == s;
    case kRowView:
      return a.i() == s || b.i() == s;
    case kColumnView:
      return a.j() == s || b.j() == s;
    default: return false;
  }
}

// The wall's corners as grid nodes in the first cell's layer; false when the cells share neither
// row nor column.
bool barrierCorners(const gridcellrec& a, const gridcellrec& b, Point3d corners[4]) {
  const int k = a.k();
  if (a.i() == b.i()) {
    // Cell j lies between node columns j and j + 1, so the face shared by columns 4 and 5 is node
    // column min(4, 5) + 1 = 5, whichever cell comes first.
    const int o = std::min(a.j(), b.j()) + 1;
    geGet3DNodeXYZ(&corners[0], a.i(), o, k);
    geGet3DNodeXYZ(&corners[1], a.i() + 1, o, k);
    geGet3DNodeXYZ(&corners[2], a.i() + 1, o, k + 1);
    geGet3DNodeXYZ(&corners[3], a.i(), o, k + 1);
    return true;
  }
  if (a.j() == b.j()) {
    // The same rule for rows: cells in rows 7 and 6 share node row min(7, 6) + 1 = 7.
    const int m = std::min(a.i(), b.i()) + 1;
    geGet3DNodeXYZ(&corners[0], m, a.j(), k);
    geGet3DNodeXYZ(&corners[1], m, a.j() + 1, k);
    geGet3DNodeXYZ(&corners[2], m, a.j() + 1, k + 1);
    geGet3DNodeXYZ(&corners[3], m, a.j(), k + 1);
    return true;
  }
  return false;
}

// A barrier's cells must be cells of the grid: a stale pointer's id falls outside 1..n.
bool isGridCell(const gridcellrec* cell) { return cell && mfCellById(static_cast<int>(cell->id())) == cell; }

void drawBarrier(const gridcellrec& a, const gridcellrec& b) {
  Point3d c[4];
  if (!barrierCorners(a, b, c)) return;
  // A negative area means the opposite winding. The two swaps turn the order 0, 1, 2, 3 into 3, 2,
  // 1, 0. This has to come before the normal is computed, because the normal's direction follows
  // the corner order.
  if (gmPolygonArea(c, 4) < 0.0) {
    std::swap(c[0], c[3]);
    std::swap(c[1], c[2]);
  }
  // u and v are the two edges leaving corner 1, and their cross product is perpendicular to the
  // wall. With corners 0, 1 and 2 at (0,0,0), (1,0,0) and (1,0,1), u is (0,0,1), v is (-1,0,0) and
  // n comes out as (0,-1,0).
  const Point3d u{c[2].x - c[1].x, c[2].y - c[1].y, c[2].z - c[1].z};
  const Point3d v{c[0].x - c[1].x, c[0].y - c[1].y, c[0].z - c[1].z};
  Point3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  // A wall collapsed to a line or a point has a normal of length 0; it is left as it is, which
  // avoids a division by zero.
  if (length > 0.0) n = {n.x / length, n.y / length, n.z / length};
  const Point3d normals[5] = {n, n, n, n, n};  // one per corner, then the face's
  // A plain face in one colour: a valued polygon would read a fourth coordinate per corner.
  const drColor color = gdModflowDisp.barrier.GetColor();
  dpSetColor(color);
  dpDrawFacet(4, c, normals, 0, &color, 1, 0);
  dpDrawFacet(4, c, normals, 0, &color, 1, 1);
}

}  // namespace

gridcellrec* mfCellById(int id) {
  const GridCellArray& cells = ge3DGrid().cells;
  // The lower bound is tested before the cast, since a negative id would turn into a huge unsigned
  // number. An entry of the array can itself be null, so callers test the result even for an id
  // within range.
  return id >= 1 && static_cast<std::size_t>(id) <= cells.size() ? cells[id - 1] : nullptr;
}

bool mfIsCellVisible(const gridcellrec& cell) { return (cell.gridFlags & GRID_CELL_VISIBLE) != 0; }

bool mfPassesSliceFilter(const gridcellrec& cell) {
  if (orGetOrthoMode() != 1) return true;
  const int s = orGetCurrentSlice();
  switch (orGetViewDirection()) {
    case kLayerView:
      return cell.k() == s;
    case kRowView:
      return cell.i() == s;
    case kColumnView:
      return cell.j() == s;
    // A view direction other than the three above lets no cell through while ortho mode is 1.
    default: return false;
  }
}

int mfNumBcCells(int kind) { return mfModelData() ? mfModelData()->GetNumBcs(kind) : 0; }

void mfDrawBcSymbols(int kind, const EDispAttSymbol& att) {
  std::vector<int> ids;
  if (!mfModelData() || !mfModelData()->GetBcCellIds(kind, &ids)) return;
  for (const int id : ids) {
    // The ids come from the model data and may lie outside the grid, so the cell is looked up and
    // tested before its flags are read.
    const gridcellrec* cell = mfCellById(id);
    if (cell && isShownAndActive(*cell)) drawSymbolAtCell(id, att);
  }
}

void mfDrawConstantHeadSymbols() {
  if (!mfSimulation()) return;
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  for (std::size_t index = 0; index < ibound.size(); ++index) {
    const gridcellrec* cell = mfCellById(static_cast<int>(index) + 1);
    // The array is walked to its own length, not to the grid's; mfCellById returns null for
    // entries beyond the last cell.
    if (ibound[index] < 0 && cell && isShownAndActive(*cell))
      drawSymbolAtCell(static_cast<int>(index) + 1, gdModflowDisp.constantHead);
  }
}

// Leaves out the slice filter, so the answer, and with it the legend's row, stays the same while
// the user steps through the slices. The walk ends at the first match.
bool mfAnyConstantHeadCellShown(const std::vector<int32_t>& ibound) {
  for (std::size_t index = 0; index < ibound.size(); ++index) {
    const gridcellrec* cell = mfCellById(static_cast<int>(index) + 1);
    if (ibound[index] < 0 && cell && elIsGridCellActive(cell) && mfIsCellVisible(*cell)) return true;
  }
  return false;
}

void mfDrawBarriers() {
  const mfhfbrec* data = mfBarrierData().get();
  if (!data) return;
  // Barriers are kept as a list of layers, each with its own chain of cell pairs.
  for (const mfhfblayerrec* layer = data->layers.get(); layer; layer = layer->next.get())
    for (const mfbarrierrec* b = layer->first.get(); b; b = b->next.get()) {
      if (!isGridCell(b->cell1) || !isGridCell(b->cell2)) continue;
      const gridcellrec& first = *b->cell1;
      const gridcellrec& second = *b->cell2;
      // Both sides have to be active and visible; hiding or inactivating one of the two cells
      // removes the wall.
      if (!elIsGridCellActive(&first) || !elIsGridCellActive(&second) || !mfIsCellVisible(first) ||
          !mfIsCellVisible(second) || !barrierInSlice(first, second))
        continue;
      drawBarrier(first, second);
    }
}

void mfDrawLakeCells() {
  if (!gdModflowDisp.lakeCells.IsOn()) return;
  // The routine gets the cell id and the lake number. The symbol is the same for every lake, so
  // the number is ignored here, while mfDrawLakeIds prints it at the same centroid.
  forEachLakeCell([](int id, int) { drawSymbolAtCell(id, gdModflowDisp.lakeCells); });
}

void mfDrawLakeIds() {
  const EDispAttFontKVX& text = gdModflowDisp.lakeIds;
  if (!text.IsOn()) return;
  forEachLakeCell([&text](int id, int lake) {
    Point3d p;
    geGet3DCellCentroid(&p, id);
    dpDrawTextRotated(ouFormatReal(lake, 0, 15, 0), p, nullptr, nullptr, text.font, 0, 0);
  });
}
