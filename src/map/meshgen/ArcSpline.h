#pragma once
// An arc's vertices laid anew on the smooth curve through its saved points (start node, vertices, end
// node), spaced so that the last segment is bias times as long as the first. The end nodes stay.
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct farcrec;

// segments >= 1 and at least two saved points; false (the arc untouched) otherwise or when the
// saved points have no plan length.
bool meiRedistributeArcBySpline(coveragerec* coverage, farcrec* arc, int segments, double bias,
                                const std::vector<Point3d>& saved);
