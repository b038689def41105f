/*
 * Writes numbers, indices and scalar values onto the 2D grid as text. Each drawing function walks
 * the grid's cell or node list, filters the records by their visible and active state, builds a
 * string and hands it to one shared helper that shifts it by a pixel offset. The functions keep no
 * state of their own: the grid, its display options and the active dataset are read afresh on
 * every call.
 */
#include "geom/grid/GridLabels2D.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "display/NumberFormat.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "wingui/draw/TextExtent.h"

namespace {

// Where a label starts from its point's screen position: centred ones half their width left and
// half their height down plus dy; the others dx right and dy down. The screen point goes back to the
// world at the point's own z.
struct Offset {
  bool centred;
  int dx, dy;
};
constexpr Offset kCentred{true, 0, -12}, kBeside{false, 4, -4};
// The scalar values sit lower: below a cell's centre, or right of and below a node.
constexpr Offset kValueCentred{true, 0, 10}, kValueBeside{false, 4, 12};

// The shift is made in screen pixels, so a label keeps its distance from the point at any zoom. A
// centred text 40 wide and 10 high at screen (100, 200) with dy -12 starts at (100 - 20, 200 + 5 -
// 12) = (80, 193).
void label(const std::string& text, const Point3d& at, const EDispAttFontKVX& att, const Offset& offset) {
  double sx = 0.0, sy = 0.0;
  maWorldToScreen(at, &sx, &sy);
  IntPoint2d screen{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  if (offset.centred) {
    int w = 0, h = 0, depth = 0;
    drGetTextSize(text, att.font, &w, &h, &depth);
    screen.x -= w / 2, screen.y += h / 2 + offset.dy;
  } else {
    screen.x += offset.dx, screen.y += offset.dy;
  }
  Point3d world = at;
  if (maScreenToWorld(screen, &world) == 0) world.z = at.z;
  dpDrawTextRotated(text, world, nullptr, nullptr, att.font, 0, 0);
}

std::string indices(int i, int j) { return "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

std::string gridLabels2DNodeIndices(const gridnoderec& node) {
  const GridIndices at = geGetNodeIndices(ge2DGrid(), node);
  return indices(at.i, at.j);
}

Point3d centre(const gridcellrec& c) {
  Point3d p;
  geGet2DCellCentroid(&p, static_cast<int>(c.id()));
  return p;
}

Point3d gridLabels2DLocation(const gridnoderec& n) {
  Point3d p;
  geGet2DNodeLocation(&p, n.id());
  return p;
}

// Visibility and activity are separate tests: a visible cell may be inactive, and the callers
// combine the two differently.
bool shown(const gridcellrec& c) { return (c.gridFlags & GRID_CELL_VISIBLE) != 0; }
bool active(const gridcellrec& c) { return ge2DGrid().IsCellActive(static_cast<int>(c.id())); }
bool inactiveDrawn() { return gd2DGridDisp.inactiveCell.IsOn() != 0; }

}  // namespace

void gdDisplayAll2DCellNumbers() {
  for (const gridcellrec* c : ge2DGrid().cells)
    if (active(*c) && shown(*c)) label(std::to_string(c->id()), centre(*c), gd2DGridDisp.cellNumber, kCentred);
}

void gdDisplayAll2DNodeNumbers() {
  for (const gridnoderec* n : ge2DGrid().nodes)
    if ((n->flags & GRID_NODE_ACTIVE) && (n->flags & GRID_NODE_SHOWN))
      label(std::to_string(n->id()), gridLabels2DLocation(*n), gd2DGridDisp.nodeNumber, kCentred);
}

void gdDisplayAll2DOrientationIndices() {
  if (ge2DGrid().gridType == kCellCentred) gdiDisplayAllCellCentered2DOrientationIndices();
  gdiDisplayAll2DNodeOrientationIndices();
}

// Unlike the cell numbers, the indices also go on inactive cells while those are drawn.
void gdiDisplayAllCellCentered2DOrientationIndices() {
  for (const gridcellrec* c : ge2DGrid().cells)
    if (shown(*c) && (active(*c) || inactiveDrawn()))
      label(indices(c->i(), c->j()), centre(*c), gd2DGridDisp.ijIndices, kCentred);
}

void gdiDisplayAll2DNodeOrientationIndices() {
  for (const gridnoderec* n : ge2DGrid().nodes)
    if ((n->flags & GRID_NODE_SHOWN) && ((n->flags & GRID_NODE_ACTIVE) || inactiveDrawn()))
      label(gridLabels2DNodeIndices(*n), gridLabels2DLocation(*n), gd2DGridDisp.ijIndices, kBeside);
}

void dpDrawGridScalarValues() {
  gridrec& g = ge2DGrid();
  functionrec* dataset = g.scalarData.GetActive(true);
  std::vector<float> values;
  std::vector<unsigned char> activity;
  // Without an active dataset, or when it yields no shown values, nothing is drawn.
  if (!dataset || !dataset->GetShownScalarValues(values, activity)) return;
  const EDispAttFontKVX& att = gd2DGridDisp.scalarValue;
  // Ids count from 1 and the arrays from 0, so id 1 reads values[0]. A record beyond the end of
  // the values is skipped, while one beyond the end of the activity array counts as active.
  // Activity here is the dataset's, not the grid's own flag.
  auto drawn = [&](int id, bool shownRecord) {
    const auto k = static_cast<std::size_t>(id - 1);
    if (!shownRecord || id < 1 || k >= values.size()) return false;
    const bool active = k >= activity.size() || activity[k] != 0;
    return active || inactiveDrawn();
  };
  if (g.gridType == kCellCentred) {
    for (const gridcellrec* c : g.cells)
      if (drawn(static_cast<int>(c->id()), shown(*c)))
        label(dpFormatNumberText(values[c->id() - 1], att), centre(*c), att, kValueCentred);
    // In a cell-centred grid the values are indexed by cell id, so the node loop below must not
    // run on them.
    return;
  }
  for (const gridnoderec* n : g.nodes)
    if (drawn(n->id(), (n->flags & GRID_NODE_SHOWN) != 0))
      label(dpFormatNumberText(values[static_cast<std::size_t>(n->id() - 1)], att), gridLabels2DLocation(*n), att, kValueBeside);
}
