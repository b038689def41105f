/*
 * Builds the point cloud and node strings from which a polygon is meshed, then trims and smooths
 * the resulting elements. A coarse grid of nodes goes over the bounds held in myiState, each cell
 * may be refined once, and nodes too near each other or the polygon lines are removed. The polygon
 * points then become nodes, the elements outside the boundary strings are deleted, and swaps and
 * relaxation improve the rest. The grid step must come before cell refinement, which reads the
 * hash, columns and rows it leaves behind, and the bounds and size limits must be set before
 * either.
 */
#include "map/meshgen/MeshCompletion.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <utility>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/NodeRelaxation.h"
#include "geom/mesh/edit/QuadSplitting.h"
#include "geom/mesh/edit/TriangleMerging.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/MeshTriangulator.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingPolygons.h"
#include "platform/BusyState.h"

namespace {

// Shared by the grid and the cell refinement, so that a refined point falling on a grid point is
// noticed. myiDuplicateNodeCheck replaces it and empties it at its end.
PointBins hash;
int columns = 1, rows = 1;

// The relaxation passes show their progress only where the polygon's steps are shown.
struct PassProgressScope {
  // The setting is global, so the destructor turns it back on for every way out of myiImproveMesh,
  // including the early returns on Escape.
  explicit PassProgressScope(bool shown) { paSetPassProgress(shown); }
  ~PassProgressScope() { paSetPassProgress(true); }
  PassProgressScope(const PassProgressScope&) = delete;
  PassProgressScope& operator=(const PassProgressScope&) = delete;
};

// Orders the two pointers by address, so an edge has one key whichever way it is walked: a-b in
// one triangle and b-a in its neighbour compare equal.
std::pair<noderec*, noderec*> edgeKey(noderec* a, noderec* b) { return std::minmax(a, b); }

// Detaches the element from its nodes first; otherwise they would go on counting and referring to
// an element that is gone.
void deleteElement(meshrec& scratch, elementrec* e) {
  for (noderec* n : e->nodes)
    if (n) noRemoveElementFromNode(n, e);
  elDeleteElement(&scratch.elements, &e);
}

}  // namespace

int binFindOrAddPoint(PointBins& bins, double x, double y, double z, bool& found) {
  int hit = 0;
  const int index = utHashStorePoint2D(*bins.table, bins.points, {x, y, z}, {bins.width, bins.height, 1.0},
                                       {bins.x0, bins.y0, 0.0}, hit);
  found = hit != 0;
  // Keeps nodes parallel to points. The new slot stays null until the caller stores a node in it,
  // which is how myiForcePolygonsIntoMesh knows that a place has no node yet.
  if (index >= 0 && !found) bins.nodes.resize(bins.points.size(), nullptr);
  return index;
}

bool myiHashTable(bool create) {
  // Drops the old table and its points in both modes, so a call with create false just releases
  // memory.
  hash = PointBins{};
  if (!create) return true;
  const MeshingState& s = myiState();
  const double width = s.xmax - s.xmin, height = s.ymax - s.ymin;
  // Aims at one bin per square of the maximum size: a width of 100 and a height of 50 with maxSize
  // 10 give 10 * 5 = 50 bins. The lower limit of 1 keeps the table usable when the extent is
  // smaller than maxSize.
  const int g = std::max(1, static_cast<int>(std::fabs(width / s.maxSize)));
  const int h = std::max(1, static_cast<int>(std::fabs(height / s.maxSize)));
  hash.table = utHashTableInit(g * h);
  if (!hash.table) {
    utOutOfMemory("myiHashTable");
    return false;
  }
  hash.table->tolerance = s.minSize / 2.0;
  // A flat extent is replaced by 1.0 so that the store is not handed a zero width or height.
  hash.width = width > 0.0 ? width : 1.0;
  hash.height = height > 0.0 ? height : 1.0;
  hash.x0 = s.xmin, hash.y0 = s.ymin;
  return true;
}

