#pragma once
// The gradient of a cell's value in the plane of a grid layer, from the cells around it: the
// weighted least-squares plane through the cell's own value. Shared by the contours of the 2D grid
// and the layer contours of the 3D grid.
#include <vector>

struct cellneighbour {
  double du = 0.0, dv = 0.0;  // plane offsets of its centroid from the cell's
  double value = 0.0;
  double distance2 = 0.0;  // squared in-plane distance
};

// Value change per unit length along the two plane axes. No neighbour: (1e-20, 1e-20). One: the
// slope towards it along the line joining the two, (0, 0) for equal values. Two: both weigh 1;
// more: (1/r - 1/R)^2, the farthest (R) giving no term. A singular system gives (0, 0).
void gdiFitCellGradient(double value, std::vector<cellneighbour> neighbours, double& gu, double& gv);
