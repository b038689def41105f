/*
 * Runs the fixed sequence that brings derived data and display in line with newly built 3D mesh
 * contents.
 */
#include "geom/mesh/display/New3DMeshFinish.h"

#include "data/tools/MeshNodeElevation.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/NodeActiveValues.h"

// The boundary trilist build and the changed mark take no mesh argument, so the record passed in
// has to be the project's own 3D mesh.
void meFinishNew3DMesh(meshrec& mesh) {
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  noBuildNodeElevationFunction(&mesh);
  noSetNodeScalarsFromActiveFunction(&mesh);
  bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  mdSet3DMeshDispAttsChanged(true);
}
