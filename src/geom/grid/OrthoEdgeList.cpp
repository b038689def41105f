#include "geom/grid/OrthoEdgeList.h"

#include <algorithm>
#include <new>
#include <vector>

#include "app/view/DataExtents.h"
#include "app/view/ViewRecord.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/DrawCallbacks.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/solid/TriList.h"
#include "platform/BusyState.h"

namespace {

constexpr unsigned char kCellVisible = 0x02;
constexpr int kPlanViewMode = 2;

// The in-plane counts (na, nb) of the direction and the cell (a, b) of slice s.
struct SlicePlane {
  int direction, na, nb, slice;
  gridcellrec* cell(int a, int b) const {
    if (direction == kOrthoLayer) return geGet3DCell(a, b, slice);
    if (direction == kOrthoColumn) return geGet3DCell(a, slice, b);
    return geGet3DCell(slice, a, b);
  }
};

SlicePlane currentPlane() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  SlicePlane p{orGetViewDirection(), ni, nj, 1};
  int count = nk;
  if (p.direction == kOrthoColumn) p.nb = nk, count = nj;
  else if (p.direction == kOrthoRow) p.na = nj, p.nb = nk, count = ni;
  p.slice = std::clamp(orSliceToCellIndex(-1), 1, std::max(count, 1));
  return p;
}

bool isActive(const gridcellrec* c) { return ge3DGrid().IsCellActive(static_cast<int>(c->id)); }

bool isShown(const gridcellrec* c) {
  return c && (c->gridFlags & kCellVisible) && (isActive(c) || gd3DGridDisp.inactiveCell.IsOn());
}

// The list under construction: items up to the count, the last one open while a run is.
struct Builder {
  gridrec& grid;
  bool open = false;

  orthoedgerec& item() {
    if (grid.edgeListCount >= static_cast<int>(grid.edgeList.size())) {
      // Doubling keeps the appends amortised constant; new items start without flags.
      grid.edgeList.resize(std::max<size_t>(1, grid.edgeList.size() * 2));
    }
    return grid.edgeList[grid.edgeListCount];
  }
  void start(int a, int b, gridcellrec* colour, int16_t flags) {
    orthoedgerec& e = item();
    e = orthoedgerec{};
    e.startA = a, e.startB = b, e.colourCell = colour, e.flags = flags;
    open = true;
  }
  void close(int a, int b, bool clearEndFlag) {
    orthoedgerec& e = grid.edgeList[grid.edgeListCount];
    e.endA = a, e.endB = b;
    if (clearEndFlag) e.flags &= static_cast<int16_t>(~kOrthoEndIsCellPoint);
    ++grid.edgeListCount;
    open = false;
  }
};

// One line of the slice: the cells after it (cur) against those before it (scratch), items placed
// at the nodes the caller names.
template <class NodeAt>
void walkLine(Builder& b, std::vector<gridcellrec*>& scratch, int count, gridcellrec* (*after)(const SlicePlane&, int, int),
              const SlicePlane& plane, int line, NodeAt nodeAt, bool layerLines, bool meshBreaks) {
  for (int p = 1; p <= count; ++p) {
    gridcellrec* cur = after(plane, line, p);
    gridcellrec* prev = scratch[p - 1];
    const bool curShown = isShown(cur);
    const bool segment = curShown || prev;
    gridcellrec* colour = curShown ? cur : prev;
    const auto [a, bIndex] = nodeAt(line, p);
    if (segment) {
      const bool colourActive = isActive(colour);
      bool sameRun = false;
      if (b.open) {
        const gridcellrec* runColour = b.grid.edgeList[b.grid.edgeListCount].colourCell;
        sameRun = runColour ? colourActive && colour->material == runColour->material : !colourActive;
        if (meshBreaks) sameRun = false;
        if (!sameRun) b.close(a, bIndex, layerLines);
      }
      if (!sameRun) b.start(a, bIndex, colourActive ? colour : nullptr, layerLines ? 0 : kOrthoStartIsCellPoint);
    } else if (b.open) {
      b.close(a, bIndex, layerLines);
    }
    scratch[p - 1] = curShown ? cur : nullptr;
  }
  if (b.open) {
    const auto [a, bIndex] = nodeAt(line, count + 1);
    b.close(a, bIndex, layerLines);
  }
}

gridcellrec* afterConstantA(const SlicePlane& plane, int line, int p) { return plane.cell(std::min(line, plane.na), p); }
gridcellrec* afterConstantB(const SlicePlane& plane, int line, int p) { return plane.cell(p, std::min(line, plane.nb)); }

