#include "geom/grid/OrthoEdgeList.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridDrawing.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerBoundaryEdges.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "platform/BusyState.h"

namespace {

constexpr unsigned char kCellVisible = 0x02;
constexpr int kPlanViewMode = 2;

constexpr unsigned char kShown = 0x1, kActive = 0x2;

// The slice's cells (a, b), read once per build with whether each is shown and active: the two
// passes over the lines then only index these arrays.
struct SlicePlane {
  int direction, na, nb, slice;
  std::vector<gridcellrec*> cells;
  std::vector<int> materials;
  std::vector<unsigned char> state;
  int count = 1;  // the cells along the direction: the slices there are

  int index(int a, int b) const { return (a - 1) * nb + (b - 1); }
  // The grid indices (i, j, k) of the slice's cell (a, b).
  std::array<int, 3> ijk(int a, int b) const {
    if (direction == kOrthoLayer) return {a, b, slice};
    if (direction == kOrthoColumn) return {a, slice, b};
    return {slice, a, b};
  }
};

SlicePlane currentPlane() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  SlicePlane p{orGetViewDirection(), ni, nj, 1, {}, {}, {}};
  int count = nk;
  if (p.direction == kOrthoColumn) p.nb = nk, count = nj;
  else if (p.direction == kOrthoRow) p.na = nj, p.nb = nk, count = ni;
  p.count = std::max(count, 1);
  p.slice = std::clamp(orSliceToCellIndex(-1), 1, p.count);
  return p;
}

void readSliceCells(SlicePlane& p) {
  gridrec& g = ge3DGrid();
  if (g.activeCells.empty()) g.BuildActiveCells(nullptr);
  const std::vector<bool>& activity = g.activeCells;
  const bool inactiveShown = gd3DGridDisp.inactiveCell.IsOn() != 0;
  // Appended in index order (a, then b), so no array is cleared before it is filled.
  const size_t count = static_cast<size_t>(p.na) * p.nb;
  p.cells.clear(), p.materials.clear(), p.state.clear();
  p.cells.reserve(count), p.materials.reserve(count), p.state.reserve(count);
  for (int a = 1; a <= p.na; ++a)
    for (int b = 1; b <= p.nb; ++b) {
      const auto [i, j, k] = p.ijk(a, b);
      gridcellrec* c = geGet3DCell(i, j, k);
      p.cells.push_back(c);
      p.materials.push_back(c ? c->material : 0);
      if (!c) {
        p.state.push_back(0);
        continue;
      }
      const bool active = c->id() > activity.size() || activity[c->id() - 1];
      const bool shown = (c->gridFlags & kCellVisible) && (inactiveShown || active);
      p.state.push_back(static_cast<unsigned char>((shown ? kShown : 0) | (active ? kActive : 0)));
    }
}

bool isActive(const gridcellrec* c) { return ge3DGrid().IsCellActive(static_cast<int>(c->id())); }

// The list under construction: items up to the count, the last one open while a run is.
struct Builder {
  gridrec& grid;
  bool open = false;
  int runMaterial = 0;  // the open run's material, read when a colour cell opened it
  int runStart = 0;     // the position along the line at which the open run began

