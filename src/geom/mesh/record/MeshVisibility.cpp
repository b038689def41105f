#include "geom/mesh/record/MeshVisibility.h"

#include "geom/mesh/record/MeshRecord.h"

namespace {

void hideAllNodes(meshrec& mesh) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->flags &= ~NODE_SHOWN;
}

void showNodesOf(const elementrec* e) {
  for (int i = 0; i < e->numNodes; ++i)
    if (e->nodes[i]) e->nodes[i]->flags |= NODE_SHOWN;
}

bool shown(const elementrec* e) { return (e->flags & ELEMENT_SHOWN) != 0; }

}  // namespace

void meDeriveVisibilityFromElements(meshrec& mesh) {
  hideAllNodes(mesh);
  for (materialzone* z = mesh.materialZones.get(); z; z = z->next.get()) z->visible = 0;
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    if (!shown(e)) continue;
    showNodesOf(e);
    if (materialzone* zone = mlFindMaterialzone(mesh.materialZones, e->material)) zone->visible = 1;
  }
}

void meDeriveVisibilityFromMaterials(meshrec& mesh) {
  hideAllNodes(mesh);
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    const materialzone* zone = mlFindMaterialzone(mesh.materialZones, e->material);
    if (zone && zone->visible) {
      e->flags |= ELEMENT_SHOWN;
      showNodesOf(e);
    } else {
      e->flags &= static_cast<unsigned char>(~ELEMENT_SHOWN);
    }
  }
}
