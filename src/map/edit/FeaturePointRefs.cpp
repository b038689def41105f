/*
 * Translates between point records and the kind and id pairs by which the selection knows them.
 * Points and nodes go by the id in their info; a vertex has none and goes by its place in the node
 * list. A vertex reference therefore holds only while nothing is added, removed or reordered ahead
 * of it in that list.
 */
#include "map/edit/FeaturePointRefs.h"

#include "map/features/FeatureRecords.h"

namespace {

// Counts from 0 over nodes and vertices alike: in a list of node, vertex, node, vertex the last
// has index 3, not 1. The lookups below must count the same way.
int vertexIndex(const coveragerec* coverage, const fpointrec* vertex) {
  int index = 0;
  for (const fpointrec* p = coverage->nodes.head; p; p = p->next, ++index)
    if (p == vertex) return index;
  return -1;
}

}  // namespace

seFeatureRef feFeaturePointRef(const coveragerec* coverage, const fpointrec* point) {
  if (!point->info) return {seFeatureKind::Vertex, vertexIndex(coverage, point)};
  return {point->type == 'p' ? seFeatureKind::Point : seFeatureKind::Node, point->info->id};
}

fpointrec* feFeaturePointOf(const coveragerec* coverage, seFeatureRef ref) {
  if (!coverage) return nullptr;
  if (ref.kind == seFeatureKind::Vertex) {
    int index = 0;
    // A place now held by a node gives null, since the reference meant a vertex.
    for (fpointrec* p = coverage->nodes.head; p; p = p->next, ++index)
      if (index == ref.id) return p->info ? nullptr : p;
    return nullptr;
  }
  const fpointlist& list = ref.kind == seFeatureKind::Point ? coverage->points : coverage->nodes;
  for (fpointrec* p = list.head; p; p = p->next)
    if (p->info && p->info->id == ref.id) return p;
  return nullptr;
}

void feToggleFeaturePointMark(const coveragerec* coverage, const fpointrec* point) {
  const seFeatureRef ref = feFeaturePointRef(coverage, point);
  seToggleFeaturePoint(ref.kind, ref.id);
}

bool feIsFeaturePointMarked(const coveragerec* coverage, const fpointrec* point) {
  const seFeatureRef ref = feFeaturePointRef(coverage, point);
  return seIsFeatureSelected(ref.kind, ref.id);
}

// The result follows the order of the selection's references, not of the lists, and can be
// shorter: a reference without a matching record is dropped.
std::vector<fpointrec*> feSelectedFeaturePoints(const coveragerec* coverage, int kinds) {
  std::vector<fpointrec*> points;
  if (!coverage) return points;
  std::vector<seFeatureRef> refs;
  seGetSelectedFeaturePoints(refs, kinds);
  // Indexing this array spares a walk of the node list for each selected vertex.
  std::vector<fpointrec*> nodeList;  // by place, for the vertices
  for (fpointrec* p = coverage->nodes.head; p; p = p->next) nodeList.push_back(p);
  for (const seFeatureRef& ref : refs) {
    fpointrec* p = nullptr;
    if (ref.kind != seFeatureKind::Vertex)
      p = feFeaturePointOf(coverage, ref);
    else if (ref.id >= 0 && ref.id < static_cast<int>(nodeList.size()) && !nodeList[ref.id]->info)
      p = nodeList[ref.id];
    if (p) points.push_back(p);
  }
  return points;
}
