/*
 * Moves the current interpolation variables of the 2D and 3D modules to and from the settings
 * store, with one function per dimension. Mode 1 applies the options to the variables and then
 * writes them. Every other mode first resets the variables to their defaults; mode 0 goes on to
 * read the stored values over them and gathers the result into the options. Apart from the Z
 * scale, one list of keys serves both directions through a write flag, so a key added once is both
 * read and written.
 */
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"

namespace {

// Resets every variable of the dimension that has a default. "Default To Hidden Objects" has none,
// and "default to unloaded" is not kept in the settings at all: both keep their values.
void resetDimension(inDimensionVariables& v, bool is2D) {
  const bool keepHidden = v.defaultToHidden, keepUnloaded = v.defaultToUnloaded;
  v = inDimensionVariables{};
  // The 3D value is a stored code: 0 becomes record code 1 (IDW) at the end of a 3D read. The 2D
  // value is the record code itself.
  v.method = is2D ? 1 : 0;
  v.defaultToHidden = keepHidden;
  v.defaultToUnloaded = keepUnloaded;
  v.idw.nodalCount = is2D ? 16 : 32;
  v.idw.weightsCount = is2D ? 16 : 32;
}

// The subset keys stay with the two callers, because the 2D and 3D sections name them differently.
void exchangeIdw(const char* section, inIdwVariables& idw, unsigned char write) {
  stBeginSection(section);
  stExchangeInt(section, "Nodal Function", &idw.nodalFunction, write, 0);
  stExchangeBool(section, "Use Constant Weighting Exponent", &idw.useConstantExponent, write, 0);
  stExchangeDouble(section, "Constant Weighting Exponent", &idw.exponent, write, 0);
  stExchangeInt(section, "Computation of Nodal Function Coefficients", &idw.nodalCoefficients, write, 0);
  stExchangeInt(section, "Computation of Interpolation Weights", &idw.interpolationWeights, write, 0);
}

void exchangeTruncation(const char* section, inDimensionVariables& v, unsigned char write) {
  stExchangeBool(section, "Truncate Values", &v.truncate, write, 0);
  stExchangeInt(section, "Truncate Option", &v.truncateOption, write, 0);
  stExchangeDouble(section, "Minimum Truncation Value", &v.truncateMin, write, 0);
  stExchangeDouble(section, "Maximum Truncation Value", &v.truncateMax, write, 0);
}

}  // namespace

void inExchange2DInterpolationSettings(int mode) {
  inDimensionVariables& v = inGet2DVariables();
  if (mode == 1) {
    // The exchange below writes from the variables, so the options have to be in them first.
    inApply2DOptions();
  } else {
    resetDimension(v, true);
    // From here on the values live outside inDimensionVariables, so resetDimension does not reach
    // them.
    inSetDefaultExtrapolation(0.0);
    inSetMinimumLogValue(1e-6);
    nbSetNodalFunction(1);
    nbSetNodalFunctionSource(2);
    nbSetNumClosestPoints(64);
    nbSetBoundingWindowPercent(10.0);
    nbSetExtrapolateBeyondHull(true);
  }
  // Mode 2 ends with the defaults in the variables: nothing is read from the store or gathered
  // into the options.
  if (mode == 2) return;
  if (mode != 0 && mode != 1) return;
  const unsigned char write = mode == 1 ? 1 : 0;

  const char* options = "2D Interpolation Options";
  stBeginSection(options);
  stExchangeInt(options, "Interpolation Method", &v.method, write, 0);
  // This value is reached only by getter and setter, so it passes through a local that starts at
  // the current value; on a write the setter puts the same value back.
  double extrapolation = inGetDefaultExtrapolation();
  stExchangeDouble(options, "Default Extrapolation Value", &extrapolation, write, 0);
  inSetDefaultExtrapolation(extrapolation);
  exchangeTruncation(options, v, write);
  stExchangeBool(options, "Use Log Interpolation", &v.useLog, write, 0);
  double logMinimum = inGetMinimumLogValue();
  stExchangeDouble(options, "Minimum Log Interpolation Value", &logMinimum, write, 0);
  inSetMinimumLogValue(logMinimum);
  stExchangeBool(options, "Default To Hidden Objects", &v.defaultToHidden, write, 0);

  exchangeIdw("2D IDW Interpolation Options", v.idw, write);

  // The weights subset's three keys do not hold what their names say; that is the stored format.
  const char* subset = "2D Subset Definition";
  stBeginSection(subset);
  stExchangeInt(subset, "Nodal Function Nearest Point Option", &v.idw.nodalNearestOption, write, 0);
  stExchangeInt(subset, "Nodal Function # Of Nearest Points", &v.idw.nodalCount, write, 0);
  stExchangeInt(subset, "Nodal Function Search Method", &v.idw.nodalSearchScheme, write, 0);
  // With a weights subset of option 0, 16 points and scheme 1, "# Of Nearest Points" holds 0,
  // "Search Method" 16 and "Nearest Point Option" 1. Reading crosses the keys the same way, so the
  // values come back in place; pairing them by name would misread settings already stored.
  stExchangeInt(subset, "Interpolation Weights # Of Nearest Points", &v.idw.weightsNearestOption, write, 0);
  stExchangeInt(subset, "Interpolation Weights Search Method", &v.idw.weightsCount, write, 0);
  stExchangeInt(subset, "Interpolation Weights Nearest Point Option", &v.idw.weightsSearchScheme, write, 0);

  const char* natural = "Natural Neighbor Options";
  stBeginSection(natural);
  int nodal = nbGetNodalFunction(), source = nbGetNodalFunctionSource(), closest = nbGetNumClosestPoints();
  double percent = nbGetBoundingWindowPercent();
  bool extrapolate = nbGetExtrapolateBeyondHull();
  stExchangeInt(natural, "Nodal Function", &nodal, write, 0);
  stExchangeInt(natural, "Nodal Functions Computed From", &source, write, 0);
  stExchangeInt(natural, "# Closest Scatter Point", &closest, write, 0);
  stExchangeDouble(natural, "Bounding Window % Beyond Convex Hull", &percent, write, 0);
  stExchangeBool(natural, "Extrapolate Beyond Convex Hull", &extrapolate, write, 0);
  nbSetNodalFunction(nodal);
  nbSetNodalFunctionSource(source);
  nbSetNumClosestPoints(closest);
  nbSetBoundingWindowPercent(percent);
  nbSetExtrapolateBeyondHull(extrapolate);

  if (mode == 0) {
    iniFreeClosestVertices();
    // Gathering comes last, so that it sees the values just read and not the defaults.
    inGather2DOptions();
  }
}

