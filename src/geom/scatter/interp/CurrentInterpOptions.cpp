/*
 * Holds the option values of the interpolation engine as plain file-scope variables: a 2D set, a
 * 3D set and a group that both share. The accessors write straight to them without checks or
 * locks, so a change shows up at the next read. The last four functions hand over to the default
 * 2D and 3D options objects.
 */
#include "geom/scatter/interp/CurrentInterpOptions.h"

#include <limits>

#include "geom/scatter/interp/InterpOptions.h"

namespace {

struct SharedVariables {
  double defaultExtrapolation = 0.0;
  double minimumLogValue = 0.1;
  double zScale = 1.0;
  // The lowest finite double is -max(), as min() is the smallest positive normal one. Until a
  // range is set, the bounds shut out no finite value.
  double truncationLower = -std::numeric_limits<double>::max();
  double truncationUpper = std::numeric_limits<double>::max();
};

inDimensionVariables variables2D;
// Keeps the struct's defaults except for method 0 instead of 1 and 32 points instead of 16 in both
// subsets.
inDimensionVariables variables3D = [] {
  inDimensionVariables v;
  v.method = 0;
  v.idw.nodalCount = 32;
  v.idw.weightsCount = 32;
  return v;
}();
SharedVariables shared;

}  // namespace

inDimensionVariables& inGet2DVariables() { return variables2D; }
inDimensionVariables& inGet3DVariables() { return variables3D; }

int inGet2DMethod() { return variables2D.method; }
void inSet2DMethod(int method) { variables2D.method = method; }
int inGet3DMethod() { return variables3D.method; }
void inSet3DMethod(int method) { variables3D.method = method; }
double inGetDefaultExtrapolation() { return shared.defaultExtrapolation; }
void inSetDefaultExtrapolation(double value) { shared.defaultExtrapolation = value; }
double inGetMinimumLogValue() { return shared.minimumLogValue; }
void inSetMinimumLogValue(double value) { shared.minimumLogValue = value; }
double inGetZScale() { return shared.zScale; }
void inSetZScale(double value) { shared.zScale = value; }

void inSetTruncationRange(double lower, double upper) {
  shared.truncationLower = lower;
  shared.truncationUpper = upper;
}
double inGetTruncationLower() { return shared.truncationLower; }
double inGetTruncationUpper() { return shared.truncationUpper; }

void inApply2DOptions() { gInterpOptions2D().Apply(); }
void inGather2DOptions() { gInterpOptions2D().Gather(); }
void inApply3DOptions() { gInterpOptions3D().Apply(); }
void inGather3DOptions() { gInterpOptions3D().Gather(); }
