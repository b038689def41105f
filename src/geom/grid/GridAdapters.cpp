#include "geom/grid/GridAdapters.h"

#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

functionlisttype& Grid3DElevationAdapter::GetScalarDataSetList() { return ge3DGrid().scalarData; }
int Grid3DElevationAdapter::NumCells() const { return ge3DGrid().NumCells(); }
int Grid3DElevationAdapter::NumNodes() const { return ge3DGrid().NumNodes(); }
bool Grid3DElevationAdapter::IsCellCentred() const { return ge3DGrid().gridType == kCellCentred; }
void Grid3DElevationAdapter::SetElevationBuilt() { ge3DGrid().geometryChanged = 0; }

Point3d Grid3DElevationAdapter::GetCellCentroid(int cellId) const {
  Point3d p;
  geGet3DCellCentroid(&p, cellId);
  return p;
}

Point3d Grid3DElevationAdapter::GetNodeLocation(int nodeId) const {
  Point3d p;
  geGet3DNodeLocation(&p, nodeId);
  return p;
}

double Grid3DElevationAdapter::GetOriginZ() const { return ge3DGrid().originZ; }
double Grid3DElevationAdapter::GetZExtent() const {
  const gridrec& g = ge3DGrid();
  return g.edgesZ.empty() ? 0.0 : g.edgesZ.back();
}
bool Grid3DElevationAdapter::IsTrueLayerDisplay() const { return gdIsTrueLayerDisplay(); }
std::array<int, 3> Grid3DElevationAdapter::GetOrder() const {
  const gridrec& g = ge3DGrid();
  return {g.iAxis, g.jAxis, g.kAxis};
}
int Grid3DElevationAdapter::NumLayers() const {
  int nk = 0;
  geGet3DGridDimensions(nullptr, nullptr, &nk);
  return nk;
}
int Grid3DElevationAdapter::GetCellId(int i, int j, int k) const {
  return geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
}

functionlisttype& Grid2DElevationAdapter::GetScalarDataSetList() { return ge2DGrid().scalarData; }
int Grid2DElevationAdapter::NumCells() const { return ge2DGrid().NumCells(); }
int Grid2DElevationAdapter::NumNodes() const { return ge2DGrid().NumNodes(); }
bool Grid2DElevationAdapter::IsCellCentred() const { return ge2DGrid().gridType == kCellCentred; }
void Grid2DElevationAdapter::SetElevationBuilt() { ge2DGrid().geometryChanged = 0; }
double Grid2DElevationAdapter::GetElevation() const { return ge2DGrid().elevation; }
void Grid2DElevationAdapter::SetNodeElevations(double z) {
  for (gridnoderec* n : ge2DGrid().nodes) n->z = z;
}
