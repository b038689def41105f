#include "edit/selection/OneDMeshSelections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/geom/Lines.h"
#include "core/shell/CurrentModule.h"
#include "core/view/ViewTransform.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/NearestInView.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshHighlights.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr double kOneDMeshSelectionsNodeTolerance = 8.0;  // pixels
constexpr int kElementTolerance = 5;    // pixels

std::size_t at(int index) { return static_cast<std::size_t>(index); }

void drawNode(const E1DMesh& mesh, int node) {
  const Point3d& p = mesh.points[at(node)];
  dpHighlightPoint(p.x, p.y, p.z, true, MODULE_1DMESH);
}

void drawElement(const E1DMesh& mesh, int element) {
  const E1DMesh::Segment& s = mesh.segments[at(element)];
  dpHighlight1DElement(mesh.points[at(s.first)], mesh.points[at(s.second)], true);
}

void show(const std::function<void()>& draw) { dpDrawHighlightOnWindow(draw); }

// Sets or clears the bits of the entities, drawing each whose mark changes (and, with redraw, each
// already so); the selection-changed flag is set when anything was drawn.
void mark(std::vector<bool>& flags, const std::vector<int>& indices, bool on, bool redraw,
          const std::function<void(int)>& draw) {
  std::vector<int> drawn;
  for (int i : indices) {
    if (flags[at(i)] == on && !redraw) continue;
    flags[at(i)] = on;
    drawn.push_back(i);
  }
  if (drawn.empty()) return;
  show([&] {
    for (int i : drawn) draw(i);
  });
  seSetSelectionChanged(1);
}

void markNodes(const std::vector<int>& nodes, bool on, bool redraw) {
  E1DMesh& mesh = *ptGet1DMesh();
  mark(mesh.pointFlags, nodes, on, redraw, [&mesh](int n) { drawNode(mesh, n); });
}

void markElements(const std::vector<int>& elements, bool on, bool redraw) {
  E1DMesh& mesh = *ptGet1DMesh();
  mark(mesh.segmentFlags, elements, on, redraw, [&mesh](int e) { drawElement(mesh, e); });
}

int countSet(const std::vector<bool>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

std::vector<int> setIndices(const std::vector<bool>& flags) {
  std::vector<int> indices;
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) indices.push_back(static_cast<int>(i));
  return indices;
}

std::vector<int> nodesWhere(const E1DMesh& mesh, const auto& inside) {
  std::vector<int> nodes;
  for (std::size_t i = 0; i < mesh.points.size(); ++i)
    if (inside(mesh.points[i])) nodes.push_back(static_cast<int>(i));
  return nodes;
}

std::vector<int> elementsWhere(const E1DMesh& mesh, const auto& inside) {
  std::vector<int> elements;
  for (std::size_t i = 0; i < mesh.segments.size(); ++i)
    if (inside(mesh.points[at(mesh.segments[i].first)], mesh.points[at(mesh.segments[i].second)]))
      elements.push_back(static_cast<int>(i));
  return elements;
}

std::vector<int> reachOf(const E1DMesh& mesh, int element, int direction, std::vector<int>* nodes = nullptr) {
  std::vector<int> points, segments;
  mesh.GetReach(element, direction, points, segments);
  if (nodes) *nodes = points;
  return segments;
}

// Selects the branch of every element taken, when the branch holds only taken elements.
void selectWholeBranches(const E1DMesh& mesh, const std::vector<int>& taken) {
  std::vector<bool> isTaken(mesh.segments.size(), false);
  for (int e : taken) isTaken[at(e)] = true;
  for (int e : taken) {
    const std::vector<int> branch = reachOf(mesh, e, 0);
    if (std::all_of(branch.begin(), branch.end(), [&](int b) { return isTaken[at(b)]; }))
      seSelect1DMeshBranch(e, 0, false);
  }
}

void selectBranchesOf(const std::vector<int>& elements) {
  for (int e : elements) seSelect1DMeshBranch(e, 0, false);
}

std::vector<int> elementsInBox(const E1DMesh& mesh, const ScreenRect& rect) {
  return elementsWhere(mesh, [&rect](const Point3d& a, const Point3d& b) {
    return seiInScreenRect(rect, a) && seiInScreenRect(rect, b);
  });
}

std::vector<int> elementsInPoly(const E1DMesh& mesh, const Point3d* world, const IntPoint2d* screen, int count) {
  return elementsWhere(mesh, [&](const Point3d& a, const Point3d& b) {
    return seiPolygonTest(a, world, screen, count) >= 0 && seiPolygonTest(b, world, screen, count) >= 0;
  });
}

