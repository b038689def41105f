/*
 * Averages the element centroids by material and gives each of the mesh's zones its mean,
 * unlinking those without elements.
 */
#include "geom/mesh/record/MaterialZoneUpdate.h"

#include <map>

#include "data/materials/MaterialZones.h"
#include "geom/mesh/record/MeshRecord.h"

void mlUpdateMaterialzones(meshrec& mesh) {
  struct Sum {
    Point3d total;
    int count = 0;
  };
  std::map<int, Sum> sums;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    Sum& s = sums[e->material];
    s.total.x += e->centroid.x, s.total.y += e->centroid.y, s.total.z += e->centroid.z;
    ++s.count;
  }
  for (std::unique_ptr<materialzone>* link = &mesh.materialZones; *link;) {
    const auto found = sums.find((*link)->id);
    if (found == sums.end()) {
      *link = std::move((*link)->next);
      --mesh.numMaterialZones;
      continue;
    }
    // An entry exists only if an element created it, so count is at least 1 and the divisions are
    // defined.
    const Sum& s = found->second;
    (*link)->centreX = s.total.x / s.count;
    (*link)->centreY = s.total.y / s.count;
    (*link)->centreZ = s.total.z / s.count;
    // Advances only past a kept zone; after a removal link already holds the next one.
    link = &(*link)->next;
  }
}
