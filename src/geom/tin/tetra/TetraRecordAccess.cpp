/*
 * Lets index-based code work on linked tetrahedron records. Vertices are numbered from 0 as
 * nodeIndex first meets them: nodes_ turns a number into a vertex, and the hash table slots_ turns
 * a vertex into its number. A node number must therefore come from tetraNode or nodeIndex of the
 * same object. Those two are const yet may extend both tables, and tetraNode also writes into the
 * record.
 */
#include "geom/tin/tetra/TetraRecordAccess.h"

#include <algorithm>

#include "base/geom/TetraSearch.h"
#include "geom/tin/VertexList.h"

int TetraRecordAccess::tetraCount() const { return taPoolSize(); }

int TetraRecordAccess::tetraNode(int tetra, int i) const {
  tetrarec* t = taTetraInSlot(tetra);
  // The number kept in the record is this access's when it names the same vertex here.
  int& node = t->node[i];
  // The stored number may be unset or left by another access, so it is used only if nodes_
  // confirms it; otherwise the vertex is looked up and its number stored for next time.
  if (node < 0 || node >= int(nodes_.size()) || nodes_[node] != t->vertex[i]) node = nodeIndex(t->vertex[i]);
  return node;
}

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

namespace {

std::size_t slotOf(const vertexrec* vertex, std::size_t mask) {
  return std::size_t((reinterpret_cast<std::uintptr_t>(vertex) >> 3) * 0x9E3779B97F4A7C15ULL >> 20) & mask;
}

}  // namespace

int TetraRecordAccess::nodeIndex(const vertexrec* vertex) const {
  // Once 32 vertices fill half of 64 slots, the next call grows the table to 128, as 2 * 33 > 64.
  // At least half the slots stay empty, so every probe ends, and the size stays a power of two,
  // which the mask needs.
  if (2 * (nodes_.size() + 1) > slots_.size()) {
    // Half full: twice the slots, every node placed again.
    slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (int n = 0; n < int(nodes_.size()); ++n) {
      std::size_t at = slotOf(nodes_[n], mask);
      while (slots_[at].vertex) at = (at + 1) & mask;
      slots_[at] = {nodes_[n], n};
    }
  }
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = slotOf(vertex, mask);
  for (; slots_[at].vertex; at = (at + 1) & mask)
    if (slots_[at].vertex == vertex) return slots_[at].node;
  slots_[at] = {vertex, int(nodes_.size())};
  nodes_.push_back(vertex);
  return slots_[at].node;
}

void gmWalkToTetra(const TetraRecordAccess& access, tetrarec*& tetra, const Point3d& point, double tol,
                   bool& notFound) {
  int current = tetra->slot;
  taWalkToPointTol(access, current, point.x, point.y, point.z, notFound, tol);
  tetra = taTetraInSlot(current);
}
