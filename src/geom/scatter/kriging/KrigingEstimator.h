#pragma once
// Point kriging with a constant term and optional polynomial drift, the estimator the interpolation
// engine runs when the method is kriging. Neighbours are searched through a grid of super blocks over
// the data with an anisotropic search ellipsoid and an optional per-octant limit; each system is
// solved by Gaussian elimination with partial pivoting. One interpolation at a time:
//   krCheckKrigingOptions, then per point set krSetupKriging, krEstimatePoint per target, krFreeKriging.
// Cost per target: the blocks nearest first until no block left can hold a point nearer than the
// maxPoints-th found, those candidates selected and sorted (every block and a full sort under an
// octant limit that can bind), one system of at most maxPoints + 10 equations.
#include <vector>

class EKrigingData;
struct vertexlistrec;

// Copies the kriging data of the active scatter set's active step into the working record and
// validates the options; each failure shows its warning and leaves ok false.
void krCheckKrigingOptions(bool& ok, bool is2D);
// krCheckKrigingOptions with the kriging data given (the step being interpolated); null gives
// "Problem accessing kriging data for the scatter set".
bool krCheckKrigingOptionsFor(const EKrigingData* stepData, bool is2D);

// Arrays and model for interpolating from the active points of the list within the cutoffs, with the
// model of stepData (null: "Scatter points do have kriging data defined. Aborting."). Failures show
// their warning, free everything and give false.
bool krSetupKriging(bool is2D, vertexlistrec& vertices, const EKrigingData* stepData);
// The same set-up under the name the grid display's support routines know it by.
inline bool inSetupKriging(bool is2D, vertexlistrec& vertices, const EKrigingData* stepData) {
  return krSetupKriging(is2D, vertices, stepData);
}
// The estimate at (x, y, z) and its kriging variance. Too few neighbours or a singular system give 0
// and leave the variance untouched. Each neighbour's weight goes to the weight recording.
double krEstimatePoint(int unused, double& variance, double x, double y, double z);
// Frees every array of the set-up; harmless when nothing is allocated.
void krFreeKriging();
void inFreeKrigingArrays();

// Gaussian elimination with partial pivoting of the n x n row-major system a s = r (a and r are
// destroyed). 0 on success, -1 for n < 2, else the 1-based column where a pivot fell below 1e-11.
int krSolveSystem(std::vector<double>& a, std::vector<double>& r, std::vector<double>& s, int n);

// Neighbours found for the last target (relative to it by the discretisation offsets); for tests.
int krLastNeighbourCount();
