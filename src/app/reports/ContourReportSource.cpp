/*
 * Maps a module kind to a pair: whether its object exists, and the contour lines kept for it. The
 * two are independent, so an object that exists may still come with a null list. The lists remain
 * owned by their caches and grids; callers get plain pointers.
 */
#include "app/reports/ContourReportSource.h"

#include "data/tree/TreeKinds.h"
#include "display/contour/ContourList.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"

namespace {

ContourListing meshListing(const meshrec& mesh, const MeshContourCache& contours) {
  // A mesh counts as existing once it has nodes, with or without elements.
  return {mesh.nodes.numNodes > 0, contours.lines.get()};
}

ContourListing gridListing(const gridrec& grid) { return {grid.exists(), grid.contourList.get()}; }

}  // namespace

ContourListing gnContourListingOf(int module) {
  switch (module) {
    case MK_TIN: {
      tinrec* tin = tnGetActiveTin();
      // Without an active TIN there is nothing to dereference, so the list is null as well.
      return {tin != nullptr, tin ? tnGetTinContourList(*tin) : nullptr};
    }
    case MK_MESH2D: return meshListing(me2DMesh(), md2DMeshContours());
    case MK_GRID2D: return gridListing(ge2DGrid());
    case MK_MESH3D: return meshListing(me3DMesh(), md3DMeshContours());
    case MK_GRID3D: return gridListing(ge3DGrid());
    default: return {};
  }
}
