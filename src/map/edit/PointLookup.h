#pragma once
// The free point or node of the active coverage at a plan position.
struct fpointrec;

// Free points first, then nodes, each in list order: the first whose x and y each lie within the
// data's xy tolerance of the position (a box, not a circle). Vertices are not searched. False and a
// null point when none is there or no coverage is active.
bool feFindPointAt(double x, double y, fpointrec** point);