std::vector<int> elementsCrossedByLine(const E1DMesh& mesh, int x, int y) {
  Point3d start, end;
  seiTrackLine(x, y, start, end);
  return elementsWhere(mesh, [&](const Point3d& a, const Point3d& b) {
    return seiOutlineCrossesLine({a, b}, start, end);
  });
}

void selectAllOf(const std::vector<bool>& flags, void (*markAll)(const std::vector<int>&, bool, bool)) {
  std::vector<int> all(flags.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  markAll(all, true, false);
  drFlush();
}

// Quiet clears the bits at once; otherwise each selected entity is drawn unselected.
void clearMarks(std::vector<bool>& flags, bool quiet, void (*mark)(const std::vector<int>&, bool, bool)) {
  if (quiet)
    std::fill(flags.begin(), flags.end(), false);
  else
    mark(setIndices(flags), false, false);
  seSetSelectionChanged(1);
}

}  // namespace

int seFind1DMeshNode(int x, int y) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return -1;
  NearestInView nearest(x, y, kOneDMeshSelectionsNodeTolerance);
  int answer = -1;
  for (std::size_t i = 0; i < mesh->points.size(); ++i)
    if (nearest.Offer(mesh->points[i])) answer = static_cast<int>(i);
  return answer;
}

int seFind1DMeshElement(int x, int y) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return -1;
  int answer = -1, nearest = kElementTolerance;
  for (std::size_t i = 0; i < mesh->segments.size(); ++i) {
    double ax, ay, bx, by;
    maWorldToScreen(mesh->points[at(mesh->segments[i].first)], &ax, &ay);
    maWorldToScreen(mesh->points[at(mesh->segments[i].second)], &bx, &by);
    const int d = static_cast<int>(gmDistanceToSegment2DG({ax, ay, 0}, {bx, by, 0}, x, y));
    if (d < nearest) nearest = d, answer = static_cast<int>(i);
  }
  return answer;
}

int seCountSelected1DMeshNodes() { return ptGet1DMesh() ? countSet(ptGet1DMesh()->pointFlags) : 0; }

int seCountSelected1DMeshElements() { return ptGet1DMesh() ? countSet(ptGet1DMesh()->segmentFlags) : 0; }

void seSelect1DMeshNode(int node) {
  if (ptGet1DMesh()) markNodes({node}, true, false);
}

void seUnselect1DMeshNode(int node) {
  if (ptGet1DMesh()) markNodes({node}, false, false);
}

void seSelect1DMeshElement(int element, bool redraw) {
  if (ptGet1DMesh()) markElements({element}, true, redraw);
}

void seUnselect1DMeshElement(int element) {
  if (ptGet1DMesh()) markElements({element}, false, false);
}

void seSelect1DMeshBranch(int element, int direction, bool redraw) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return;
  std::vector<int> nodes;
  const std::vector<int> elements = reachOf(*mesh, element, direction, &nodes);
  markNodes(nodes, true, redraw);
  markElements(elements, true, redraw);
}

void seUnselect1DMeshBranch(int element, int direction) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return;
  std::vector<int> nodes;
  const std::vector<int> elements = reachOf(*mesh, element, direction, &nodes);
  markNodes(nodes, false, false);
  markElements(elements, false, false);
}

bool seDragSelect1DMeshNodes(int x, int y) {
  const E1DMesh* mesh = ptGet1DMesh();
  ScreenRect rect;
  if (!mesh || !seiTrackBox(x, y, rect)) return false;
  markNodes(nodesWhere(*mesh, [&rect](const Point3d& p) { return seiInScreenRect(rect, p); }), true, false);
  drFlush();
  return true;
}

bool seDragSelect1DMeshElements(int x, int y) {
  const E1DMesh* mesh = ptGet1DMesh();
  ScreenRect rect;
  if (!mesh || !seiTrackBox(x, y, rect)) return false;
  markElements(elementsInBox(*mesh, rect), true, false);
  drFlush();
  return true;
}

bool seDragSelect1DMeshBranches(int x, int y) {
  const E1DMesh* mesh = ptGet1DMesh();
  ScreenRect rect;
  if (!mesh || !seiTrackBox(x, y, rect)) return false;
  selectWholeBranches(*mesh, elementsInBox(*mesh, rect));
  drFlush();
  return true;
}

void seLineSelect1DMeshElements(int x, int y) {
  if (const E1DMesh* mesh = ptGet1DMesh()) markElements(elementsCrossedByLine(*mesh, x, y), true, false);
  drFlush();
}

