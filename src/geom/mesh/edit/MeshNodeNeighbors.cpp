/*
 * A node edit collects the neighbours, moves the node, then updates midside nodes and centroids
 * from the new position. The list holds plain pointers into the mesh, so it must be collected
 * again after nodes are deleted.
 */
#include "geom/mesh/edit/MeshNodeNeighbors.h"

#include <algorithm>

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"

bool meiInsertNode(meNeighborList& list, noderec* node, noderec* midside) {
  // The result is true for a duplicate too, so it does not tell whether anything was added.
  if (std::any_of(list.begin(), list.end(), [node](const meNeighborNode& n) { return n.node == node; })) return true;
  list.insert(list.begin(), meNeighborNode{node, midside});
  return true;
}

void meiCollectNeighborNodes(const noderec* node, meNeighborList& list) {
  list.clear();
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) {
    const elementrec* e = use->element;
    // The slot k is the node's place in this element. An inner edge is met from both of its
    // elements, and the second meeting adds nothing.
    const int k = elLinkSlot(e, use);
    const bool linear = elIsLinear2D(e);
    meiInsertNode(list, e->nodes[elNextCorner(e, k)], linear ? nullptr : e->nodes[elNextNode(e, k)]);
    meiInsertNode(list, e->nodes[elPrevCorner(e, k)], linear ? nullptr : e->nodes[elPrevNode(e, k)]);
  }
}

void meiFreeNodeList(meNeighborList& list) { list.clear(); }

void meiUpdateCentroidsAroundNode(const noderec* node) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) elComputeCentroid(use->element);
}

void meiUpdateMidsideNodes(const noderec* node, const meNeighborList& list, bool activeIsElevation) {
  for (const meNeighborNode& n : list) {
    noderec* m = n.midside;
    if (!m) continue;
    m->x = (node->x + n.node->x) / 2.0;
    m->y = (node->y + n.node->y) / 2.0;
    m->z = (node->z + n.node->z) / 2.0;
    // With ends at z 2 and 4 the midside z is 3, which is also its value when the elevation is
    // active.
    m->value = activeIsElevation ? static_cast<float>(m->z) : (node->value + n.node->value) / 2.0f;
  }
}

bool meActiveIsElevation(const meshrec& mesh) {
  const functionlisttype& scalars = mesh.nodes.scalarDataSets;
  // The elevations are made with the mesh, so beside other datasets they head the list.
  return scalars.count() <= 1 || scalars.active() == scalars.head();
}
