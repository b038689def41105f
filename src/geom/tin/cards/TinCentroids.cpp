/*
 * Walks the TINs and stores in each the mean of its vertices.
 */
#include "geom/tin/cards/TinCentroids.h"

#include "geom/tin/Tin.h"

void dpComputeTinCentroids() {
  for (tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) {
    Point3d sum{0, 0, 0};
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) {
      sum.x += v->x;
      sum.y += v->y;
      sum.z += v->z;
    }
    // Dividing by 1 keeps an empty TIN at 0, 0, 0.
    const double n = tin->vertices.count > 0 ? tin->vertices.count : 1;
    tin->centroid = {sum.x / n, sum.y / n, sum.z / n};
  }
}
