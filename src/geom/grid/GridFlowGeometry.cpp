/*
 * Answers position, count and index questions about the current 3D grid, reading the grid record
 * afresh on every call and keeping no copy. Callers pass points from 0 along the numbering
 * directions; gridIndices turns them into (i, j, k) from 1, GetPointIndex into an id, and
 * GetLocalPosition from that id into grid coordinates.
 */
#include "geom/grid/GridFlowGeometry.h"

#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// The grid's (i, j, k), from 1, of a point given along the numbering directions from 0: with
// numbering 0 the first direction is j, otherwise i.
void gridIndices(int first, int second, int third, int& i, int& j, int& k) {
  // With numbering 0, the point (2, 0, 1) becomes i = 1, j = 3, k = 2; otherwise i = 3, j = 1, k =
  // 2. GetCellCounts and GetOrder must swap under the same condition.
  const bool jFastest = ge3DGrid().numbering == 0;
  i = (jFastest ? second : first) + 1;
  j = (jFastest ? first : second) + 1;
  k = third + 1;
}

}  // namespace

bool EGridFlowGeometry::IsCellCentred() const { return ge3DGrid().gridType == kCellCentred; }

std::array<int, 3> EGridFlowGeometry::GetCellCounts() const {
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  if (ge3DGrid().numbering == 0) return {nj, ni, nk};
  return {ni, nj, nk};
}

std::array<int, 3> EGridFlowGeometry::GetOrder() const {
  const gridrec& g = ge3DGrid();
  if (g.numbering == 0) return {g.jAxis, g.iAxis, g.kAxis};
  return {g.iAxis, g.jAxis, g.kAxis};
}

int EGridFlowGeometry::GetPointIndex(int first, int second, int third) const {
  int i = 0, j = 0, k = 0;
  gridIndices(first, second, third, i, j, k);
  // Ids count from 1, the returned index from 0.
  return (IsCellCentred() ? geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder)
                          : geGet3DNodeId(i, j, k)) -
         1;
}

std::array<double, 3> EGridFlowGeometry::GetLocalPosition(int first, int second, int third) const {
  const int id = GetPointIndex(first, second, third) + 1;
  Point3d world;
  if (IsCellCentred())
    geGet3DCellCentroid(&world, id);
  else
    geGet3DNodeLocation(&world, id);
  const Point3d local = geWorldToGrid(ge3DGrid(), world.x, world.y, world.z);
  return {local.x, local.y, local.z};
}

std::array<double, 3> EGridFlowGeometry::LocalToWorld(const std::array<double, 3>& local) const {
  const gridrec& g = ge3DGrid();
  // Subtracting the image of the local origin drops the grid's position, so a direction comes out
  // as a direction.
  const Point3d tip = geGridToWorld(g, local[0], local[1], local[2]), base = geGridToWorld(g, 0.0, 0.0, 0.0);
  return {tip.x - base.x, tip.y - base.y, tip.z - base.z};
}

const EFlowGrid* geCurrentFlowGrid() {
  // One shared object without state serves every grid, so a pointer held by a caller describes
  // whichever grid is current.
  static const EGridFlowGeometry geometry;
  return ge3DGrid().exists() ? &geometry : nullptr;
}
