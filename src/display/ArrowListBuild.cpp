/*
 * Prepares the arrow settings, turns gathered points into a triangle list and draws it. A builder
 * calls arBeginArrowList first, because the up vector and automatic sizes have to be set before
 * arFinishArrowList creates the arrows. The caller's slot holds the finished list, and a null slot
 * means there is nothing to draw.
 */
#include "display/ArrowListBuild.h"

#include "base/geom/DisplayNormals.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/geometry/TriangleNormals.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "display/VectorArrows.h"

namespace {

Point3d upVector(bool towardViewer) {
  if (!towardViewer) return {0, 0, 1};
  Point3d origin{0, 0, 0}, up{0, 0, 1};
  maViewToWorld(origin);
  maViewToWorld(up);
  // Subtracting the transformed origin cancels the view's translation and leaves a pure direction,
  // which is then brought to length 1 because the transform may scale.
  Point3d direction{up.x - origin.x, up.y - origin.y, up.z - origin.z};
  maNormalizeInPlace(direction);
  return direction;
}

void computeAutoSizes(functionrec& dataset) {
  bool empty = false;
  // The extents are brought up to date before they are read; the value range comes from the
  // current time step only.
  ComputeDataExtents(&empty, 0, 0);
  Point3d low, high;
  GetDataExtents(&low.x, &low.y, &low.z, &high.x, &high.y, &high.z);
  const int step = dataset.GetCurrentTimestep();
  ariComputeAutoSizes(low, high, dataset.GetTimestepMin(step), dataset.GetTimestepMax(step));
}

}  // namespace

functionrec* arBeginArrowList(functionlisttype& vectors, trilistrec*& slot, bool upTowardViewer) {
  functionrec* dataset = vectors.GetActive(true);
  if (!dataset || dataset->GetNumTimesteps() < 1) {
    soFreeTriList(slot);
    return nullptr;
  }
  arSetArrowUpVector(upVector(upTowardViewer));
  computeAutoSizes(*dataset);
  return dataset;
}

void arFinishArrowList(trilistrec*& slot, const ArrowPoints& points, bool recomputeExtents) {
  soFreeTriList(slot);
  if (points.positions.empty()) return;
  slot = soInitTriList();
  if (!slot) return;
  // Three coordinates make a point, so 6 positions give 2 arrows; vectors has to hold as many
  // triples.
  const int count = static_cast<int>(points.positions.size() / 3);
  if (!ariCreateArrowTrilist(count, slot, points.vectors.data(), points.positions.data()) || slot->numPoints == 0)
    return soFreeTriList(slot);
  isComputeTriangleNormals(slot);
  // The list's own extents come before the data extents, which are to include them.
  soComputeTriListExtents(slot);
  if (!recomputeExtents) return;
  bool empty = false;
  ComputeDataExtents(&empty, 0, 0);
}

void arBuildAndDrawArrows(functionlisttype& vectors, trilistrec*& slot, const drColor& color, void (*build)()) {
  if (!vectors.GetActive(true)) return;
  // The builder takes no arguments, so it has to fill this same slot itself. It may leave it
  // empty, hence the second test.
  build();
  if (!slot) return;
  dpSetLineStyle(0, 1);
  arDrawArrows(slot, color);
}
