#pragma once
// The natural-neighbour options the engine reads, set from a record's natural-neighbour sub-options
// and by the settings exchange; other subsystems set and restore the nodal function around their runs.

void nbSetExtrapolateBeyondHull(bool on);
bool nbGetExtrapolateBeyondHull();
void nbSetBoundingWindowPercent(double percent);
double nbGetBoundingWindowPercent();
void nbSetNodalFunction(int nodalFunction);  // 0 constant, 1 gradient plane, 2 quadratic
int nbGetNodalFunction();
void nbSetNodalFunctionSource(int source);  // 0 natural neighbours, 1 closest points, 2 all points
int nbGetNodalFunctionSource();
void nbSetNumClosestPoints(int count);
int nbGetNumClosestPoints();
// 0 circumcircle coordinates (2D runs), 1 Thiessen/Voronoi stealing (3D runs).
void nbSetSibsonMode(int mode);
int nbGetSibsonMode();