noderec* myiAddHashedNode(meshrec& scratch, double x, double y) {
  bool found = false;
  const int index = binFindOrAddPoint(hash, x, y, 0.0, found);
  // Null covers both a place already taken and a failed store; the callers here ignore the
  // difference and simply go on without a node.
  if (index < 0 || found) return nullptr;
  noderec* n = noNewNode(&scratch.nodes, true, false);
  n->x = x, n->y = y, n->z = 0.0;
  hash.nodes[static_cast<size_t>(index)] = n;
  return n;
}

bool myiMakeForegroundGrid(meshrec& scratch) {
  noDeleteAllNodes(&scratch.nodes);
  MeshingState& s = myiState();
  const double growX = 0.1 * (s.xmax - s.xmin), growY = 0.1 * (s.ymax - s.ymin);
  // Changes the shared bounds, not a copy, and must precede the hash, which takes its origin and
  // extent from them. A second call without myiComputeBounds in between would grow them again.
  s.xmin -= growX, s.xmax += growX, s.ymin -= growY, s.ymax += growY;
  if (!myiHashTable(true)) {
    utOutOfMemory("myiMakeForegroundGrid");
    return false;
  }
  const double width = s.xmax - s.xmin, height = s.ymax - s.ymin;
  // Truncation makes the spacing at least maxSize once there is a whole column: a width of 120
  // with maxSize 25 gives 4 columns spaced 30 apart. The loops below include both ends, so 4
  // columns need 5 lines of nodes.
  columns = std::max(1, static_cast<int>(width / s.maxSize));
  rows = std::max(1, static_cast<int>(height / s.maxSize));
  for (int i = 0; i <= columns; ++i)
    for (int j = 0; j <= rows; ++j) myiAddHashedNode(scratch, s.xmin + i * width / columns, s.ymin + j * height / rows);
  return true;
}

void myiRefineForegroundCell(meshrec& scratch, double x0, double x1, double y0, double y1) {
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  const double size = myiSizeAt(cx, cy);
  // The cell is split when its area exceeds 2.17 times the squared size at its centre. A 10 by 10
  // cell is refined for size 6 (100 > 78.12) but not for size 7 (100 < 106.33). A size of -999.0
  // also leaves it alone.
  if (size == -999.0 || (x1 - x0) * (y1 - y0) <= 2.17 * size * size) return;
  // Adds the four edge midpoints and the centre. A midpoint is shared with the adjacent cell, and
  // the hash rejects it the second time when that cell is refined as well.
  for (const auto& [x, y] : {std::pair{x0, cy}, {cx, y1}, {x1, cy}, {cx, y0}, {cx, cy}}) myiAddHashedNode(scratch, x, y);
}

bool myiMakeForegroundMesh(meshrec& scratch) {
  const MeshingState& s = myiState();
  EProgress progress;
  const bool shown = meiShowPolygonSteps();
  if (shown) progress.Begin("Making foreground mesh...", 0.02);
  // Repeats the spacing of the grid from the same grown bounds and counts, so the cell corners
  // fall on the grid nodes.
  const double dx = (s.xmax - s.xmin) / columns, dy = (s.ymax - s.ymin) / rows;
  for (int i = 1; i <= columns; ++i) {
    const double x = s.xmin + i * dx;
    for (int j = 1; j <= rows; ++j) {
      const double y = s.ymin + j * dy;
      myiRefineForegroundCell(scratch, x - dx, x, y - dy, y);
    }
    // Checked once per column; stopping here leaves the nodes already added in the scratch mesh.
    if (ouEscapePressed()) return false;
    if (shown) progress.Update(static_cast<double>(i) / columns);
  }
  return true;
}

