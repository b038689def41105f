/*
 * Moves the nodes of the 2D and 3D mesh and renews the elevation data that depends on them. Both
 * converters share one node loop, which stops at the first refused point, and both mark the
 * display as changed whatever the result. They differ in the dataset: 2D adds a newly named one
 * only after a complete conversion with a vertical change, 3D rebuilds its own whenever there are
 * nodes.
 */
#include <string>

#include "app/transform/ElevationDatasetName.h"
#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/observations/FlowObservationFiles.h"

namespace {

bool convertNodes(meshrec& mesh, PointConversionRun& run) {
  for (noderec* node = mesh.nodes.first.get(); node && run.Ok(); node = node->next.get())
    run.Convert(node->x, node->y, node->z);
  return run.Ok();
}

}  // namespace

bool gnConvert2DMeshCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress) {
  meshrec& mesh = me2DMesh();
  PointConversionRun run(from, to, progress ? "Performing 2D mesh coordinate conversion..." : nullptr,
                         mesh.nodes.numNodes);
  bool converted = convertNodes(mesh, run);
  if (converted && mesh.nodes.first && gnVerticalSystemDiffers(from, to)) {
    std::string name;
    // Without an active dataset there is no name to derive, so the result turns false although the
    // nodes have moved.
    converted = gnNewElevationDatasetName(mesh.nodes.scalarDataSets, name);
    if (converted) noBuildNodeElevationFunction(&mesh, name);
  }
  mdSet2DMeshDispAttsChanged(true);
  return converted;
}

bool gnConvert3DMeshCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress) {
  meshrec& mesh = me3DMesh();
  PointConversionRun run(from, to, progress ? "Performing 3D mesh coordinate conversion..." : nullptr,
                         mesh.nodes.numNodes);
  const bool converted = convertNodes(mesh, run);
  // Not tied to success: after a stop part way the earlier nodes already have new heights.
  if (mesh.nodes.first) {
    constexpr int k3DMeshModule = 6;
    noBuildNodeElevationFunction(&mesh);
    fnRefreshActiveFunction(false, k3DMeshModule);
    isRefreshIsoSurfaces();
  }
  mdSet3DMeshDispAttsChanged(true);
  obDeleteFlowObsFiles();
  return converted;
}
