#include "geom/mesh/record/E1DMesh.h"

#include "data/DataSetLifecycle.h"
#include "data/tree/TreeServices.h"

E1DMesh::E1DMesh() : guid(newGuid()) {}

E1DMesh::~E1DMesh() {
  fnDeleteFunctionList(nodeDataSets);
  fnDeleteFunctionList(elementDataSets);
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
  if (merge)
    for (std::size_t i = 0; i < points.size(); ++i)
      if (points[i].x == at.x && points[i].y == at.y && points[i].z == at.z) return static_cast<int>(i);
  AddPoint(at.x, at.y, at.z);
  return static_cast<int>(points.size()) - 1;
}

void E1DMesh::AddArc(const E1DMeshArc& arc, const void* owner, bool mergeStart, bool mergeEnd) {
  std::vector<int> chain{PointAt(arc.start, mergeStart)};
  for (const Point3d& v : arc.vertices) chain.push_back(PointAt(v, false));
  chain.push_back(PointAt(arc.end, mergeEnd));
  for (std::size_t i = 1; i < chain.size(); ++i) {
    AddSegment(chain[i - 1], chain[i]);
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
    if (touching.size() == 1) {
      const int other = upstream ? s.first : s.second;
      return other == point ? -1 : other;
    }
    if (upstream && s.second == point) return s.first;
    if (!upstream && s.first == point) return s.second;
  }
  return -1;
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
