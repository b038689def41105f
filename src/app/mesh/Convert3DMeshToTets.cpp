/*
 * Clears the old element selection, optionally selects the layers that hold pyramids, and hands
 * the 3D mesh to the coarse refinement.
 */
#include "app/mesh/Convert3DMeshToTets.h"

#include "edit/selection/BoundaryFacePatches.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/CoarseRefinement.h"
#include "geom/meshrefine/RefinementOptions.h"

bool mrConvert3DMeshToTets(bool pyramidLayersOnly) {
  mrRefinementType = 1;
  meshrec& mesh = me3DMesh();
  // A flag left over from earlier would count as part of a pyramid layer and keep a pyramid's own
  // layer from being selected below.
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->flags &= static_cast<unsigned char>(~ELEMENT_SELECTED);
  elComputeAllCentroids(mesh.elements.head);
  if (pyramidLayersOnly)
    for (elementrec* e = mesh.elements.head; e; e = e->next)
      if (e->numNodes == 5 && !(e->flags & ELEMENT_SELECTED)) seSelectElementLayer(e);
  return mriRefineAll3DElementsToTetsCoarse(7, pyramidLayersOnly) != 0;
}
