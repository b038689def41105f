/*
 * Stores the 1D channel network as points and segments that refer to each other by index, grows it
 * from arcs and answers questions about walking along it. AddArc turns an arc into a chain of
 * point indices through PointAt and joins them with AddSegment, while a selection flag is appended
 * for each new point and segment. GetNeighbourPoint depends on pointLinks being filled beforehand,
 * whereas GetReach works out the touching segments from the segment list on each call. In both, a
 * segment runs downstream from its first point to its second.
 */
#include "geom/mesh/record/E1DMesh.h"

#include "core/geometry/TriList.h"
#include "data/DataSetLifecycle.h"
#include "data/tree/TreeServices.h"

E1DMesh::E1DMesh() : guid(newGuid()) {}

E1DMesh::~E1DMesh() {
  fnDeleteFunctionList(nodeDataSets);
  fnDeleteFunctionList(elementDataSets);
  fnDeleteFunctionList(vectorDataSets);
  soFreeTriList(arrows);
}

void E1DMesh::SetTreeItem(ETreeItem* item) { treeItem = item; }

void E1DMesh::SetVisible(bool on, bool updateTree) {
  visible = on ? 1 : 0;
  if (updateTree && treeItem) ptSetItemCheck(treeItem, visible);
}

void E1DMesh::AddPoint(double x, double y, double z) {
  points.push_back({x, y, z});
  pointFlags.push_back(false);
}

void E1DMesh::AddSegment(int first, int second) {
  segments.push_back({first, second});
  segmentFlags.push_back(false);
}

int E1DMesh::PointAt(const Point3d& at, bool merge) {
  // The scan compares coordinates exactly, without a tolerance. Without merge a second point is
  // added even where one already lies.
  if (merge)
    for (std::size_t i = 0; i < points.size(); ++i)
      if (points[i].x == at.x && points[i].y == at.y && points[i].z == at.z) return static_cast<int>(i);
  AddPoint(at.x, at.y, at.z);
  return static_cast<int>(points.size()) - 1;
}

void E1DMesh::AddArc(const E1DMeshArc& arc, const void* owner, bool mergeStart, bool mergeEnd) {
  std::vector<int> chain{PointAt(arc.start, mergeStart)};
  for (const Point3d& v : arc.vertices) chain.push_back(PointAt(v, false));
  // The points just added for this arc are searched too, so with mergeEnd an arc that ends where
  // it starts closes on its own start index.
  chain.push_back(PointAt(arc.end, mergeEnd));
  for (std::size_t i = 1; i < chain.size(); ++i) {
    AddSegment(chain[i - 1], chain[i]);
    // AddSegment does not touch segmentOwners, so the owner is appended here to stay in step.
    segmentOwners.push_back(owner);
  }
}

int E1DMesh::GetNeighbourPoint(int point, bool upstream) const {
  const auto found = pointLinks.find(point);
  if (found == pointLinks.end() || found->second.empty() || found->second.size() > 2) return -1;
  const std::vector<int>& touching = found->second;
  for (int index : touching) {
    if (index < 0 || index >= static_cast<int>(segments.size())) continue;
    const Segment& s = segments[static_cast<std::size_t>(index)];
    // At a chain end the single segment decides: for a segment from 4 to 5 and the point 5,
    // upstream gives 4 and downstream gives -1.
    if (touching.size() == 1) {
      const int other = upstream ? s.first : s.second;
      return other == point ? -1 : other;
    }
    // Two segments that both end at the point have no downstream side, so that request falls
    // through to -1.
    if (upstream && s.second == point) return s.first;
    if (!upstream && s.first == point) return s.second;
  }
  return -1;
}

void E1DMesh::GetReach(int segment, int direction, std::vector<int>& reachPoints,
                       std::vector<int>& reachSegments) const {
  reachPoints.clear();
  reachSegments.clear();
  if (segment < 0 || segment >= static_cast<int>(segments.size())) return;
  std::map<int, std::vector<int>> touching;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    touching[segments[s].first].push_back(static_cast<int>(s));
    touching[segments[s].second].push_back(static_cast<int>(s));
  }
  std::vector<bool> seen(segments.size(), false);
  // Both walks share these marks, so on a closed loop each segment is reported once, even in
  // direction 0.
  seen[static_cast<std::size_t>(segment)] = true;
  // Walks on from the segment through its end point while exactly two segments meet there.
  auto walk = [&](int point, int from) {
    std::vector<std::pair<int, int>> steps;  // (segment, its far point)
    while (touching[point].size() == 2) {
      const std::vector<int>& two = touching[point];
      const int next = two[0] == from ? two[1] : two[0];
      if (seen[static_cast<std::size_t>(next)]) break;  // a closed loop
      seen[static_cast<std::size_t>(next)] = true;
      const Segment& s = segments[static_cast<std::size_t>(next)];
      // The walk follows connections whatever way the next segment was stored.
      point = s.first == point ? s.second : s.first;
      steps.push_back({next, point});
      from = next;
    }
    return steps;
  };
  const Segment& start = segments[static_cast<std::size_t>(segment)];
  if (direction <= 0) {
    const auto up = walk(start.first, segment);
    // The upstream walk leads away from the start, so it is read backwards to give chain order.
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
      reachPoints.push_back(it->second);
      reachSegments.push_back(it->first);
    }
  }
  reachPoints.push_back(start.first);
  reachPoints.push_back(start.second);
  reachSegments.push_back(segment);
  if (direction >= 0)
    for (const auto& [s, point] : walk(start.second, segment)) {
      reachPoints.push_back(point);
      reachSegments.push_back(s);
    }
}

E1DMeshStruct::E1DMeshStruct(unsigned char structureKind) : kind(structureKind) {}

void E1DMeshStruct::SetHeadwater(int attributeCode, double x, double y, double z, int junctionType) {
  headwater = {attributeCode, junctionType, {x, y, z}};
}

void E1DMeshStruct::SetTailwater(int attributeCode, double x, double y, double z, int junctionType) {
  tailwater = {attributeCode, junctionType, {x, y, z}};
}

E1DMeshWASH::E1DMeshWASH() { modelKind = 1; }

void E1DMeshWASH::AddStructure(const E1DMeshStruct& structure) { structures.push_back(structure); }

void E1DMeshWASH::AddStructurePoint(double x, double y, double z) { structurePoints.push_back({x, y, z}); }

int noFindNearest1DMeshNode(const E1DMesh& mesh, double x, double y, double z) {
  int nearest = -1;
  double best = 0.0;
  for (std::size_t i = 0; i < mesh.points.size(); ++i) {
    const Point3d& p = mesh.points[i];
    const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z);
    // Squared distances rank points as distances do, so no root is needed.
    if (nearest < 0 || d < best) nearest = static_cast<int>(i), best = d;
  }
  return nearest;
}
