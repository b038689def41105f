#pragma once
// The elevation datasets of the grids: one value per cell of a cell-centred grid, per node of a
// mesh-centred one. The 2D grid's dataset is named "default" and holds its single elevation; the
// 3D grid's is named "elevation" and holds the z of each cell centre or node.
#include <array>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class functionlisttype;

// What the builder needs of either grid. The grid records implement the 2D or 3D form below.
class ENodeElevationGrid {
 public:
  virtual ~ENodeElevationGrid() = default;
  virtual functionlisttype& GetScalarDataSetList() = 0;
  virtual int NumCells() const = 0;
  virtual int NumNodes() const = 0;
  virtual bool IsCellCentred() const = 0;
  // Sets the grid's elevation-built byte.
  virtual void SetElevationBuilt() = 0;
};

class ENodeElevationGrid2D : public ENodeElevationGrid {
 public:
  virtual double GetElevation() const = 0;
  // Every node takes the elevation as its z.
  virtual void SetNodeElevations(double z) = 0;
  // Frees the auxiliary array kept by row and column insertion.
  virtual void ReleaseInsertionArray() = 0;
};

class ENodeElevationGrid3D : public ENodeElevationGrid {
 public:
  // Ids from 1.
  virtual Point3d GetCellCentroid(int cellId) const = 0;
  virtual Point3d GetNodeLocation(int nodeId) const = 0;
  virtual double GetOriginZ() const = 0;
  virtual double GetZExtent() const = 0;
  // A MODFLOW simulation exists and the "True Layer Display" option is set.
  virtual bool IsTrueLayerDisplay() const = 0;
  // Signed numbering codes of the three numbering directions (absolute value 1 x, 2 y, 3 z).
  virtual std::array<int, 3> GetOrder() const = 0;
  // Cells along the vertical axis, whichever numbering direction it is.
  virtual int NumLayers() const = 0;
  // Id (from 1) of cell (i, j, k), indices from 1 in the grid's current numbering; -1 outside.
  virtual int GetCellId(int i, int j, int k) const = 0;
};

// (Re)builds the grid's elevation dataset, writing the activity flags (one per cell) when given, and
// makes it the active dataset of the grid's scalar list when the list has none. A grid without cells
// is left alone. When the file cannot be initialised the dataset is deleted. True when written.
bool noBuildGridNodeElevationFunction(ENodeElevationGrid2D* grid, const std::vector<unsigned char>& flags = {});
// The same for the 2D grid into a new dataset of the name, which becomes the active and elevation
// dataset; the old one stays.
bool noBuildGridNodeElevationFunction(ENodeElevationGrid2D* grid, const std::string& name);
bool noBuildGridNodeElevationFunction(ENodeElevationGrid3D* grid, const std::vector<unsigned char>& flags = {});
