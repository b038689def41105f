/*
 * Both walks step across face neighbours, at most as many times as the pool has records, and leave
 * their end in the caller's tetra; one delegates to the shared tolerance-based walk, the other
 * tests faces exactly.
 */
#include "geom/tin/tetra/TetraWalk.h"

#include "base/geom/TetraSearch.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraPredicates.h"
#include "geom/tin/tetra/TetraRecords.h"

void gmWalkToTetra(tetrarec*& tetra, const Point3d& point, double tol, bool& notFound) {
  notFound = taWalkTowards(
      tetra, static_cast<tetrarec*>(nullptr), taPoolSize(), point, tol,
      [](const tetrarec* t, Point3d* p) {
        for (int i = 0; i < 4; ++i) p[i] = {t->vertex[i]->x, t->vertex[i]->y, t->vertex[i]->z};
      },
      [](const tetrarec* t, int face) { return t->neighbor[face]; });
}

void ttWalkToTetraExact(tetrarec*& tetra, const Point3d& point, bool& notFound) {
  notFound = false;
  const int maxSteps = taPoolSize();
  const tetrarec* previous = nullptr;  // the point lies on this side of the face shared with it
  for (int step = 0; step < maxSteps; ++step) {
    int leave = -1;
    // The face just crossed is skipped: the point was strictly beyond it from the other side, so
    // it cannot be an exit.
    for (int f = 0; f < 4 && leave < 0; ++f)
      if (!(previous && tetra->neighbor[f] == previous) && taPointBeyondFace(tetra, f, point)) leave = f;
    if (leave < 0) return;
    // tetra stays on this hull tetrahedron, where ttInsertExteriorPoint starts looking for a
    // visible face.
    if (!tetra->neighbor[leave]) {
      notFound = true;
      return;
    }
    previous = tetra;
    tetra = tetra->neighbor[leave];
  }
}