bool myiDuplicateNodeCheck(meshrec& scratch) {
  // Starts from an empty table, because the hash left by the grid already holds those nodes'
  // places and would report them as duplicates.
  if (!myiHashTable(true)) {
    utOutOfMemory("myiDuplicateNodeCheck");
    return false;
  }
  EProgress progress;
  const bool shown = meiShowPolygonSteps();
  if (shown) progress.Begin("Checking for Duplicates", 0.02);
  const int total = std::max(1, scratch.nodes.numNodes);
  int done = 0, id = 0;
  bool ok = true;
  for (noderec* n = scratch.nodes.first.get(); n;) {
    // Read before the node can be deleted. Since the first node at a place survives, nodes at A,
    // A, B end as ids 1 and 2 with the second A gone.
    noderec* next = n->next.get();
    bool found = false;
    if (binFindOrAddPoint(hash, n->x, n->y, n->z, found) < 0) {
      utOutOfMemory("myiDuplicateNodeCheck");
      ok = false;
      break;
    }
    if (found)
      noDeleteNode(&scratch.nodes, &n);
    else
      n->id = ++id;
    if (shown) progress.Update(static_cast<double>(++done) / total);
    n = next;
  }
  myiHashTable(false);
  return ok;
}

// Must run before the polygon points are made into nodes: a node lying on a segment has distance 0
// and would be deleted too.
void myiRemoveNodesNearPolygons(meshrec& scratch) {
  const MeshingState& s = myiState();
  for (noderec* n = scratch.nodes.first.get(); n;) {
    noderec* next = n->next.get();
    const double room = 0.5 * myiSizeAt(n->x, n->y);
    bool near = false;
    for (const auto* list : {&s.boundary, &s.interior})
      for (const MeshingPolygon& polygon : *list)
        for (size_t i = 0; i + 1 < polygon.points.size() && !near; ++i) {
          const MeshingPoint& a = polygon.points[i];
          const MeshingPoint& b = polygon.points[i + 1];
          const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
          // Projects the node on the segment and clamps to its ends; a zero-length segment is
          // treated as its point a. For the segment (0,0)-(10,0) and a node at (12,3), t is cut
          // from 1.2 to 1 and the distance is 3.61, so with a local size of 8 (room 4) the node
          // goes.
          const double t = length2 > 0.0 ? std::clamp(((n->x - a.x) * dx + (n->y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
          near = std::hypot(n->x - a.x - t * dx, n->y - a.y - t * dy) < room;
        }
    if (near) noDeleteNode(&scratch.nodes, &n);
    n = next;
  }
}

std::vector<MeshNodeString> myiForcePolygonsIntoMesh(std::vector<MeshingPolygon>& polygons, meshrec& scratch,
                                                     bool& abort, bool& retriangulate, const char* progressText) {
  std::vector<MeshNodeString> strings;
  // Every node already in the scratch mesh can be reused: paving made the boundary points nodes.
  double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
  for (const MeshingPolygon& p : polygons)
    for (const MeshingPoint& q : p.points)
      xmin = std::min(xmin, q.x), xmax = std::max(xmax, q.x), ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
  for (const noderec* n = scratch.nodes.first.get(); n; n = n->next.get())
    xmin = std::min(xmin, n->x), xmax = std::max(xmax, n->x), ymin = std::min(ymin, n->y), ymax = std::max(ymax, n->y);
  // Separate from the file's hash because reuse here goes by the merge tolerance, which is
  // unrelated to half the minimum size. The box spans polygon points and existing nodes alike.
  PointBins bins;
  bins.table = utHashTableInit(std::max(16, scratch.nodes.numNodes * 2));
  if (!bins.table) {
    abort = true;
    return strings;
  }
  bins.table->tolerance = std::max(noGetMergeTolerance(), 1e-12);
  bins.width = std::max(xmax - xmin, 1e-9), bins.height = std::max(ymax - ymin, 1e-9), bins.x0 = xmin, bins.y0 = ymin;
  for (noderec* n = scratch.nodes.first.get(); n; n = n->next.get()) {
    bool found = false;
    const int index = binFindOrAddPoint(bins, n->x, n->y, n->z, found);
    // The first node at a place is the one that strings reuse; later nodes within the tolerance
    // are not entered.
    if (index >= 0 && !found) bins.nodes[static_cast<size_t>(index)] = n;
  }
  EProgress progress;
  size_t total = 0, done = 0;
  for (const MeshingPolygon& p : polygons) total += p.points.size();
  const bool shown = progressText && meiShowPolygonSteps() && total > 10;
  if (shown) progress.Begin(progressText, 0.025);
  for (MeshingPolygon& polygon : polygons) {
    if (abort) break;
    MeshNodeString string;
    for (const MeshingPoint& p : polygon.points) {
      bool found = false;
      const int index = binFindOrAddPoint(bins, p.x, p.y, p.z, found);
      if (index < 0) {
        abort = true;
        break;
      }
      noderec*& node = bins.nodes[static_cast<size_t>(index)];
      if (!node) {
        node = noNewNode(&scratch.nodes, true, false);
        node->x = p.x, node->y = p.y, node->z = p.z;
        // The flag is raised but not lowered here, so the caller has to clear it beforehand. The
        // same goes for abort, which if already set skips all the polygons.
        retriangulate = true;
      }
      // Neighbouring points that fall on one node are collapsed, so no string edge has zero
      // length.
      if (string.empty() || string.back() != node) string.push_back(node);
      ++done;
      if (shown) progress.Update(static_cast<double>(done) / total);
    }
    // Usually nothing is added, as the closing copy of the first point already finds the first
    // node: points A, B, C, A give nodes a, b, c, a.
    if (polygon.closed && !string.empty() && string.back() != string.front()) string.push_back(string.front());
    if (ouEscapePressed()) abort = true;
    // Kept on the polygon as well because myiFillRefineHexagons builds its triangles from it.
    polygon.nodeString = string;
    strings.push_back(std::move(string));
  }
  return strings;
}

// Marks the elements on both sides of the strings, floods those marks through edge neighbours and
// deletes what is not inside. Each string edge has to be an element edge by now: one that is not
// found marks nothing, and the flood can cross there.
void myiDeleteOutsideElements(const std::vector<MeshNodeString>& boundary, meshrec& scratch) {
  constexpr unsigned char kInside = 4, kOutside = 2, kVisited = 1, kString = 8;
  for (elementrec* e = scratch.elements.head; e; e = e->next) e->mark = 0;
  // Loops carry the region on their right: the element holding b -> a lies inside.
  for (const MeshNodeString& s : boundary)
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      int k = 0, next = 0;
      if (elementrec* in = elFindElementWithEdge(s[i + 1], s[i], &k, &next)) in->mark = kString | kInside;
      if (elementrec* out = elFindElementWithEdge(s[i], s[i + 1], &k, &next))
        if (!(out->mark & kInside)) out->mark = kString | kOutside;
    }
  std::deque<elementrec*> queue;
  for (elementrec* e = scratch.elements.head; e; e = e->next)
    if (e->mark & kString) queue.push_back(e);
  while (!queue.empty()) {
    elementrec* e = queue.front();
    queue.pop_front();
    if (e->mark & kVisited) continue;
    e->mark |= kVisited;
    const unsigned char side = (e->mark & kInside) ? kInside : kOutside;
    for (int k = 0, step = 0; step < elNumCorners(e); ++step, k = elNextCorner(e, k)) {
      elementrec* n = elGetEdgeNeighbor(e, k);
      // Only unmarked neighbours take the side, so a flood halts at elements that a string or
      // another flood has claimed.
      if (n && !(n->mark & (kInside | kOutside))) {
        n->mark = side;
        queue.push_back(n);
      }
    }
  }
  for (elementrec* e = scratch.elements.head; e;) {
    elementrec* next = e->next;
    // Elements that no flood reached have no inside mark and go too, which means an empty boundary
    // deletes the whole mesh.
    if (!(e->mark & kInside)) deleteElement(scratch, e);
    e = next;
  }
}

void myiSwapSweeps(meshrec& scratch, const std::vector<MeshNodeString>& kept) {
  std::set<std::pair<noderec*, noderec*>> fixed;
  for (const MeshNodeString& s : kept)
    for (size_t i = 0; i + 1 < s.size(); ++i) fixed.insert(edgeKey(s[i], s[i + 1]));
  // The limit ends the work if near-cocircular corners keep swapping back and forth; normally a
  // sweep without a swap returns earlier.
  for (int sweep = 0; sweep < 100; ++sweep) {
    bool swapped = false;
    for (elementrec* t = scratch.elements.head; t; t = t->next) {
      if (!elIsTriangle2D(t)) continue;
      for (int k = 0; k < 3; ++k) {
        elementrec* n = elGetEdgeNeighbor(t, k);
        if (!n || !elIsTriangle2D(n) || fixed.count(edgeKey(t->nodes[k], t->nodes[(k + 1) % 3]))) continue;
        const int shared = elGetEdgeToNeighbor(n, t);
        // The corner of n opposite the shared edge: if that edge starts at corner 1, it uses
        // corners 1 and 2, and the far one is (1 + 2) % 3 = 0.
        const int far = (shared + 2) % 3;
        if (meiInCircumcircle(n, far, t) && elSwapEdge(t, n)) {
          swapped = true;
          // The swap changed the corners of t, so its remaining edges wait for the next sweep.
          break;
        }
      }
    }
    if (!swapped) return;
  }
}

bool myiImproveMesh(const std::vector<MeshNodeString>& boundary, const std::vector<MeshNodeString>& interior,
                    bool final, meshrec& scratch) {
  const int type = myiState().meshType;
  // Must match the passes run below, as it is the total shown with the pass number: tessellation
  // has 1 + 3 = 4, paving 3, sized tessellation 1 + 2 + 3 = 6 and sized paving 2 + 3 = 5.
  const int passCount = type == MESH_TESSELLATE ? 4 : type == MESH_PAVE ? 3 : type == MESH_TESSELLATE_SIZED ? 6 : 5;
  const int rule = type == MESH_TESSELLATE_SIZED || type == MESH_PAVE_SIZED ? 1 : 0;
  // Mark 1 lets a node move. Nodes without elements and those on the mesh boundary get 0, and the
  // loop below also clears the string nodes, so interior feature lines hold their place.
  for (noderec* n = scratch.nodes.first.get(); n; n = n->next.get()) n->mark = n->elementUses && !elIsBoundaryNode(n);
  std::vector<MeshNodeString> kept = boundary;
  kept.insert(kept.end(), interior.begin(), interior.end());
  for (const MeshNodeString& s : kept)
    for (noderec* n : s) n->mark = 0;
  const PassProgressScope progress(meiShowPolygonSteps());
  int pass = 0;
  if (type == MESH_TESSELLATE || type == MESH_TESSELLATE_SIZED) {
    myiSwapSweeps(scratch, kept);
    // Triangles are paired into quadrilaterals for one relaxation and then split again, so the
    // mesh leaves this block without the quadrilaterals.
    meiMergeAllTriangles(scratch.elements, scratch, 0.0);
    paRelaxPass(false, 0, scratch.elements, scratch, ++pass, passCount);
    for (elementrec* e = scratch.elements.head; e;) {
      elementrec* next = e->next;
      if (elIsQuad2D(e)) meSplitQuadrilateral(scratch.elements, scratch, e, false);
      e = next;
    }
    elComputeAllCentroids(scratch.elements.head);
  }
  if (ouEscapePressed()) return false;
  if (rule == 1) {
    for (int extra = 0; extra < 2; ++extra) {
      paRelaxPass(final && extra == 1, 0, scratch.elements, scratch, ++pass, passCount);
      elComputeAllCentroids(scratch.elements.head);
      myiSwapSweeps(scratch, kept);
      if (ouEscapePressed()) return false;
    }
    // Rule 1 passes work with the size stored at each node, so it is taken here, after the two
    // extra passes have moved the nodes.
    for (noderec* n = scratch.nodes.first.get(); n; n = n->next.get()) n->value = float(myiSizeAt(n->x, n->y));
  }
  for (int last = 0; last < 3; ++last) {
    const bool stopped = paRelaxPass(final && last == 2, rule, scratch.elements, scratch, ++pass, passCount);
    // A stop may come before the pass whose first argument is true, so the z of the free nodes is
    // interpolated here in a final run. Centroids and swaps are still brought up to date before
    // returning false.
    if (stopped && final) paReinterpolateFreeNodeZ(scratch);
    elComputeAllCentroids(scratch.elements.head);
    myiSwapSweeps(scratch, kept);
    if (stopped || ouEscapePressed()) return false;
  }
  return true;
}
