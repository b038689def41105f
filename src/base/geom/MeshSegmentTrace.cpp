#include "base/geom/MeshSegmentTrace.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"

namespace {

// 3 for 3- and 6-node elements, 4 for 4- and 8-node elements, else 0.
int cornerCount(const gmMeshAccess& mesh, int element) {
  switch (mesh.elementNodeCount(element)) {
    case 3: case 6: return 3;
    case 4: case 8: return 4;
    default: return 0;
  }
}

// Position of the node in the element, or the node count when it is absent.
int nodePosition(const gmMeshAccess& mesh, int element, int node) {
  int n = mesh.elementNodeCount(element);
  for (int i = 0; i < n; ++i)
    if (mesh.elementNode(element, i) == node) return i;
  return n;
}

// Position of the next corner after position i, skipping a mid-side node. The element has corners.
int nextCornerIndex(const gmMeshAccess& mesh, int element, int i) {
  int n = mesh.elementNodeCount(element);
  int j = (i + 1) % n;
  if (n != cornerCount(mesh, element) && j % 2 == 1) j = (j + 1) % n;
  return j;
}

// The first element in node's list in which other is the corner just before node, or -1.
int adjacentElement(const gmMeshAccess& mesh, int node, int other) {
  for (int k = 0; k < mesh.nodeElementCount(node); ++k) {
    int element = mesh.nodeElement(node, k);
    if (cornerCount(mesh, element) == 0) continue;
    int i = nodePosition(mesh, element, other);
    if (i < mesh.elementNodeCount(element) && mesh.elementNode(element, nextCornerIndex(mesh, element, i)) == node)
      return element;
  }
  return -1;
}

bool segmentCrossesEdge(const gmMeshAccess& mesh, int a, int b, int na, int nb, gmMeshCrossing& crossing) {
  gmMeshCrossing found{na, nb};
  if (!gmSegmentsIntersect(mesh.nodeLocation(a), mesh.nodeLocation(b), mesh.nodeLocation(na),
                           mesh.nodeLocation(nb), found.x, found.y, found.zSegment, found.zEdge, gmTolerance,
                           nullptr))
    return false;
  crossing = found;
  return true;
}

// Tests `edges` successive corner edges of the element starting at position i; true at the first one
// the segment crosses.
bool crossEdgesFrom(const gmMeshAccess& mesh, int element, int i, int edges, int a, int b,
                    gmMeshCrossing& crossing) {
  for (int k = 0; k < edges; ++k) {
    int j = nextCornerIndex(mesh, element, i);
    if (segmentCrossesEdge(mesh, a, b, mesh.elementNode(element, i), mesh.elementNode(element, j), crossing))
      return true;
    i = j;
  }
  return false;
}

}  // namespace

int gmFirstMeshCrossing(const gmMeshAccess& mesh, int a, int b, gmMeshCrossing& crossing) {
  crossing = gmMeshCrossing{};
  if (a < 0 || b < 0) return -1;
  for (int k = 0; k < mesh.nodeElementCount(a); ++k) {
    int element = mesh.nodeElement(a, k);
    int corners = cornerCount(mesh, element);
    if (corners == 0) continue;
    // Only the edges that do not touch a: the opposite edge of a triangle, two of a quadrilateral.
    int i = nextCornerIndex(mesh, element, nodePosition(mesh, element, a));
    if (crossEdgesFrom(mesh, element, i, corners / 2, a, b, crossing)) return element;
  }
  return -1;
}

int gmNextMeshCrossing(const gmMeshAccess& mesh, int pa, int pb, int a, int b, gmMeshCrossing& crossing) {
  crossing = gmMeshCrossing{};
  int element = adjacentElement(mesh, pa, pb);
  if (element < 0) return -1;
  // Every edge but the one just crossed, which ends at pa in this element.
  int i = nodePosition(mesh, element, pa);
  return crossEdgesFrom(mesh, element, i, cornerCount(mesh, element) - 1, a, b, crossing) ? element : -1;
}

std::optional<std::vector<gmMeshCrossing>> gmTraceSegmentThroughMesh(const gmMeshAccess& mesh, int a, int b) {
  std::vector<gmMeshCrossing> crossings;
  std::set<std::pair<int, int>> crossedEdges;
  gmMeshCrossing crossing;
  gmFirstMeshCrossing(mesh, a, b, crossing);
  while (crossing.firstNode >= 0 && crossing.firstNode != b && crossing.secondNode != b) {
    std::pair<int, int> edge{std::min(crossing.firstNode, crossing.secondNode),
                             std::max(crossing.firstNode, crossing.secondNode)};
    if (!crossedEdges.insert(edge).second) return std::nullopt;
    crossings.push_back(crossing);
    gmNextMeshCrossing(mesh, crossing.firstNode, crossing.secondNode, a, b, crossing);
  }
  std::reverse(crossings.begin(), crossings.end());
  return crossings;
}
