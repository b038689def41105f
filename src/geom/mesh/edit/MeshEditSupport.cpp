/*
 * Node deletions given as a list all pass through meDeleteMeshNodes, which tells the follower
 * before the first record goes. The callers therefore gather their orphans first and delete
 * afterwards, judging a node orphaned by its empty use list.
 */
#include "geom/mesh/edit/MeshEditSupport.h"

#include <algorithm>
#include <utility>

#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"

void meUnlinkElementFromNodes(elementrec* element) {
  for (noderec* n : element->nodes)
    if (n) noRemoveElementFromNode(n, element);
}

noderec* meNewMidsideNode(meshrec& mesh, const noderec* a, const noderec* b, bool atHead) {
  // The new node belongs to no element yet, so until the caller links it
  // meDeleteOrphanedMidsideNodes would collect it.
  noderec* mid = noNewNode(&mesh.nodes, !atHead, atHead);
  if (!mid) return nullptr;
  mid->flags |= NODE_MIDSIDE;
  mid->x = (a->x + b->x) / 2.0;
  mid->y = (a->y + b->y) / 2.0;
  mid->z = (a->z + b->z) / 2.0;
  mid->value = (a->value + b->value) / 2.0f;
  return mid;
}

void meDeleteOrphanedMidsideNodes(meshrec& mesh) {
  std::vector<noderec*> orphans;
  // Nodes are collected before any is deleted, because the walk still needs each node's next
  // pointer.
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if ((n->flags & NODE_MIDSIDE) && !n->elementUses) orphans.push_back(n);
  meDeleteMeshNodes(mesh, orphans);
}

void meDeleteMeshNodes(meshrec& mesh, const std::vector<noderec*>& nodes) {
  if (nodes.empty()) return;
  meTell2DMeshNodeRemoval(mesh, std::set<const noderec*>(nodes.begin(), nodes.end()));
  // The call gets the address of the loop's copy, so the caller's vector keeps its old pointers,
  // which must not be followed afterwards.
  for (noderec* n : nodes) noDeleteNode(&mesh.nodes, &n);
}

void meDeleteElementAndOrphanNodes(meshrec& mesh, elementrec*& element) {
  std::vector<noderec*> orphans;
  for (noderec* n : element->nodes) {
    if (!n) continue;
    noRemoveElementFromNode(n, element);
    // A collapsed element names a node twice: it goes once.
    if (!n->elementUses && std::find(orphans.begin(), orphans.end(), n) == orphans.end()) orphans.push_back(n);
  }
  // The element goes after its last use link is removed and before its orphaned nodes, so no live
  // element names a deleted node.
  elDeleteElement(&mesh.elements, &element);
  meDeleteMeshNodes(mesh, orphans);
}

void meDeleteAllNodesAndElements(meshrec& mesh) {
  if (mesh.moduleKind == 3) {
    std::set<const noderec*> nodes;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) nodes.insert(n);
    meTell2DMeshNodeRemoval(mesh, nodes);
  }
  mesh.FreeNodesAndElements();
}

void meClearMeshSelections(meshrec& mesh) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->flags &= ~NODE_SELECTED;
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->flags &= ~ELEMENT_SELECTED;
  (mesh.moduleKind == 3 ? meGet2DNodeStrings() : meGet3DNodeStrings()).clear();
}
