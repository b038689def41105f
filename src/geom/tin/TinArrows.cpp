/*
 * Collects the vectors and positions of a TIN's active vertices and has the arrow list in
 * tin.arrowGeometry built from them.
 */
#include "geom/tin/TinArrows.h"

#include <new>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "display/ArrowListBuild.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"

void arCreateTinArrows(tinrec& tin) {
  if (!arBeginArrowList(tin.vertices.vectors, tin.arrowGeometry, true)) return;
  // Must precede the loop, which reads vectorValue.
  vrLoadActiveVectors(tin.vertices);
  ArrowPoints points;
  try {
    for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
      if (!(v->flags & VERTEX_ACTIVE)) continue;
      // Both arrays grow by three numbers per vertex, so equal offsets belong together.
      points.vectors.insert(points.vectors.end(), v->vectorValue, v->vectorValue + 3);
      points.positions.insert(points.positions.end(), {v->x, v->y, v->z});
    }
  } catch (const std::bad_alloc&) {
    soFreeTriList(tin.arrowGeometry);
    return utOutOfMemory("arCreateTinArrows");
  }
  arFinishArrowList(tin.arrowGeometry, points, true);
}
