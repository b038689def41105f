/*
 * Holds the natural-neighbour options in one file-local record behind plain setters and getters;
 * values are stored as given, without range checks.
 */
#include "geom/scatter/interp/NatNeighVariables.h"

namespace {

// The first five defaults match those that inExchange2DInterpolationSettings restores, so a change
// belongs in both places. The settings exchange neither resets nor stores sibsonMode.
struct NatNeighVariables {
  bool extrapolate = true;
  double boundingPercent = 10.0;
  int nodalFunction = 1;
  int source = 2;
  int closestCount = 64;
  int sibsonMode = 0;
};

NatNeighVariables variables;

}  // namespace

void nbSetExtrapolateBeyondHull(bool on) { variables.extrapolate = on; }
bool nbGetExtrapolateBeyondHull() { return variables.extrapolate; }
void nbSetBoundingWindowPercent(double percent) { variables.boundingPercent = percent; }
double nbGetBoundingWindowPercent() { return variables.boundingPercent; }
void nbSetNodalFunction(int nodalFunction) { variables.nodalFunction = nodalFunction; }
int nbGetNodalFunction() { return variables.nodalFunction; }
void nbSetNodalFunctionSource(int source) { variables.source = source; }
int nbGetNodalFunctionSource() { return variables.source; }
void nbSetNumClosestPoints(int count) { variables.closestCount = count; }
int nbGetNumClosestPoints() { return variables.closestCount; }
void nbSetSibsonMode(int mode) { variables.sibsonMode = mode; }
int nbGetSibsonMode() { return variables.sibsonMode; }