  orthoedgerec& item() {
    if (grid.edgeListCount >= static_cast<int>(grid.edgeList.size())) oriGrowEdgeList();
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

// The elevation a layer line follows at a cell: its top, or its bottom for the line under the last
// layer; false without tops and bottoms.
bool lineValue(const SlicePlane& plane, int at, int line, double* value) {
  double top = 0.0, bottom = 0.0;
  if (!plane.cells[at] || !geGetCellTopBottom(plane.cells[at], &top, &bottom)) return false;
  *value = line > plane.nb ? bottom : top;
  return true;
}

bool lineSteps(const SlicePlane& plane, int line, int at, int before) {
  double here = 0.0, there = 0.0;
  return lineValue(plane, at, line, &here) && lineValue(plane, before, line, &there) && here != there;
}

// One line of the slice: the cells after it (cur, by the caller's index) against the shown cells
// before it (scratch, -1 for none), items placed at the nodes the caller names. Under true layers a
// layer line that changes elevation between two cells runs through both cells' centres.
template <class AfterIndex, class NodeAt>
void walkLine(Builder& b, std::vector<int>& scratch, int count, const SlicePlane& plane, int line, AfterIndex after,
              NodeAt nodeAt, bool layerLines, bool meshBreaks, bool trueLayerSteps) {
  for (int p = 1; p <= count; ++p) {
    const int cur = after(line, p);
    const int prev = scratch[p - 1];
    const bool curShown = plane.state[cur] & kShown;
    const int colour = curShown ? cur : prev;
    const auto [a, bIndex] = nodeAt(line, p);
    const bool step = trueLayerSteps && p > 1 && (colour >= 0 || b.open) && lineSteps(plane, line, cur, after(line, p - 1));
    if (step && b.open && !(b.grid.edgeList[b.grid.edgeListCount].flags & kOrthoStartIsCellPoint && b.runStart == p - 1)) {
      const auto [stepA, stepB] = nodeAt(line, p - 1);
      oriAddEdgeStep(stepA, stepB, b.grid.edgeList[b.grid.edgeListCount].colourCell);
      b.runStart = p - 1;
    }
    if (colour >= 0) {
      gridcellrec* colourCell = plane.cells[colour];
      const bool colourActive = plane.state[colour] & kActive;
      bool sameRun = false;
      if (b.open) {
        const gridcellrec* runColour = b.grid.edgeList[b.grid.edgeListCount].colourCell;
        sameRun = runColour ? colourActive && plane.materials[colour] == b.runMaterial : !colourActive;
        if (meshBreaks) sameRun = false;
        if (!sameRun) b.close(a, bIndex, layerLines);
      }
      if (!sameRun) {
        b.start(a, bIndex, colourActive ? colourCell : nullptr, layerLines ? 0 : kOrthoStartIsCellPoint);
        b.runMaterial = plane.materials[colour];
        b.runStart = p;
      }
      if (step) {
        oriAddEdgeStep(a, bIndex, colourActive ? colourCell : nullptr);
        b.runStart = p;
      }
    } else if (b.open) {
      b.close(a, bIndex, layerLines);
    }
    scratch[p - 1] = curShown ? cur : -1;
  }
  if (b.open) {
    const auto [a, bIndex] = nodeAt(line, count + 1);
    b.close(a, bIndex, layerLines);
  }
}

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
  if (ge3DGrid().gridType == kCellCentred) oriMidSlicePoint(&p, node(c + 1));
  return p;
}

// Under true layers a layer line's step point: the centroid of the slice's cell (a, b) at its top, or
// at the last layer's bottom below it.
Point3d layerStepPoint(int a, int b, int direction, int c) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const int k = std::min(b, nk);
  const gridcellrec* cell = direction == kOrthoColumn ? geGet3DCell(a, c, k) : geGet3DCell(c, a, k);
  Point3d p{0, 0, 0};
  if (!cell) return p;
  geGet3DCellCentroid(&p, static_cast<int>(cell->id()));
  double top = 0.0, bottom = 0.0;
  if (geGetCellTopBottom(cell, &top, &bottom)) p.z = b > nk ? bottom : top;
  return p;
}

// Whether a cell point of a layer line item lies on the top of its column's first active cell: the
// line is that cell's top (not the bottom line under the last layer).
bool isOnTopOfActiveCells(const orthoedgerec& e, int direction, int c) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  auto topOfFirstActive = [&](int a, int b) {
    if (b > nk) return false;
    const int i = direction == kOrthoColumn ? a : c, j = direction == kOrthoColumn ? c : a;
    const gridcellrec* cell = geGet3DCell(i, j, b);
    return cell && cell == geGetFirstActiveCellInColumn(i, j, nk);
  };
  return ((e.flags & kOrthoStartIsCellPoint) && topOfFirstActive(e.startA, e.startB)) ||
         ((e.flags & kOrthoEndIsCellPoint) && topOfFirstActive(e.endA, e.endB));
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
  gdSet3DGridCellEdgeColor(materialColour(e.colourCell));
  return true;
}

void ensureMaterialZones(gridrec& g) {
  if (g.materialZones) return;
  for (int index = 0; index < mlGetNumMaterials(); ++index) {
    const int id = mlGetMaterialId(index);
    const bool used = std::any_of(g.cells.begin(), g.cells.end(), [id](const gridcellrec* c) { return c->material == id; });
    if (used) mlNewMaterialzone(g.materialZones, g.numMaterialZones, id)->kind = 0;
  }
}

