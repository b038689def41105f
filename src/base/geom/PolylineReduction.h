#pragma once
// Thinning a dense polyline (sampled curves such as unsaturated-flow curves) to a given number of
// points while keeping its shape: the point where the line bends least goes first.
#include <vector>

// Removes interior points one at a time, always the one with the smallest turning angle between
// its incoming and outgoing segments in the plain (x, y) plane (of equal angles the first), and
// recomputes its neighbours' angles, until target points remain. The first and last points always
// stay; a target below 2 counts as 2, and a line of target points or fewer is returned whole.
// x and y have equal length. Cost O(n^2) for n points.
void gmReducePolylineByAngle(const std::vector<double>& x, const std::vector<double>& y, int target,
                             std::vector<double>& outX, std::vector<double>& outY);
