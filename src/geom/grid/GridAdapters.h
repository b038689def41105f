#pragma once
// The grids as the dataset tools see them: the elevation datasets of both grids.
#include <vector>

#include "data/tools/GridNodeElevation.h"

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