void inExchange3DInterpolationSettings(int mode) {
  inDimensionVariables& v = inGet3DVariables();
  if (mode == 1) {
    inApply3DOptions();
  } else {
    resetDimension(v, false);
    inSetZScale(1.0);
  }
  if (mode != 0 && mode != 1) return;
  const unsigned char write = mode == 1 ? 1 : 0;

  const char* options = "3D Interpolation Options";
  stBeginSection(options);
  stExchangeInt(options, "Interpolation Method", &v.method, write, 0);
  double zScale = inGetZScale();
  if (write) {
    stExchangeDouble(options, "Z Scale", &zScale, write, 0);
  } else if (!stExchangeDouble(options, "Z Scale", &zScale, 0, 0)) {
    // Older settings kept the reciprocal under another key; a value without one leaves the default.
    double anisotropy = 1.0;
    stExchangeDouble(options, "Vertical Anisotropy", &anisotropy, 0, 0);
    // A stored anisotropy of 0.5 gives a Z scale of 2. Zero or a negative value is passed over,
    // which avoids the division by zero and leaves the scale at 1 from the reset.
    if (anisotropy > 0.0) zScale = 1.0 / anisotropy;
  }
  inSetZScale(zScale);
  exchangeTruncation(options, v, write);
  // The log minimum and the extrapolation value are shared with 2D and exchanged only there.
  stExchangeBool(options, "Use Log Interpolation", &v.useLog, write, 0);
  stExchangeBool(options, "Default To Hidden Objects", &v.defaultToHidden, write, 0);

  exchangeIdw("3D IDW Interpolation Options", v.idw, write);

  // No search scheme is stored for 3D, so a read leaves both schemes at their reset values.
  const char* subset = "3D Subset Definition";
  stBeginSection(subset);
  stExchangeInt(subset, "Nodal Function Influence Options", &v.idw.nodalNearestOption, write, 0);
  stExchangeInt(subset, "Nodal Function # Of Nearest Points", &v.idw.nodalCount, write, 0);
  stExchangeInt(subset, "Interpolation Weights Influence Options", &v.idw.weightsNearestOption, write, 0);
  stExchangeInt(subset, "Interpolation Weights # Of Nearest Points", &v.idw.weightsCount, write, 0);

  if (mode == 0) {
    // The variable holds the record's code until the next run applies a record again.
    static const int kRecordCodes[] = {1, 3, 4};
    // Stored 0, 1 and 2 become 1 (IDW), 3 (natural neighbour) and 4 (kriging); a value outside
    // that range stays as read. This has to precede the gathering.
    if (v.method >= 0 && v.method <= 2) {
      // Kriging runs without the Z scale, so this overrides the one read above.
      if (v.method == 2) inSetZScale(1.0);
      v.method = kRecordCodes[v.method];
    }
    inGather3DOptions();
  }
}
