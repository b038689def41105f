/*
 * Keeps one process-wide options record that the setters overwrite and the getters read back.
 * Values are stored exactly as given, with no range check or locking, and each stays in force
 * until it is set again or the record is reset.
 */
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"

#include <cmath>

namespace {

// These initializers serve both as the start values and as what nbResetOptions restores, so
// changing one changes both.
struct Options {
  // The settings store's defaults for "Natural Neighbor Options".
  bool extrapolate = true;
  double windowPercent = 10.0;
  int nodalFunction = NB_GRADIENT;
  int nodalSource = NB_FROM_ALL;
  int closestPoints = 64;
  int sibsonMode = 0;
  double defaultValue = 0.0;
  bool logInterpolation = false;
  double minLogValue = 1e-10;
};

Options gOptions;

}  // namespace

void nbSetExtrapolateBeyondHull(bool on) { gOptions.extrapolate = on; }
bool nbGetExtrapolateBeyondHull() { return gOptions.extrapolate; }
void nbSetBoundingWindowPercent(double percent) { gOptions.windowPercent = percent; }
double nbGetBoundingWindowPercent() { return gOptions.windowPercent; }
void nbSetNodalFunction(int function) { gOptions.nodalFunction = function; }
int nbGetNodalFunction() { return gOptions.nodalFunction; }
void nbSetNodalFunctionSource(int source) { gOptions.nodalSource = source; }
int nbGetNodalFunctionSource() { return gOptions.nodalSource; }
void nbSetNumClosestPoints(int count) { gOptions.closestPoints = count; }
int nbGetNumClosestPoints() { return gOptions.closestPoints; }
void nbSetSibsonMode(int mode) { gOptions.sibsonMode = mode; }
int nbGetSibsonMode() { return gOptions.sibsonMode; }

void nbSetOutsideHullValue(double defaultValue, bool logInterpolation, double minLogValue) {
  gOptions.defaultValue = defaultValue;
  gOptions.logInterpolation = logInterpolation;
  gOptions.minLogValue = minLogValue;
}

// The logarithm is taken at each call: with logInterpolation on, the initial minLogValue of 1e-10
// gives -10; with it off, defaultValue comes back unchanged.
double nbOutsideHullValue() {
  return gOptions.logInterpolation ? std::log10(gOptions.minLogValue) : gOptions.defaultValue;
}

void nbResetOptions() { gOptions = Options{}; }
