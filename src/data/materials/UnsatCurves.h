#pragma once
// The three curves of the unsaturated zone against pressure head that FEMWATER and WASH123D take
// from a material: moisture content, relative conductivity and water capacity, built as a linear
// front (two points each) or from the van Genuchten equations and thinned to a number of points or
// to a percent change between points.
#include <vector>

#include "data/materials/UnsatCurveParams.h"

struct UnsatCurve {
  std::vector<double> head;  // pressure head (L), increasing
  std::vector<double> value;
};

struct UnsatCurves {
  UnsatCurve moisture, relativeConductivity, waterCapacity;
};

// Sorts both arrays by ascending key, a selection sort in which the later of equal smallest keys
// comes forward first; a key that compares unordered is never chosen.
void mlSortCurvePoints(std::vector<double>& payload, std::vector<double>& keys);
// Thins the curve of x and y in place to points of the curve itself: method 1 keeps the points where
// it turns by at least parameter degrees, method 2 the same measured from the last kept point,
// methods 3 and 4 no more points than parameter; the ends always stay, and method 0 or a curve of
// fewer than three points keeps every point. False when memory ran out: the curve stays as it was.
bool mlFilterCurvePoints(std::vector<double>& x, std::vector<double>& y, int parameter, unsigned char method);

// van Genuchten functions at head h <= 0 (m = 1 - 1/n).
double mlVgEffectiveSaturation(const VanGenuchtenParams& p, double h);
double mlVgRelativeConductivity(const VanGenuchtenParams& p, double h);
double mlVgWaterCapacity(const VanGenuchtenParams& p, double h);

// Computes the curves of the parameters (preset values resolved in the current length unit).
// False, with "ComputeCurves2" reported as out of memory and the curves left as they were, when
// the work arrays cannot be had.
bool mlComputeUnsatCurves(const curvegenparams& params, UnsatCurves& curves);
