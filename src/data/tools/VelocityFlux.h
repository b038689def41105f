#pragma once
// Flow datasets of the 3D grid derived from others: the seepage velocity from head, horizontal
// conductivity and porosity, and the contaminant mass flux from a velocity and a concentration.
// Each result is a vector dataset and a scalar dataset "<name>_Mag" of its magnitudes, made the
// grid's active datasets.
#include <array>
#include <string>

class functionrec;

// What the velocity needs of the 3D grid's geometry. Points are the cells of a cell-centred grid
// and the nodes (one more along each direction) of a mesh-centred one; indices run from 0 along
// the grid's three numbering directions.
class EFlowGrid {
 public:
  virtual ~EFlowGrid() = default;
  virtual bool IsCellCentred() const = 0;
  // Cells along the first, second and third numbering direction.
  virtual std::array<int, 3> GetCellCounts() const = 0;
  // Signed order codes: the absolute value (1 x, 2 y, 3 z) is the local axis of each direction.
  virtual std::array<int, 3> GetOrder() const = 0;
  // Index of the point's value in a dataset; by default the first direction runs fastest.
  virtual int GetPointIndex(int i, int j, int k) const;
  // The point (cell centre or node) in the grid's local coordinates.
  virtual std::array<double, 3> GetLocalPosition(int i, int j, int k) const = 0;
  // A vector along the grid's local axes turned into world axes.
  virtual std::array<double, 3> LocalToWorld(const std::array<double, 3>& local) const = 0;

  std::array<int, 3> GetPointCounts() const;
};

// The 3D grid's geometry as the velocity sees it: the grid module installs where it is found (not
// owned); null when there is no 3D grid, or no source.
using FlowGridSource = const EFlowGrid* (*)();
void fnSetFlowGridSource(FlowGridSource source);
const EFlowGrid* fnGetFlowGrid();

// The velocity vector dataset (named name) and its magnitude dataset, one step per head step.
// Along each direction the head gradient is the mean of the differences to the neighbours there
// (one at an edge, 0 with a single point); the z direction's velocity is scaled by anisotropy
// (Kz / Kh). A point of porosity 0 has no seepage velocity (a null vector). Null, with a warning,
// when a dataset does not have one value per grid point.
functionrec* fnComputeVelocityDataSet(const EFlowGrid& grid, double anisotropy, const std::string& name,
                                      functionrec* head, functionrec* conductivity, functionrec* porosity);

// The mass-flux vector dataset and its magnitudes: velocity times concentration, point by point. A
// dataset of one step serves every step of the other, whose times the result takes; two transient
// datasets need the same times.
functionrec* fnComputeMassFluxDataSet(const std::string& name, functionrec* velocity, functionrec* concentration);

inline constexpr const char* FLUX_TIMES_TEXT = "Transient data sets must have the same times for each timestep";
inline constexpr const char* FLOW_NO_GRID_TEXT = "There is no 3D grid to compute the velocity on.";
inline constexpr const char* FLOW_SIZE_TEXT = "The data sets must have one value for each point of the 3D grid.";
