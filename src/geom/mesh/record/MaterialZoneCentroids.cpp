/*
 * Sums the element centroids per material in one pass, then walks the zone list to set each label
 * point or drop the zone.
 */
#include "geom/mesh/record/MaterialZoneCentroids.h"

#include <map>

#include "data/materials/MaterialZones.h"
#include "geom/mesh/ElementRecords.h"

void mlComputeMaterialzoneCentroids(const elementlisttype& elements, std::unique_ptr<materialzone>& head, int& count) {
  struct Sum {
    Point3d total;
    int elements = 0;
  };
  std::map<int, Sum> sums;
  for (const elementrec* e = elements.head; e; e = e->next) {
    Sum& s = sums[e->material];
    s.total.x += e->centroid.x, s.total.y += e->centroid.y, s.total.z += e->centroid.z;
    ++s.elements;
  }
  // The link is the owning pointer itself, so the head needs no special case. After a removal it
  // already holds the successor and must not advance.
  for (std::unique_ptr<materialzone>* link = &head; *link;) {
    const auto found = sums.find((*link)->id);
    if (found == sums.end()) {
      // Unlinking frees the zone and, through it, its triangle list.
      *link = std::move((*link)->next);
      --count;
      continue;
    }
    const Sum& s = found->second;
    (*link)->centreX = s.total.x / s.elements;
    (*link)->centreY = s.total.y / s.elements;
    (*link)->centreZ = s.total.z / s.elements;
    link = &(*link)->next;
  }
}
