/*
 * Looks up the split routine for an element from its node count and the retainTypes flag; nothing
 * is split until the caller runs the returned function.
 */
#include "geom/meshrefine/FullSplits.h"

#include "geom/meshrefine/HexFineTemplates.h"
#include "geom/meshrefine/PyramidTemplates.h"
#include "geom/meshrefine/TetrahedronTemplates.h"
#include "geom/meshrefine/WedgeTemplates.h"

mriElementSplit mriFullSplitOf(int numNodes, bool retainTypes) {
  switch (numNodes) {
    // Both modes share this split, since a tetrahedron's pieces are tetrahedra anyway.
    case 4:
      return mriRefineTetrahedronToTets;
    case 5:
      return retainTypes ? mriRefinePyramidRetainTypes : mriRefinePyramidToTets;
    case 6:
      return retainTypes ? mriRefineWedgeToWedges : mriRefineWedgeToTets;
    case 8:
      return retainTypes ? mriRefineHexahedronToHexahedra : mriRefineHexahedronToTets;
    default:
      return nullptr;
  }
}
