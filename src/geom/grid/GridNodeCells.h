#pragma once
// What the node-from-cell mappings need of the two grids (the cells around a node, node locations and
// cell centroids), and the node vectors of a grid's active vector dataset through them. The node
// records keep no vectors: the few readers map them when they need them.
#include <vector>

#include "data/tools/GridNodeValues.h"
#include "data/tools/GridNodeVectors.h"

class Grid2DNodeCells : public EGrid3DNodeCells {
 public:
  // In the plane: locations keep only the two coordinates the grid's row and column axes name.
  explicit Grid2DNodeCells(bool inPlane = false) : inPlane_(inPlane) {}
  int NumNodes() const override;
  void GetNodeCells(int nodeId, std::vector<int>& cellIds) const override;
  Point3d GetNodeLocation(int nodeId) const override;
  Point3d GetCellCentroid(int cellId) const override;

 private:
  Point3d Placed(Point3d at) const;
  bool inPlane_;
};

class Grid3DNodeCells : public EGrid3DNodeCells {
 public:
  int NumNodes() const override;
  void GetNodeCells(int nodeId, std::vector<int>& cellIds) const override;
  Point3d GetNodeLocation(int nodeId) const override;
  Point3d GetCellCentroid(int cellId) const override;
};

// Node id - 1's vector from the 2D or 3D grid's active vector dataset (noMap2DGridVectorsToNodes, in
// the grid's plane, or noMap3DGridVectorsToNodes); empty without one.
std::vector<NodeVector> geGridNodeVectors(bool is2D);
