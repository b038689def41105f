#include "geom/tin/tetra/TetraWalk.h"

#include "base/geom/TetraSearch.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraRecords.h"

void gmWalkToTetra(tetrarec*& tetra, const Point3d& point, double tol, bool& notFound) {
  notFound = taWalkTowards(
      tetra, static_cast<tetrarec*>(nullptr), taPoolSize(), point, tol,
      [](const tetrarec* t, Point3d* p) {
        for (int i = 0; i < 4; ++i) p[i] = {t->vertex[i]->x, t->vertex[i]->y, t->vertex[i]->z};
      },
      [](const tetrarec* t, int face) { return t->neighbor[face]; });
}
