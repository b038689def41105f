#pragma once
// The 3D grid's geometry as the flow datasets of the data calculator read it: points in the grid's
// own value order, along its numbering directions (the fastest first).
#include "data/tools/VelocityFlux.h"

class EGridFlowGeometry : public EFlowGrid {
 public:
  bool IsCellCentred() const override;
  std::array<int, 3> GetCellCounts() const override;
  std::array<int, 3> GetOrder() const override;
  int GetPointIndex(int i, int j, int k) const override;
  std::array<double, 3> GetLocalPosition(int i, int j, int k) const override;
  std::array<double, 3> LocalToWorld(const std::array<double, 3>& local) const override;
};

// The geometry while a 3D grid exists, else null: what the velocity is computed on.
const EFlowGrid* geCurrentFlowGrid();
