#include "geom/mesh/edit/MeshEditSupport.h"

#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"

void meUnlinkElementFromNodes(elementrec* element) {
  for (noderec* n : element->nodes)
    if (n) noRemoveElementFromNode(n, element);
}

noderec* meNewMidsideNode(meshrec& mesh, const noderec* a, const noderec* b, bool atHead) {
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
  for (noderec* n = mesh.nodes.first.get(); n;) {
    noderec* next = n->next.get();
    if ((n->flags & NODE_MIDSIDE) && !n->elementUses) noDeleteNode(&mesh.nodes, &n);
    n = next;
  }
}

void meClearMeshSelections(meshrec& mesh) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->flags &= ~NODE_SELECTED;
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->flags &= ~ELEMENT_SELECTED;
  (mesh.moduleKind == 3 ? meGet2DNodeStrings() : meGet3DNodeStrings()).clear();
}
