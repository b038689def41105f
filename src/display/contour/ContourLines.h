#pragma once
// Contour lines of a scalar on a triangulated surface: each triangle adds its segments to the
// object's contour list, the segments are chained when splines or labels need whole lines, and the
// lines are drawn with the current contour options (bold every n-th, colour by value, splines).
// The display-list builders of the object kinds select their contour options first and hand in
// the triangles they want contoured.
#include <cstddef>
#include <vector>

#include "base/geom/Point3d.h"
#include "display/contour/ContourList.h"

// Where automatic labels go while the lines are drawn; the contour label module implements it.
class ContourLabelSink {
 public:
  virtual ~ContourLabelSink() = default;
  virtual bool empty() const = 0;
  // Places the labels of one smoothed line of the value (its length is known by then).
  virtual void labelLine(const contourlooprec& line, double value) = 0;
};

// Adds the triangle's segments of every contour value it crosses; nothing for a missing list or a
// triangle whose values differ by no more than the value tolerance. Cost: a few comparisons for a
// triangle outside the values, then one bisection and one cut per value crossed.
void cnContourTriangle(contourlistrec* list, const Point3d& a, const Point3d& b, const Point3d& c, double fa,
                       double fb, double fc);
// False only when cnContourTriangle adds nothing for any triangle whose corner values lie within the
// range of the given values (with room for rounding): a caller may then skip such triangles without
// making them. Cost: one bisection over the contour values.
bool cnValuesMayCrossContours(const contourlistrec* list, const double* values, int count);
// The gaps between consecutive contour values, for callers that test many ranges made of shared
// values (a grid's nodes): each value's gap is found once, and cnValuesMayCrossContours is false for
// any range of values that all lie clear inside one gap.
class ContourValueGaps {
 public:
  explicit ContourValueGaps(const contourlistrec& list);
  // k when the value lies between contour values k - 1 and k, farther from both than the rounding
  // room of any range within that gap; -1 below the first value, above the last, near a value or
  // for an unknown value.
  int clearGap(double value) {
    // Values asked in turn are mostly neighbours: the last gap found is tried before the bisection.
    const std::size_t k = lastAbove_;
    if (k > 0 && k < values_.size() && values_[k - 1] < value && !(values_[k] < value)) return clearIn(k, value);
    return searchedClearGap(value);
  }

 private:
  int clearIn(std::size_t above, double value) const {
    const double margin = margins_[above];
    return value - margin > values_[above - 1] && value + margin < values_[above] ? static_cast<int>(above) : -1;
  }
  int searchedClearGap(double value);

  std::vector<double> values_;
  std::vector<double> margins_;  // per gap (by the index of the value above it): its rounding room
  std::size_t lastAbove_ = 0;    // index of the value above the last one asked
};
// The twin for the single-precision values of grids, with the coarse tolerance.
void cnContourTriangleFloat(contourlistrec* list, const Point3d& a, const Point3d& b, const Point3d& c, float fa,
                            float fb, float fc);
// Chains the list when splines are on or labels are shown; a tolerance of 0 takes the global one.
// The number of segments chained, 0 when nothing was done.
int cnSortContours(contourlistrec* list, double xyTolerance, double zTolerance);
// Draws every line with the current contour options; labels, when shown and the sink is empty, are
// made along the way. Escape stops the drawing between values; what was drawn stays.
void cnDrawContourLines(contourlistrec* list, ContourLabelSink* labels);
// The lines of one value as straight pieces: polylines when sorted, else one piece a segment.
void cniDrawContourValue(const contourvalueentry& entry, bool sorted);
// The lines of one value as spline spans, labelled when makeLabels is set.
void cniDrawSmoothContourValue(contourvalueentry& entry, bool makeLabels, ContourLabelSink* labels);
// A cubic Hermite span blended towards the chord by the spline tension, in 10 pieces; one straight
// piece when the chord is shorter than the spline step.
void cniDrawSplineSpan(const Point3d& p0, const Point3d& t0, const Point3d& p1, const Point3d& t1);
