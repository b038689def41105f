/*
 * Turns parallel arrays of points and values into a 2D scatter set, carrying each value on its
 * vertex until the finished list becomes one dataset.
 */
#include "app/borehole/ValuedScatterSet.h"

#include "base/Messages.h"
#include "data/DataSetList.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"

scatterrec* bhNewValuedScatterSet(const std::string& name, const std::vector<Point3d>& points,
                                  const std::vector<float>& values, const std::string& dataSetName) {
  scatterrec* set = scStartConvertedSet(SCATTER_KIND_2D, name);
  if (!set) return nullptr;
  // The values are read by the points' index, so there must be at least one per point.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!scPushConvertedPoint(*set, points[i].x, points[i].y, points[i].z, static_cast<int>(i) + 1)) {
      utOutOfMemory("bhNewValuedScatterSet");
      break;
    }
    // The new point is at the head of the list, so its value goes there.
    set->points.head->scalarValue = values[i];
  }
  vrReverseVertexList(set->points);  // points go in at the front
  functionrec* built = vrBuildFuncFromScalars(set->points, dataSetName, SCATTER_KIND_2D, set->treeItem);
  if (built) set->points.scalars.SetActive(built);
  scFinishConvertedSet(*set, built);
  return set;
}
