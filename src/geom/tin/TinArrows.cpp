#include "geom/tin/TinArrows.h"

#include <new>
#include <vector>

#include "app/view/DataExtents.h"
#include "app/view/ViewTransform.h"
#include "base/Messages.h"
#include "base/geom/DisplayNormals.h"
#include "data/DataSet.h"
#include "display/VectorArrows.h"
#include "geom/solid/TriList.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"

namespace {

// The world direction toward the viewer: the arrows' stems face it.
Point3d upTowardViewer() {
  Point3d origin{0, 0, 0}, up{0, 0, 1};
  maViewToWorld(origin);
  maViewToWorld(up);
  Point3d direction{up.x - origin.x, up.y - origin.y, up.z - origin.z};
  maNormalizeInPlace(direction);
  return direction;
}

void computeAutoSizes(functionrec& dataset) {
  bool empty = false;
  ComputeDataExtents(&empty, 0, 0);
  Point3d low, high;
  GetDataExtents(&low.x, &low.y, &low.z, &high.x, &high.y, &high.z);
  const int step = dataset.GetCurrentTimestep();
  ariComputeAutoSizes(low, high, dataset.GetTimestepMin(step), dataset.GetTimestepMax(step));
}

}  // namespace

void arCreateTinArrows(tinrec& tin) {
  functionrec* dataset = tin.vertices.vectors.GetActive(true);
  if (!dataset || dataset->GetNumTimesteps() < 1) return soFreeTriList(tin.arrowGeometry);
  arSetArrowUpVector(upTowardViewer());
  computeAutoSizes(*dataset);
  vrLoadActiveVectors(tin.vertices);
  soFreeTriList(tin.arrowGeometry);
  std::vector<float> vectors;
  std::vector<double> positions;
  try {
    for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
      if (!(v->flags & VERTEX_ACTIVE)) continue;
      vectors.insert(vectors.end(), v->vectorValue, v->vectorValue + 3);
      positions.insert(positions.end(), {v->x, v->y, v->z});
    }
  } catch (const std::bad_alloc&) {
    return utOutOfMemory("arCreateTinArrows");
  }
  if (positions.empty()) return;
  tin.arrowGeometry = soInitTriList();
  if (!tin.arrowGeometry) return;
  const int count = static_cast<int>(positions.size() / 3);
  if (!ariCreateArrowTrilist(count, tin.arrowGeometry, vectors.data(), positions.data()) ||
      tin.arrowGeometry->numPoints == 0)
    return soFreeTriList(tin.arrowGeometry);
  soComputeTriListExtents(tin.arrowGeometry);
  bool empty = false;
  ComputeDataExtents(&empty, 0, 0);
}
