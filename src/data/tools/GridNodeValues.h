#pragma once
// Values at the nodes of a cell-centred 3D grid from the values of its cells: each node takes the
// inverse-distance-squared mean of the active cells around it (up to eight), measured from the
// node to the cell centroids, and never leaves the step's range. The grid record answers the
// geometric questions through EGrid3DNodeCells.
#include <vector>

#include "base/geom/Point3d.h"

class EGrid3DNodeCells {
 public:
  virtual ~EGrid3DNodeCells() = default;
  virtual int NumNodes() const = 0;
  // Ids (from 1) of the cells that touch the node (id from 1).
  virtual void GetNodeCells(int nodeId, std::vector<int>& cellIds) const = 0;
  virtual Point3d GetNodeLocation(int nodeId) const = 0;
  virtual Point3d GetCellCentroid(int cellId) const = 0;
};

struct NodeValue {
  float value = 0.0f;
  bool active = false;  // at least one active cell touches the node
};

// Inverse-distance-squared mean of the values at the distances; a value at distance 0 is taken as it
// is. The first value when there is only one; 0 for none.
float noInverseDistanceMean(const std::vector<float>& values, const std::vector<double>& distances);

// The active cells around a node (cell ids from 1; cells past the values or, with flags, inactive are
// left out) and their distances from the node.
void noCollectNodeCells(const EGrid3DNodeCells& grid, int nodeId, std::size_t numCells,
                        const std::vector<unsigned char>& cellActive, std::vector<int>& cells,
                        std::vector<double>& distances);

// Node i - 1 for node id i. Cell values and flags by cell id - 1; empty flags: every cell active.
// Node values are clamped to low..high; nodes without an active cell get 0 and are inactive. Past
// 2000 values the status bar shows "Mapping cell scalar values to nodes" and how far it has got.
std::vector<NodeValue> noMapCellValuesToNodes(const EGrid3DNodeCells& grid, const std::vector<float>& cellValues,
                                              const std::vector<unsigned char>& cellActive, float low, float high);
