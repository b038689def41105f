/*
 * Derives visibility flags in either direction between elements and material zones, with node
 * flags recomputed on both routes. Each route first resets every node, then walks the elements
 * once and switches on the nodes of the shown ones. That order matters: a node shared by a hidden
 * and a shown element ends up shown, because hidden elements never clear their nodes.
 */
#include "geom/mesh/record/MeshVisibility.h"

#include "geom/mesh/record/MeshRecord.h"

namespace {

// A node of no element keeps its place in the view only when free nodes are not hidden.
void resetNodes(meshrec& mesh, bool hideFreeNodes) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    const bool free = n->elementUses == nullptr;
    if (free && !hideFreeNodes)
      n->flags |= NODE_SHOWN;
    else
      n->flags &= ~NODE_SHOWN;
  }
}

void showNodesOf(const elementrec* e) {
  for (int i = 0; i < e->numNodes; ++i)
    if (e->nodes[i]) e->nodes[i]->flags |= NODE_SHOWN;
}

bool meshVisibilityShown(const elementrec* e) { return (e->flags & ELEMENT_SHOWN) != 0; }

void zonesFromElements(meshrec& mesh, bool hideFreeNodes) {
  resetNodes(mesh, hideFreeNodes);
  // Zones are cleared before the walk because it only ever switches them on, so a zone none of
  // whose elements is shown stays at 0.
  for (materialzone* z = mesh.materialZones.get(); z; z = z->next.get()) z->visible = 0;
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    if (!meshVisibilityShown(e)) continue;
    showNodesOf(e);
    if (materialzone* zone = mlFindMaterialzone(mesh.materialZones, e->material)) zone->visible = 1;
  }
}

void elementsFromZones(meshrec& mesh, bool hideFreeNodes) {
  resetNodes(mesh, hideFreeNodes);
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    const materialzone* zone = mlFindMaterialzone(mesh.materialZones, e->material);
    // An element whose material has no zone is hidden here, whereas zonesFromElements leaves its
    // flag alone.
    if (zone && zone->visible) {
      e->flags |= ELEMENT_SHOWN;
      showNodesOf(e);
    } else {
      e->flags &= static_cast<unsigned char>(~ELEMENT_SHOWN);
    }
  }
}

}  // namespace

void mlZoneVisibilityFromElements(bool hideFreeNodes) { zonesFromElements(me3DMesh(), hideFreeNodes); }

void mlElementVisibilityFromZones(bool hideFreeNodes) { elementsFromZones(me3DMesh(), hideFreeNodes); }

void meDeriveVisibilityFromElements(meshrec& mesh) { zonesFromElements(mesh, true); }

void meDeriveVisibilityFromMaterials(meshrec& mesh) { elementsFromZones(mesh, true); }
