/*
 * Integer division and remainder turn a node or cell id into its x, y, z position, so the grid
 * stores nothing but its three cell counts.
 */
#pragma once
#include <vector>

#include "data/tools/GridNodeValues.h"

// A regular grid of unit cells along x, y, z; cell and node ids count x fastest, from 1.
class UnitGrid : public EGrid3DNodeCells {
 public:
  UnitGrid(int ni, int nj, int nk) : ni_(ni), nj_(nj), nk_(nk) {}
  int NumNodes() const override { return (ni_ + 1) * (nj_ + 1) * (nk_ + 1); }
  void GetNodeCells(int nodeId, std::vector<int>& cells) const override {
    cells.clear();
    // In a 2 x 1 x 1 grid node 5 gives n = 4, so i = 1, j = 1, k = 0; of the eight cells around it
    // those outside the grid are dropped, leaving 1 and 2.
    const int n = nodeId - 1, i = n % (ni_ + 1), j = n / (ni_ + 1) % (nj_ + 1), k = n / ((ni_ + 1) * (nj_ + 1));
    for (int ck = k - 1; ck <= k; ++ck)
      for (int cj = j - 1; cj <= j; ++cj)
        for (int ci = i - 1; ci <= i; ++ci)
          if (ci >= 0 && cj >= 0 && ck >= 0 && ci < ni_ && cj < nj_ && ck < nk_) cells.push_back(1 + ci + ni_ * (cj + nj_ * ck));
  }
  Point3d GetNodeLocation(int nodeId) const override {
    const int n = nodeId - 1;
    return {double(n % (ni_ + 1)), double(n / (ni_ + 1) % (nj_ + 1)), double(n / ((ni_ + 1) * (nj_ + 1)))};
  }
  Point3d GetCellCentroid(int cellId) const override {
    const int c = cellId - 1;
    return {c % ni_ + 0.5, c / ni_ % nj_ + 0.5, c / (ni_ * nj_) + 0.5};
  }

 private:
  int ni_, nj_, nk_;
};