// Cell centroids of a cell-centred grid outside true layers, from the cell-centre offsets of each axis
// read once: the grid's placement is affine, so the centre of the local cell is the centroid.
class SliceCentroids {
 public:
  SliceCentroids() : grid_(ge3DGrid()), direct_(grid_.gridType == kCellCentred && !gdIsTrueLayerDisplay()) {
    if (!direct_) return;
    const int axisCodes[3] = {grid_.iAxis, grid_.jAxis, grid_.kAxis};
    int counts[3] = {0, 0, 0};
    geGet3DGridDimensions(&counts[0], &counts[1], &counts[2]);
    for (int axis = 1; axis <= 3; ++axis)
      for (int index = 0; index < 3; ++index) {
        if (std::abs(axisCodes[index]) != axis) continue;
        indexOfAxis_[axis - 1] = index;
        std::vector<double>& centres = centreOffsets_[axis - 1];
        for (int n = 1; n <= counts[index]; ++n)
          centres.push_back((geNodeLocalOffset(grid_, axis, n, n, n) + geNodeLocalOffset(grid_, axis, n + 1, n + 1, n + 1)) / 2.0);
      }
  }

  Point3d operator()(const std::array<int, 3>& ijk, const gridcellrec* c) const {
    Point3d p;
    if (!direct_) {
      geGet3DCellCentroid(&p, static_cast<int>(c->id()));
      return p;
    }
    double local[3] = {0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
      const int index = indexOfAxis_[axis];
      if (index >= 0 && !centreOffsets_[axis].empty()) local[axis] = centreOffsets_[axis][ijk[index] - 1];
    }
    return geGridToWorld(grid_, local[0], local[1], local[2]);
  }

 private:
  const gridrec& grid_;
  bool direct_;
  int indexOfAxis_[3] = {-1, -1, -1};
  std::vector<double> centreOffsets_[3];
};

// Each zone's centre is the middle of the box of its slice cells' centroids: one pass over the
// slice, each centroid taken once.
void computeZoneCentres(const SlicePlane& plane) {
  gridrec& g = ge3DGrid();
  ensureMaterialZones(g);
  struct Box {
    materialzone* zone;
    Point3d low, high;
    bool any = false;
  };
  std::vector<Box> boxes;
  for (materialzone* z = g.materialZones.get(); z; z = z->next.get()) boxes.push_back({z, {}, {}});
  const SliceCentroids centroidOf;
  Box* last = nullptr;
  for (int a = 1; a <= plane.na; ++a)
    for (int b = 1; b <= plane.nb; ++b) {
      const int at = plane.index(a, b);
      const gridcellrec* c = plane.cells[at];
      if (!c) continue;
      const int material = plane.materials[at];
      if (!last || last->zone->id != material) {
        last = nullptr;
        for (Box& box : boxes)
          if (box.zone->id == material) last = &box;
        if (!last) continue;
      }
      const Point3d p = centroidOf(plane.ijk(a, b), c);
      if (!last->any) last->low = last->high = p;
      last->low = {std::min(last->low.x, p.x), std::min(last->low.y, p.y), std::min(last->low.z, p.z)};
      last->high = {std::max(last->high.x, p.x), std::max(last->high.y, p.y), std::max(last->high.z, p.z)};
      last->any = true;
    }
  constexpr double kNoCentre = -82769.0;
  for (const Box& box : boxes) {
    box.zone->centreX = box.any ? (box.low.x + box.high.x) / 2.0 : kNoCentre;
    box.zone->centreY = box.any ? (box.low.y + box.high.y) / 2.0 : kNoCentre;
    box.zone->centreZ = box.any ? (box.low.z + box.high.z) / 2.0 : kNoCentre;
  }
}

}  // namespace

void oriMidSlicePoint(Point3d* p, const Point3d& q) {
  if (maGetViewMode() == kPlanViewMode) p->z = (p->z + q.z) / 2.0;
  else p->x = (p->x + q.x) / 2.0, p->y = (p->y + q.y) / 2.0;
}

void oriAddEdgeStep(int a, int b, gridcellrec* colourCell) {
  gridrec& g = ge3DGrid();
  orthoedgerec& ending = g.edgeList[g.edgeListCount];
  ending.endA = a, ending.endB = b;
  ending.flags |= kOrthoEndIsCellPoint;
  ++g.edgeListCount;
  if (g.edgeListCount >= static_cast<int>(g.edgeList.size())) oriGrowEdgeList();
  orthoedgerec& next = g.edgeList[g.edgeListCount];
  next = orthoedgerec{};
  next.startA = a, next.startB = b, next.colourCell = colourCell, next.flags = kOrthoStartIsCellPoint;
}

void oriGrowEdgeList() {
  // Doubling keeps the appends amortised constant.
  std::vector<orthoedgerec>& list = ge3DGrid().edgeList;
  list.resize(std::max<size_t>(1, list.size() * 2));
}