void seLineSelect1DMeshBranches(int x, int y) {
  if (const E1DMesh* mesh = ptGet1DMesh()) selectBranchesOf(elementsCrossedByLine(*mesh, x, y));
  drFlush();
}

void seSelect1DMeshNodesInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return;
  markNodes(nodesWhere(*mesh, [&](const Point3d& p) { return seiPolygonTest(p, world, screen, count) > 0; }), true,
            false);
}

void seSelect1DMeshElementsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  if (const E1DMesh* mesh = ptGet1DMesh()) markElements(elementsInPoly(*mesh, world, screen, count), true, false);
}

void seSelect1DMeshBranchesInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  if (const E1DMesh* mesh = ptGet1DMesh()) selectWholeBranches(*mesh, elementsInPoly(*mesh, world, screen, count));
}

void seSelectAll1DMeshNodes() {
  if (const E1DMesh* mesh = ptGet1DMesh()) selectAllOf(mesh->pointFlags, markNodes);
}

void seSelectAll1DMeshElements() {
  if (const E1DMesh* mesh = ptGet1DMesh()) selectAllOf(mesh->segmentFlags, markElements);
}

void seClearSelected1DMeshNodes(bool quiet) {
  if (E1DMesh* mesh = ptGet1DMesh()) clearMarks(mesh->pointFlags, quiet, markNodes);
}

void seClearSelected1DMeshElements(bool quiet) {
  if (E1DMesh* mesh = ptGet1DMesh()) clearMarks(mesh->segmentFlags, quiet, markElements);
}

void seClearSelected1DMesh(bool quiet) {
  seClearSelected1DMeshNodes(quiet);
  seClearSelected1DMeshElements(quiet);
}

void seInstall1DMeshSelectionHighlights() {
  dpSetModulePointSize(MODULE_1DMESH, [] { return mdGet1DMeshDispOpts().node.radius; });
  dpSetSelectionDrawing(dpSelectionKind::Mesh1D, [] {
    const E1DMesh* mesh = ptGet1DMesh();
    if (!mesh) return;
    for (int n : setIndices(mesh->pointFlags)) {
      const Point3d& p = mesh->points[at(n)];
      dpHighlightPoint(p.x, p.y, p.z, false, MODULE_1DMESH);
    }
    for (int e : setIndices(mesh->segmentFlags)) {
      const E1DMesh::Segment& s = mesh->segments[at(e)];
      dpHighlight1DElement(mesh->points[at(s.first)], mesh->points[at(s.second)], false);
    }
  });
}

namespace {

int firstSet(const std::vector<bool>& flags, int* count) {
  int first = -1;
  *count = 0;
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i] && (*count)++ == 0) first = static_cast<int>(i);
  return first;
}

}  // namespace

bool se1DMeshNodesInfo(XYZFInfo& info) {
  info.kind = kToolSelect1DMeshNodes;
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return false;
  int count = 0;
  const int first = firstSet(mesh->pointFlags, &count);
  if (count == 0) return false;
  if (count > 1) {
    info.text = "Number of selected nodes: " + std::to_string(count);
    info.xFlags = info.yFlags = info.zFlags = info.fFlags = kFieldOff;
    return true;
  }
  info.text = "ID: " + std::to_string(first + 1);
  const Point3d& p = mesh->points[at(first)];
  info.x = p.x, info.y = p.y, info.z = p.z;
  if (functionrec* dataset = mesh->nodeDataSets.GetActive(false)) {
    float value = 0.0f;
    if (dataset->GetScalarDatum(dataset->GetCurrentTimestep(), first + 1, value, nullptr)) info.f = value;
  }
  info.xFlags = info.yFlags = info.zFlags = info.fFlags = XYZF_READ_ONLY;  // shown greyed
  return true;
}

bool se1DMeshElementsInfo(XYZFInfo& info) {
  info.kind = kToolSelect1DMeshElements;
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return false;
  int count = 0;
  const int first = firstSet(mesh->segmentFlags, &count);
  if (count == 0) return false;
  if (count > 1) {
    info.text = "Number of selected elements: " + std::to_string(count);
    return true;
  }
  const E1DMesh::Segment& s = mesh->segments[at(first)];
  const Point3d& a = mesh->points[at(s.first)];
  const Point3d& b = mesh->points[at(s.second)];
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  char length[32];
  std::snprintf(length, sizeof length, "%g", std::sqrt(dx * dx + dy * dy + dz * dz));
  info.text = "Element ID: " + std::to_string(first + 1) + ", Element length: " + length;
  return true;
}
