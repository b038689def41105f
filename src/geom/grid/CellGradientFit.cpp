/*
 * Fits a plane through the cell's own value by solving the two normal equations for its slopes,
 * with no neighbour and a single neighbour handled apart.
 */
#include "geom/grid/CellGradientFit.h"

#include <algorithm>
#include <cmath>

void gdiFitCellGradient(double value, std::vector<cellneighbour> neighbours, double& gu, double& gv) {
  if (neighbours.empty()) {
    gu = gv = 1e-20;
    return;
  }
  if (neighbours.size() == 1) {
    // The slope along the line to the one neighbour: finite, and zero between equal values.
    const cellneighbour& n = neighbours[0];
    const double change = n.value - value;
    gu = n.distance2 > 0.0 ? change * n.du / n.distance2 : 0.0;
    gv = n.distance2 > 0.0 ? change * n.dv / n.distance2 : 0.0;
    return;
  }
  const auto farthest =
      std::max_element(neighbours.begin(), neighbours.end(),
                       [](const cellneighbour& a, const cellneighbour& b) { return a.distance2 < b.distance2; });
  // The list is the function's own copy, so it may be reordered. With the farthest neighbour last,
  // R is read from the back and the sum can stop one short.
  std::iter_swap(farthest, neighbours.end() - 1);
  const bool equalWeights = neighbours.size() == 2;
  const double R = std::sqrt(neighbours.back().distance2);
  const size_t terms = equalWeights ? neighbours.size() : neighbours.size() - 1;
  double a11 = 0.0, a12 = 0.0, a22 = 0.0, b1 = 0.0, b2 = 0.0;
  for (size_t k = 0; k < terms; ++k) {
    const cellneighbour& n = neighbours[k];
    const double r = std::sqrt(n.distance2);
    // With R = 10, a neighbour at distance 2 weighs (0.5 - 0.1)^2 = 0.16 and one at 5 weighs 0.01.
    // A distance of 0 weighs nothing, which avoids the division by zero.
    const double w = equalWeights ? 1.0 : (r > 0.0 && R > 0.0 ? std::pow(1.0 / r - 1.0 / R, 2) : 0.0);
    const double dval = n.value - value;
    a11 += w * n.du * n.du;
    a12 += w * n.du * n.dv;
    a22 += w * n.dv * n.dv;
    b1 += w * n.du * dval;
    b2 += w * n.dv * dval;
  }
  // Elimination without pivoting; a vanishing pivot means no plane fits.
  if (std::fabs(a11) < 1e-20) {
    gu = gv = 0.0;
    return;
  }
  // Neighbours on one line through the cell leave the slope across it open: offsets (1, 0) and
  // (-1, 0) give a11 = 2, a12 = a22 = 0 and a pivot of 0.
  const double pivot = a22 - a12 * a12 / a11;
  if (std::fabs(pivot) < 1e-20) {
    gu = gv = 0.0;
    return;
  }
  gv = (b2 - a12 * b1 / a11) / pivot;
  gu = (b1 - a12 * gv) / a11;
}
