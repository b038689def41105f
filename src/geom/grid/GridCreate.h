#pragma once
// What a new grid should be: origin, lengths, rotation, and per axis either a fixed number of cells
// with a bias (each cell's size over the previous one's) or a base cell size growing by the bias up
// to a limit size. Also the two edge rules and the check of the bias settings.
#include <vector>

#include "geom/grid/RefinePoints.h"

struct gridcreaterec {
  unsigned char fromMap = 0;  // from the map's grid frame and refine points
  unsigned char is2D = 0;
  int refineCountX = 0, refineCountY = 0;  // refine points fixing the sizes along x and y
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  double lengthX = 0.0, lengthY = 0.0, lengthZ = 0.0;
  double biasX = 1.0, biasY = 1.0, biasZ = 1.0;
  double baseX = 0.0, baseY = 0.0, baseZ = 0.0;
  double limitX = 20.0, limitY = 20.0, limitZ = 20.0;
  int numCellsX = 10, numCellsY = 10, numCellsZ = 1;
  unsigned char useBaseX = 0, useBaseY = 0, useBaseZ = 0;
  double rotation = 0.0;
  int iAxis = -2, jAxis = 1, kAxis = -3;
  int numbering = 0;
  int gridType = 1;
  int orientationType = 0;  // 0 "MODFLOW", 1 "ART3D", 2 "Custom"
  int viewingMode = 0;
  int refineUsage = 0;
  int cellsI = 0, cellsJ = 0, cellsK = 0;
  // Refine points along x, y, z: refine cells centred on them, then cells bounded by them.
  RefinePoints refineCentreX, refineCentreY, refineCentreZ;
  RefinePoints refineBoundaryX, refineBoundaryY, refineBoundaryZ;
};

inline constexpr int kOrientationModflow = 0;
inline constexpr int kOrientationArt3d = 1;
inline constexpr int kOrientationCustom = 2;

// count + 1 edges from 0 to length, each cell bias times the one before. count must be at least 1.
void fdiBiasedEdges(double length, double bias, int count, std::vector<double>& edges);
// Edges from a base cell growing by bias towards the limit; may rewrite *base. Returns the number
// of edge values (cells + 1).
int fdiBaseLimitEdges(double* length, double* base, double* bias, double* limit, std::vector<double>& edges);
// Warns about every base/limit rule the settings break (axis fills the "%c"); false when any does.
bool fdiCheckBias(double length, double bias, double base, double limit, char axis);
