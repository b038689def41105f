/*
 * Converts the points and the centre of a scatter set in one run. 2D sets then also copy each z
 * into the point's stored value and, when the vertical system changes, get a new elevation
 * dataset.
 */
#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/VertexListConversion.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"

namespace {

bool convertSet(scatterrec& set, const ECoordinateSystem& from, const ECoordinateSystem& to, const char* progressText) {
  // The extra step is the centre: a set of 10 points announces 11 conversions.
  PointConversionRun run(from, to, progressText, set.points.count + 1);
  gnConvertVertexList(set.points, run);
  run.Convert(set.center);
  set.rebuildLists = SCATTER_REBUILD_ALL;
  return run.Ok();
}

}  // namespace

bool gnConvert2DScatterCoordinates(scatterrec& set, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                   bool progress) {
  const bool converted =
      convertSet(set, from, to, progress ? "Performing 2D scatter set coordinate conversion..." : nullptr);
  // A 2D point's stored value is its elevation.
  for (vertexrec* point = set.points.head; point; point = point->next)
    point->scalarValue = static_cast<float>(point->z);
  // A failed run ends here, before a dataset could be built from a partly converted list.
  if (!converted) return false;
  return !gnVerticalSystemDiffers(from, to) || gnRebuildElevationDataset(set.points, SCATTER_KIND_2D, set.treeItem);
}

bool gnConvert3DScatterCoordinates(scatterrec& set, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                   bool progress) {
  return convertSet(set, from, to, progress ? "Performing 3D scatter set coordinate conversion..." : nullptr);
}
