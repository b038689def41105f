/*
 * Converts a TIN's vertices and centroid in one run, then builds a new elevation dataset if the
 * vertical system differs.
 */
#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/VertexListConversion.h"
#include "geom/tin/Tin.h"

bool gnConvertTinCoordinates(tinrec& tin, const ECoordinateSystem& from, const ECoordinateSystem& to,
                             bool progress) {
  PointConversionRun run(from, to, progress ? "Performing TIN coordinate conversion..." : nullptr,
                         tin.vertices.count + 1);
  gnConvertVertexList(tin.vertices, run);
  run.Convert(tin.centroid);
  tin.rebuildFlags = TIN_REBUILD_ALL;
  // The rebuild flags are already set here, since vertices before the failure may have moved.
  if (!run.Ok()) return false;
  constexpr int kTinOwner = 0;
  return !gnVerticalSystemDiffers(from, to) || gnRebuildElevationDataset(tin.vertices, kTinOwner, tin.treeItem);
}
