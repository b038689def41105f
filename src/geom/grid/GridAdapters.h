#pragma once
// The grids as the dataset tools see them: the elevation datasets of both grids, and the 3D grid
// under its cross sections.
#include <vector>

#include "data/tools/GridNodeElevation.h"
#include "data/tools/GridNodeVectors.h"
#include "geom/xsect/records/GridCrossSectionMapping.h"

class Grid3DElevationAdapter : public ENodeElevationGrid3D {
 public:
  functionlisttype& GetScalarDataSetList() override;
  int NumCells() const override;
  int NumNodes() const override;
  bool IsCellCentred() const override;
  void SetElevationBuilt() override;
  Point3d GetCellCentroid(int cellId) const override;
  Point3d GetNodeLocation(int nodeId) const override;
  double GetOriginZ() const override;
  double GetZExtent() const override;
  bool IsTrueLayerDisplay() const override;
  std::array<int, 3> GetOrder() const override;
  int NumLayers() const override;
  int GetCellId(int i, int j, int k) const override;
};

class Grid2DElevationAdapter : public ENodeElevationGrid2D {
 public:
  functionlisttype& GetScalarDataSetList() override;
  int NumCells() const override;
  int NumNodes() const override;
  bool IsCellCentred() const override;
  void SetElevationBuilt() override;
  double GetElevation() const override;
  void SetNodeElevations(double z) override;
  // The 2D grid keeps no insertion array.
  void ReleaseInsertionArray() override {}
};

// Builds the grid's elevation dataset from its nodes.
void geBuildGridElevations(bool is2D);
// Builds the grid's elevation dataset again when the grid's geometry changed since it was built.
void geRefreshGridElevations(bool is2D);

class Grid3DXSectAdapter : public EXSectGrid {
 public:
  functionlisttype& GetScalarDataSetList() override;
  functionlisttype& GetVectorDataSetList() override;
  int NumCells() const override;
  int NumNodes() const override;
  std::array<int, 3> GetDimensions() const override;
  Point3d GetCentre() const override;
  Point3d GetExtent() const override;
  Point3d GetNodeLocation(int nodeId) const override;
  float GetNodeValue(int nodeId) const override;
  EVector3f GetNodeVector(int nodeId) const override;
  bool IsNodeActive(int nodeId) const override;
  // Faces 0 to 3 the sides, 4 and 5 the cell's two node layers, each corner list in walking order.
  std::array<int, 4> GetCellFaceNodes(int cellId, int face) const override;
  // The 3D grid draws each face as two triangles.
  bool IsFaceSplitMode() const override { return false; }

 private:
  // The active vector dataset mapped to the nodes on the first vector asked for.
  mutable std::vector<NodeVector> nodeVectors_;
  mutable bool vectorsMapped_ = false;
};
