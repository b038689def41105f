#pragma once
// Chaining the segments of a contour list into polylines: open lines that run from one loose end to
// another, and closed loops. Ends match within the chaining tolerances: |dx| and |dy| within the xy
// tolerance and |dz| within the z tolerance. Where three ends meet, two of them join and the third
// ends a line there, so a T gives one line through the junction and one that stops at it.
#include <vector>

#include "display/contour/ContourList.h"

// The tolerances of the chaining module: both 1e-6 until set. A null z tolerance takes the xy one.
void cnSetChainingTolerances(double xyTolerance, const double* zTolerance);
double cnGetChainingXYTolerance();
double cnGetChainingZTolerance();
bool cnPointsCoincide(const Point3d& a, const Point3d& b);

// Chains every value's bag into lines with the given tolerances, showing "Sorting contours" in the
// progress display, and marks the record sorted. Returns the number of segments handed to the
// chaining; 0 when the record was sorted already.
int cnSortContourListRecord(contourlistrec& list, double xyTolerance, const double* zTolerance);
// Chains the segments of the first line of the list into lines that take its place at the head of
// the list, then turns every line into points. A segment given twice (either direction) counts once.
// With showProgress the progress display advances from step/steps to (step + 1)/steps. Cost: about
// linear in the segments (ends are matched through a hash grid). False after an out-of-memory
// report, the list unchanged.
bool cnSortContourSegments(std::vector<contourlooprec>& lines, bool showProgress, const char* text, int step,
                           int steps);
// Turns the segments of every line into points and stores the tolerances. Sorted: consecutive
// segments share an end, giving segments + 1 points and the closed flag; unsorted: two points a segment.
void cnConvertSegmentsToPoints(std::vector<contourlooprec>& lines, bool sorted, double xyTolerance,
                               const double* zTolerance);
// Segment ends given as consecutive pairs of points (consumed) become polylines, one per chained line.
bool cnSortSegmentArray(std::vector<Point3d>& ends, std::vector<std::vector<Point3d>>& polylines,
                        double xyTolerance, const double* zTolerance);
// Back to the start-up tolerances; for a new session and for tests.
void cnResetChaining();