// The world point of an in-plane node of the slice; a cell-centred grid's lines run through the
// middle of the slice, between its two node planes.
Point3d slicePoint(int a, int b, int direction, int s0, int c) {
  auto node = [&](int plane) {
    Point3d p;
    if (direction == kOrthoLayer) geGet3DNodeXYZ(&p, a, b, plane);
    else if (direction == kOrthoColumn) geGet3DNodeXYZ(&p, a, plane, b);
    else geGet3DNodeXYZ(&p, plane, a, b);
    return p;
  };
  Point3d p = node(s0);
  if (ge3DGrid().gridType == kCellCentred) {
    const Point3d q = node(c + 1);
    if (maGetViewMode() == kPlanViewMode) p.z = (p.z + q.z) / 2.0;
    else p.x = (p.x + q.x) / 2.0, p.y = (p.y + q.y) / 2.0;
  }
  return p;
}

drColor materialColour(const gridcellrec* cell) {
  const materialrec* m = mlGetMaterialById(cell->material);
  return m ? m->color : drColor{};
}

// Applies the attribute and colour of an item; false when its attribute is off.
bool applyItemColour(const orthoedgerec& e) {
  const grid3ddisprec& o = gd3DGridDisp;
  if (!e.colourCell || !isActive(e.colourCell)) {
    if (!o.inactiveCell.IsOn()) return false;
    dpSetDispAtt(o.inactiveCell);
    return true;
  }
  if (!o.cells.IsOn()) return false;
  dpSetDispAtt(o.cells);
  const drColor material = materialColour(e.colourCell);
  if (o.cellEdgeColoring == kCellEdgesMaterial) dpSetColor(material);
  else if (o.cellEdgeColoring == kCellEdgesAuto && !o.faces.IsOn()) dpSetColor(material);
  else if (o.cellEdgeColoring == kCellEdgesAuto && o.cellFaceColoring != kFacesByData)
    dpSetContrastColor(material, true);
  return true;
}

}  // namespace

void orFreeEdgeList() {
  gridrec& g = ge3DGrid();
  g.edgeList = {};
  g.edgeListCount = 0;
  g.boundaryListsCurrent = 0;
}

void orBuildEdgeList() {
  EWaitCursor busy;
  busy.Begin();
  orFreeEdgeList();
  gridrec& g = ge3DGrid();
  if (!g.exists()) return;
  const SlicePlane plane = currentPlane();
  try {
    g.edgeList.resize(2 * (plane.na + plane.nb) + 4);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("orBuildEdgeList");
    orFreeEdgeList();
    return;
  }
  Builder builder{g};
  // The layer lines of column and row views: the runs end at nodes, and a mesh-centred grid gives
  // every node interval its own run.
  const bool layerLines = plane.direction != kOrthoLayer;
  const bool meshBreaks = layerLines && g.gridType == kMeshCentred;
  std::vector<gridcellrec*> scratch(plane.nb, nullptr);
  for (int line = 1; line <= plane.na + 1; ++line)
    walkLine(builder, scratch, plane.nb, afterConstantA, plane, line,
             [](int l, int p) { return std::pair{l, p}; }, false, false);
  scratch.assign(plane.na, nullptr);
  for (int line = 1; line <= plane.nb + 1; ++line)
    walkLine(builder, scratch, plane.na, afterConstantB, plane, line,
             [](int l, int p) { return std::pair{p, l}; }, layerLines, meshBreaks);
  g.edgeList.resize(g.edgeListCount);
  g.edgeList.shrink_to_fit();
  soFreeTriList(g.vectorArrowTrilist);
  g.boundaryListsCurrent = 1;
}

bool orDrawEdgeList(int mode) {
  EWaitCursor busy;
  busy.Begin();
  gridrec& g = ge3DGrid();
  if (!g.boundaryListsCurrent) orBuildEdgeList();
  if (g.edgeListCount == 0) return true;
  const bool colour = (mode & 0xFF) != 0;
  if (colour) dpSetDispAtt(gd3DGridDisp.cells);
  const int direction = orGetViewDirection();
  const int s0 = orGetCurrentSlice();
  const int c = std::max(orSliceToCellIndex(s0), 1);
  for (int n = 0; n < g.edgeListCount; ++n) {
    if (ouEscapePressed()) return false;
    const orthoedgerec& e = g.edgeList[n];
    if (colour && !applyItemColour(e)) continue;
    const Point3d start = slicePoint(e.startA, e.startB, direction, s0, c);
    const Point3d end = slicePoint(e.endA, e.endB, direction, s0, c);
    if (colour) {
      dpDrawLine(start, end);
    } else {
      ExtendDataExtents(start, false);
      ExtendDataExtents(end, false);
    }
  }
  return true;
}
