/*
 * Tests faces by the view-space z of their normals, and nodes by searching the faces around them
 * until one passes.
 */
#include "geom/mesh/BoundaryFacing.h"

#include "core/view/ViewTransform.h"
#include "geom/mesh/ElementShapes3D.h"

bool bdFaceFacesViewer(const elementrec* element, int face) {
  return maWorldToViewCopy(elFaceNormal(element, face), false).z >= 1e-6;
}

bool bdNodeFacesViewer(const noderec* node) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) {
    const elementrec* element = use->element;
    const unsigned faces = elGetFacesOfNode(element, node);
    // Bit f of the mask stands for face f; a face with a neighbour is interior and is skipped.
    for (int f = 0; f < elNumFaces(element); ++f)
      if ((faces & (1u << f)) && !elGetAdjacentElement(element, f) && bdFaceFacesViewer(element, f)) return true;
  }
  return false;
}
