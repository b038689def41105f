#include "app/reports/ContourReportSource.h"

#include "display/contour/ContourList.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"

namespace {

enum { kTinModule = 0, kMesh2DModule = 3, kGrid2DModule = 4, kMesh3DModule = 6, kGrid3DModule = 7 };

ContourListing meshListing(const meshrec& mesh, const MeshContourCache& contours) {
  return {mesh.nodes.numNodes > 0, contours.lines.get()};
}

ContourListing gridListing(const gridrec& grid) { return {grid.exists(), grid.contourList.get()}; }

}  // namespace

ContourListing gnContourListingOf(int module) {
  switch (module) {
    case kTinModule: {
      tinrec* tin = tnGetActiveTin();
      return {tin != nullptr, tin ? tnGetTinContourList(*tin) : nullptr};
    }
    case kMesh2DModule: return meshListing(me2DMesh(), md2DMeshContours());
    case kGrid2DModule: return gridListing(ge2DGrid());
    case kMesh3DModule: return meshListing(me3DMesh(), md3DMeshContours());
    case kGrid3DModule: return gridListing(ge3DGrid());
    default: return {};
  }
}
