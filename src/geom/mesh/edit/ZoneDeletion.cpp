/*
 * Turns the zone selection into an element selection, lets the element deletion act on it, and
 * then unlinks the selected zones themselves.
 */
#include "geom/mesh/edit/ZoneDeletion.h"

#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// A material without a zone counts as not selected, so its elements stay.
bool inSelectedZone(const meshrec& mesh, int material) {
  const materialzone* zone = mlFindMaterialzone(mesh.materialZones, material);
  return zone && zone->selected;
}

}  // namespace

void mlDeleteSelectedZones(meshrec& mesh) {
  // The elements go through the element deletion, which keeps nodes and their use lists consistent.
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    e->flags = inSelectedZone(mesh, e->material) ? e->flags | ELEMENT_SELECTED
                                                 : e->flags & static_cast<unsigned char>(~ELEMENT_SELECTED);
  meDeleteSelectedElements(mesh, false);
  std::unique_ptr<materialzone>* link = &mesh.materialZones;
  while (*link) {
    if ((*link)->selected) {
      *link = std::move((*link)->next);
      --mesh.numMaterialZones;
    } else {
      // The link advances past kept zones alone, so two selected zones in a row both go.
      link = &(*link)->next;
    }
  }
}
