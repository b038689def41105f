#include "geom/mesh/record/MaterialZoneCentroids.h"

#include "data/materials/MaterialZones.h"
#include "geom/mesh/ElementRecords.h"

void mlComputeMaterialzoneCentroids(const elementlisttype& elements, std::unique_ptr<materialzone>& head) {
  std::unique_ptr<materialzone>* link = &head;
  while (*link) {
    materialzone& zone = **link;
    int count = 0;
    double x = 0, y = 0, z = 0;
    for (const elementrec* e = elements.head; e; e = e->next) {
      if (e->material != zone.id) continue;
      ++count;
      x += e->centroid.x, y += e->centroid.y, z += e->centroid.z;
    }
    if (count == 0) {
      // Unlinking frees the zone and, through it, its triangle list.
      std::unique_ptr<materialzone> next = std::move(zone.next);
      *link = std::move(next);
      continue;
    }
    zone.centreX = x / count, zone.centreY = y / count, zone.centreZ = z / count;
    link = &zone.next;
  }
}
