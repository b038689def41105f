#pragma once
// The natural-neighbour options and the value given outside the data's hull. The interpolation
// options record fills them before a run; the kernels only read them.

enum nbNodalFunction { NB_CONSTANT = 0, NB_GRADIENT = 1, NB_QUADRATIC = 2 };
enum nbNodalSource { NB_FROM_NATURAL_NEIGHBORS = 0, NB_FROM_CLOSEST = 1, NB_FROM_ALL = 2 };

void nbSetExtrapolateBeyondHull(bool on);
bool nbGetExtrapolateBeyondHull();
// Percent of the extent added on each side of the bounding window.
void nbSetBoundingWindowPercent(double percent);
double nbGetBoundingWindowPercent();
void nbSetNodalFunction(int function);  // an nbNodalFunction
int nbGetNodalFunction();
void nbSetNodalFunctionSource(int source);  // an nbNodalSource
int nbGetNodalFunctionSource();
void nbSetNumClosestPoints(int count);
int nbGetNumClosestPoints();
// 0 circumcircle (circumsphere) coordinates, 1 Voronoi-volume stealing.
void nbSetSibsonMode(int mode);
int nbGetSibsonMode();

// What a point outside the hull gets with extrapolation off: log10(minimum log value) when values are
// interpolated as logarithms, else the default extrapolation value.
void nbSetOutsideHullValue(double defaultValue, bool logInterpolation, double minLogValue);
double nbOutsideHullValue();

// Options back to their start values; a new project calls this.
void nbResetOptions();
