/*
 * Renumbers the selected zones and their elements to one material, folds zones that now share an
 * id, and then refreshes the centroids and marks the display data as out of date.
 */
#include "geom/mesh/edit/ZoneMaterials.h"

#include <set>

#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// Frees each zone whose id an earlier zone of the list has.
void mergeZonesOfOneMaterial(meshrec& mesh) {
  std::set<int> seen;
  std::unique_ptr<materialzone>* link = &mesh.materialZones;
  while (*link) {
    if (seen.insert((*link)->id).second) {
      link = &(*link)->next;
    } else {
      *link = std::move((*link)->next);
      --mesh.numMaterialZones;
    }
  }
}

}  // namespace

bool mlSetMeshZonesMaterial(meshrec& mesh, int material) {
  std::set<int> old;
  for (materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get())
    if (zone->selected && zone->id != material) {
      // Elements name their zone by material number, so the old id must be kept before it is
      // overwritten.
      old.insert(zone->id);
      zone->id = material;
    }
  if (old.empty()) return false;
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (old.count(e->material)) e->material = material;
  // Giving zone 3 the material 5 beside an existing zone 5 leaves two zones with id 5; the earlier
  // in the list survives.
  mergeZonesOfOneMaterial(mesh);
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  mesh.boundaryListsCurrent = false;
  mesh.shellListCurrent = false;
  mdSet3DMeshDispAttsChanged(true);
  return true;
}