void orComputeZoneCentres(int ci, int cj, int ck, int direction) {
  SlicePlane plane{direction, direction == kOrthoRow ? cj : ci, direction == kOrthoLayer ? cj : ck,
                   direction == kOrthoLayer ? ck : direction == kOrthoColumn ? cj : ci, {}, {}, {}};
  readSliceCells(plane);
  computeZoneCentres(plane);
}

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
  SlicePlane plane = currentPlane();
  try {
    g.edgeList.resize(2 * (plane.na + plane.nb) + 4);
    readSliceCells(plane);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("orBuildEdgeList");
    orFreeEdgeList();
    return;
  }
  // The zone centres of the slice, from the cells just read.
  computeZoneCentres(plane);
  Builder builder{g};
  // The layer lines of column and row views: the runs end at nodes, and a mesh-centred grid gives
  // every node interval its own run.
  const bool layerLines = plane.direction != kOrthoLayer;
  const bool meshBreaks = layerLines && g.gridType == kMeshCentred;
  // Pass A, the lines of constant a (the last line is coloured by the last row of cells), then pass
  // B, the lines of constant b.
  std::vector<int> scratch(plane.nb, -1);
  for (int line = 1; line <= plane.na + 1; ++line)
    walkLine(
        builder, scratch, plane.nb, plane, line,
        [&plane](int l, int p) { return plane.index(std::min(l, plane.na), p); },
        [](int l, int p) { return std::pair{l, p}; }, false, false, false);
  scratch.assign(plane.na, -1);
  for (int line = 1; line <= plane.nb + 1; ++line)
    walkLine(
        builder, scratch, plane.na, plane, line,
        [&plane](int l, int p) { return plane.index(p, std::min(l, plane.nb)); },
        [](int l, int p) { return std::pair{p, l}; }, layerLines, meshBreaks, layerLines && gdIsTrueLayerDisplay());
  g.edgeList.resize(g.edgeListCount);
  g.edgeList.shrink_to_fit();
  soFreeTriList(g.vectorArrowTrilist);
  gdiFreeBoundaryList();
  gdBuildLayerBoundaryEdges();
  g.boundaryListsCurrent = 1;
}

bool orDrawEdgeList(int mode) {
  EWaitCursor busy;
  busy.Begin();
  gridrec& g = ge3DGrid();
  if (!g.boundaryListsCurrent) orBuildEdgeList();
  if (g.edgeListCount == 0) return true;
  const bool colour = (mode & 0xFF) != 0;
  const bool waterTableOnly = (mode & kEdgeListWaterTable) != 0;
  // The water table line keeps its own attribute, whatever the cells' switches say.
  if (waterTableOnly) dpSetDispAtt(gdModflowDisp.waterTable);
  else if (colour) dpSetDispAtt(gd3DGridDisp.cells);
  // A slice left beyond the grid (after it shrank) is drawn as the last one, as the build took it.
  const SlicePlane plane = currentPlane();
  const int direction = plane.direction;
  const int s0 = std::clamp(orGetCurrentSlice(), 1, std::max(orGetNumSlices(), 1));
  const int c = plane.slice;
  const bool trueLayerSections = direction != kOrthoLayer && gdIsTrueLayerDisplay();
  const bool marking = (mode & kEdgeListMarkTop) && trueLayerSections;
  for (int n = 0; n < g.edgeListCount; ++n) {
    if (ouEscapePressed()) return false;
    orthoedgerec& e = g.edgeList[n];
    if (colour && !waterTableOnly && !applyItemColour(e)) continue;
    const bool steps = trueLayerSections && e.startB == e.endB;
    const Point3d start = steps && (e.flags & kOrthoStartIsCellPoint) ? layerStepPoint(e.startA, e.startB, direction, c)
                                                                      : slicePoint(e.startA, e.startB, direction, s0, c);
    const Point3d end = steps && (e.flags & kOrthoEndIsCellPoint) ? layerStepPoint(e.endA, e.endB, direction, c)
                                                                  : slicePoint(e.endA, e.endB, direction, s0, c);
    if (marking && steps && isOnTopOfActiveCells(e, direction, c)) e.flags |= kOrthoMarked;
    if (waterTableOnly) {
      if (e.flags & kOrthoMarked) dpDrawLine(start, end);
    } else if (colour) {
      dpDrawLine(start, end);
    } else {
      ExtendDataExtents(start, false);
      ExtendDataExtents(end, false);
    }
  }
  return true;
}
