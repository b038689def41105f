/*
 * Answers the questions of the elevation and cross-section tools about the 2D and 3D grids by
 * reading the global grid records at the moment of each call. The adapters hold no grid data of
 * their own, except the node vectors that the cross-section adapter keeps after the first request.
 * An elevation build makes an adapter on the stack and hands it to the builder, while
 * geometryChanged in the grid record tells whether the elevations are out of date. Node ids count
 * from 1.
 */
#include "geom/grid/GridAdapters.h"

#include "data/GridNodes.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridNodeCells.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

functionlisttype& Grid3DElevationAdapter::GetScalarDataSetList() { return ge3DGrid().scalarData; }
int Grid3DElevationAdapter::NumCells() const { return ge3DGrid().NumCells(); }
int Grid3DElevationAdapter::NumNodes() const { return ge3DGrid().NumNodes(); }
bool Grid3DElevationAdapter::IsCellCentred() const { return ge3DGrid().gridType == kCellCentred; }
void Grid3DElevationAdapter::SetElevationBuilt() { ge3DGrid().geometryChanged = 0; }

void geBuildGridElevations(bool is2D) {
  if (is2D) {
    Grid2DElevationAdapter adapter;
    noBuildGridNodeElevationFunction(&adapter);
  } else {
    Grid3DElevationAdapter adapter;
    noBuildGridNodeElevationFunction(&adapter);
  }
}

// The flag is cleared here whether or not the builder called SetElevationBuilt, so a second call
// without a new geometry change returns at once. While no grid exists the flag is left as it is.
void geRefreshGridElevations(bool is2D) {
  gridrec& g = geGrid(is2D);
  if (!g.geometryChanged || !g.exists()) return;
  geBuildGridElevations(is2D);
  g.geometryChanged = 0;
}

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
// Edges are distances from the origin, so the last one is the height: edges 0, 5, 12 give 12. A
// grid without z edges has extent 0.
double Grid3DElevationAdapter::GetZExtent() const {
  const gridrec& g = ge3DGrid();
  return g.edgesZ.empty() ? 0.0 : g.edgesZ.back();
}
bool Grid3DElevationAdapter::IsTrueLayerDisplay() const { return gdIsTrueLayerDisplay(); }
// Axis codes of the i, j and k directions: the absolute value 1, 2 or 3 names x, y or z, and the
// sign gives the direction of counting.
std::array<int, 3> Grid3DElevationAdapter::GetOrder() const {
  const gridrec& g = ge3DGrid();
  return {g.iAxis, g.jAxis, g.kAxis};
}
// The layers run along the vertical axis, which need not be the third numbering direction.
int Grid3DElevationAdapter::NumLayers() const { return geAxisCellCount(ge3DGrid(), 3); }
int Grid3DElevationAdapter::GetCellId(int i, int j, int k) const {
  return geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
}

functionlisttype& Grid2DElevationAdapter::GetScalarDataSetList() { return ge2DGrid().scalarData; }
int Grid2DElevationAdapter::NumCells() const { return ge2DGrid().NumCells(); }
int Grid2DElevationAdapter::NumNodes() const { return ge2DGrid().NumNodes(); }
bool Grid2DElevationAdapter::IsCellCentred() const { return ge2DGrid().gridType == kCellCentred; }
void Grid2DElevationAdapter::SetElevationBuilt() { ge2DGrid().geometryChanged = 0; }
double Grid2DElevationAdapter::GetElevation() const { return ge2DGrid().elevation; }
// At the grid's own elevation the nodes need no z column.
void Grid2DElevationAdapter::SetNodeElevations(double z) {
  gridrec& g = ge2DGrid();
  if (z == g.elevation) g.nodes.dropOwnZ();
  for (gridnoderec* n : g.nodes) n->setZ(z);
}

functionlisttype& Grid3DXSectAdapter::GetScalarDataSetList() { return ge3DGrid().scalarData; }
functionlisttype& Grid3DXSectAdapter::GetVectorDataSetList() { return ge3DGrid().vectorData; }
int Grid3DXSectAdapter::NumCells() const { return ge3DGrid().NumCells(); }
int Grid3DXSectAdapter::NumNodes() const { return ge3DGrid().NumNodes(); }

std::array<int, 3> Grid3DXSectAdapter::GetDimensions() const {
  std::array<int, 3> counts{};
  geGet3DGridDimensions(&counts[0], &counts[1], &counts[2]);
  return counts;
}

Point3d Grid3DXSectAdapter::GetCentre() const {
  Point3d p;
  geGet3DGridCentre(&p);
  return p;
}

Point3d Grid3DXSectAdapter::GetExtent() const {
  const gridrec& g = ge3DGrid();
  const auto last = [](const std::vector<double>& edges) { return edges.empty() ? 0.0 : edges.back(); };
  return {last(g.edgesX), last(g.edgesY), last(g.edgesZ)};
}

Point3d Grid3DXSectAdapter::GetNodeLocation(int nodeId) const {
  Point3d p;
  geGet3DNodeLocation(&p, nodeId);
  return p;
}

// There is no range check: nodeId must lie between 1 and NumNodes().
float Grid3DXSectAdapter::GetNodeValue(int nodeId) const { return ge3DGrid().nodes[nodeId - 1]->scalar(); }
EVector3f Grid3DXSectAdapter::GetNodeVector(int nodeId) const {
  // The mapping runs once per adapter, so a change of the active vector dataset is not seen until
  // a new adapter is made. The separate flag keeps an empty result from being mapped again on each
  // call. Ids outside the mapped vectors give a default vector.
  if (!vectorsMapped_) nodeVectors_ = geGridNodeVectors(false), vectorsMapped_ = true;
  if (nodeId < 1 || static_cast<size_t>(nodeId) > nodeVectors_.size()) return {};
  return nodeVectors_[nodeId - 1].vector;
}
bool Grid3DXSectAdapter::IsNodeActive(int nodeId) const {
  return (ge3DGrid().nodes[nodeId - 1]->flags & GRID_NODE_ACTIVE) != 0;
}

// The face must be 0 to 5. Each row goes round the face, so consecutive corners share an edge:
// face 1 takes corners 1, 2, 6, 5, which is the i+1 side, out along the first layer and back along
// the second.
std::array<int, 4> Grid3DXSectAdapter::GetCellFaceNodes(int cellId, int face) const {
  // Corners 0-3 the cell's first node layer (i, j), (i+1, j), (i+1, j+1), (i, j+1); 4-7 the second.
  static const int kFaces[6][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {0, 1, 2, 3}, {4, 5, 6, 7}};
  int corners[8];
  geGet3DCellNodes(cellId, corners);
  return {corners[kFaces[face][0]], corners[kFaces[face][1]], corners[kFaces[face][2]], corners[kFaces[face][3]]};
}
