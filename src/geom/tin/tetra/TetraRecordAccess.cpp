#include "geom/tin/tetra/TetraRecordAccess.h"

#include "base/geom/TetraSearch.h"
#include "geom/tin/VertexList.h"

int TetraRecordAccess::tetraCount() const { return taPoolSize(); }

int TetraRecordAccess::tetraNode(int tetra, int i) const { return nodeIndex(taTetraInSlot(tetra)->vertex[i]); }

int TetraRecordAccess::tetraNeighbour(int tetra, int face) const {
  const tetrarec* n = taTetraInSlot(tetra)->neighbor[face];
  return n ? n->slot : -1;
}

Point3d TetraRecordAccess::circumcentre(int tetra) const {
  const tetrarec* t = taTetraInSlot(tetra);
  return {t->cx, t->cy, t->cz};
}

double TetraRecordAccess::circumradius2(int tetra) const { return taTetraInSlot(tetra)->r2; }

Point3d TetraRecordAccess::nodeLocation(int node) const {
  const vertexrec* v = nodes_[node];
  return {v->x, v->y, v->z};
}

int TetraRecordAccess::nodeTetraCount(int node) const {
  int count = 0;
  for (const tetralinkrec* l = nodes_[node]->tetraLinks; l; l = l->next) ++count;
  return count;
}

int TetraRecordAccess::nodeTetra(int node, int k) const {
  const tetralinkrec* l = nodes_[node]->tetraLinks;
  for (; l && k > 0; --k) l = l->next;
  return l ? l->tetra->slot : -1;
}

int TetraRecordAccess::nodeIndex(const vertexrec* vertex) const {
  auto [it, added] = nodeIndex_.try_emplace(vertex, static_cast<int>(nodes_.size()));
  if (added) nodes_.push_back(vertex);
  return it->second;
}

void gmWalkToTetra(const TetraRecordAccess& access, tetrarec*& tetra, const Point3d& point, double tol,
                   bool& notFound) {
  int current = tetra->slot;
  taWalkToPointTol(access, current, point.x, point.y, point.z, notFound, tol);
  tetra = taTetraInSlot(current);
}
