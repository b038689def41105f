#pragma once
// The 2D grid of the contour benches: mesh-centred, cells x cells over [-1, 1]^2, with z = x^2 + y^2 at
// its nodes, contoured in the 2D grid's slot at the given number of values over [0, 2].
#include "base/geom/Point3d.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"

inline void buildParaboloidGrid(int cells, int levels) {
  constexpr int kGridContourSlot = 2;
  gridcreaterec p;
  p.is2D = 1;
  p.gridType = kMeshCentred;
  p.numCellsX = p.numCellsY = cells;
  p.lengthX = p.lengthY = 2.0;
  p.originX = p.originY = -1.0;
  // The grid type is the record's own, set before the build as the create dialog does.
  ge2DGrid().gridType = kMeshCentred;
  fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false);
  gridrec& g = ge2DGrid();
  for (size_t id = 1; id <= g.nodes.size(); ++id) {
    Point3d q;
    geGet2DNodeLocation(&q, static_cast<int>(id));
    g.nodes[id - 1]->setScalar(static_cast<float>(q.x * q.x + q.y * q.y));
  }
  cnResetContourOptions();
  cnSetContourDataSource(kGridContourSlot, [](ContourDataInfo& info) {
    info = {"z", true, 0, 2, 0, 2, {}, {}};
    return true;
  });
  cnGetContourOptions(kGridContourSlot).numContours = levels;
  cnSelectContourOptions(kGridContourSlot);
}
