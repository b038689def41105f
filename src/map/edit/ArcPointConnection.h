#pragma once
// Two or three selected arcs of equal point count joined point by point to the middle one.
void feConnectArcPoints();
