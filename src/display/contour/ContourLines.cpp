/*
 * Cuts triangles at the contour values, collects the pieces in a contour list and draws them as
 * lines. Callers select the contour options first, then add triangles, then draw; drawing chains
 * the list itself when splines or labels need whole lines. Unchained lists are drawn from their
 * segments, chained ones from their points. Bisection and early exits throughout rely on the
 * list's values being in ascending order. The range and gap tests let callers skip triangles, and
 * must therefore never be stricter than the cutting itself.
 */
#include "display/contour/ContourLines.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Distances.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/DataExtents.h"
#include "display/contour/ContourChaining.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/TriangleContourSegment.h"
#include "platform/BusyState.h"

namespace {

bool labelsShown() { return cnGetLabelOptions().attributes.IsOn() != 0; }

Point3d minus(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3d half(const Point3d& v) { return {v.x / 2, v.y / 2, v.z / 2}; }

// Adds the segments of every value from the first one the triangle's range can meet.
template <class Real, class FindFirst, class Cut>
void contourTriangle(contourlistrec* list, const Point3d& a, const Point3d& b, const Point3d& c, Real fa, Real fb,
                     Real fc, Real tol, FindFirst findFirst, Cut cut) {
  if (!list) return;
  const Real lo = std::min({fa, fb, fc}), hi = std::max({fa, fb, fc});
  // A triangle that is flat within the tolerance has no definite crossing line, so it adds nothing
  // even when its level equals a contour value.
  if (hi - lo <= tol) return;
  contourvalueentry* entry = nullptr;
  int index = 0;
  if (!findFirst(lo, hi, list, &entry, tol, &index)) return;
  for (int i = index; i < list->count(); ++i) {
    contourvalueentry& e = list->values[i];
    // The value passes through single precision in the double version too: 16777217 is compared as
    // 16777216. The crossing margin further down leaves room for this shift.
    const Real value = static_cast<Real>(static_cast<float>(e.value));
    // Values ascend, so once one lies above the triangle no later one can cross it.
    if (value - hi > tol) break;
    Point3d start, end;
    if (cut(a, b, c, fa, fb, fc, value, start, end, tol))
      cnAddContourSegment(start.x, start.y, start.z, end.x, end.y, end.z, e);
  }
}

// Straight chords while labels are shown without splines; the stored tension comes back afterwards,
// also when Escape ends the drawing early.
class TensionOverride {
 public:
  // A tension of 1 reduces every spline span to its chord. The setting lives in the shared current
  // options, so the same options must still be current when the destructor puts the saved value
  // back.
  explicit TensionOverride(bool active) : active_(active), saved_(cnGetCurrentContourOptions().splineTension) {
    if (active_) cnGetCurrentContourOptions().splineTension = 1.0;
  }
  ~TensionOverride() {
    if (active_) cnGetCurrentContourOptions().splineTension = saved_;
  }
  // A copy would write the saved tension back a second time, at a moment of its own.
  TensionOverride(const TensionOverride&) = delete;
  TensionOverride& operator=(const TensionOverride&) = delete;

 private:
  bool active_;
  double saved_;
};

// The colour of value i: the user's colour with specified values and colours, else the ramp when
// the line colour method asks for it; otherwise the attribute's colour stays.
class ContourColoring {
 public:
  ContourColoring(const EContourOptions& o, const contourlistrec& list) : o_(o) {
    const double range = o.GetMaxValue() - o.GetMinValue();
    min_ = o.GetMinValue();
    // The comparison holds for a zero range, where dividing would fail; the scale is then 1.
    // Otherwise a range from 10 to 60 gives 1/50, and value 35 becomes the fraction 0.5.
    scale_ = std::fabs(range * std::ldexp(1.0, -23)) >= std::fabs(range) ? 1.0 : 1.0 / range;
    // A logarithmic interval measures between the list's own first and last value, not the
    // options' range.
    if (o.intervalOption == kContourByLog && list.count() > 0) {
      logFirst_ = std::log10(list.values.front().value);
      logSpan_ = std::log10(list.values.back().value) - logFirst_;
    }
  }

  void apply(int i, double value) const {
    if (o_.method == kContourLinear && o_.intervalOption == kContourBySpecified && o_.specifyColors) {
      drColor color;
      if (i < static_cast<int>(o_.specifiedColors.size())) drSetColorFromRGB(&color, o_.specifiedColors[i]);
      dpSetColor(color);
    } else if (o_.GetLineColorMethod() == kContourLineColorRamp) {
      dpSetColorByFraction(fraction(value));
    }
  }

 private:
  double fraction(double value) const {
    if (o_.intervalOption != kContourByLog) return (value - min_) * scale_;
    // With values from 1 to 1000, value 10 gives 1/3. A single value has no span and takes the
    // start of the ramp.
    return logSpan_ == 0.0 ? 0.0 : (std::log10(value) - logFirst_) / logSpan_;
  }

  const EContourOptions& o_;
  double min_ = 0.0, scale_ = 1.0, logFirst_ = 0.0, logSpan_ = 0.0;
};

// The tolerance of the value comparisons, as the triangles use it.
double valueTolerance() { return static_cast<float>(cnGetValueTolerance()); }

// The triangles take the values from lo - tol up to hi + tol, the upper ones rounded to single
// precision: the margin holds both, and a centre value rounded past the corners' range. It grows
// with the magnitude, which the gaps rely on.
double crossingMargin(double tolerance, double magnitude) { return std::fabs(tolerance) + 1e-6 * magnitude + 1e-300; }

bool isUnknownLength(double length) {
  // Compares relative to the marker's size, at about single precision, instead of for exact
  // equality.
  return std::fabs(length - kUnknownContourLength) <= std::fabs(kUnknownContourLength) * std::ldexp(1.0, -23);
}

}  // namespace

void cnContourTriangle(contourlistrec* list, const Point3d& a, const Point3d& b, const Point3d& c, double fa,
                       double fb, double fc) {
  const double tol = static_cast<float>(cnGetValueTolerance());
  contourTriangle<double>(list, a, b, c, fa, fb, fc, tol, cnFindFirstContourValue, cnGetTriangleContourSegment);
}

bool cnValuesMayCrossContours(const contourlistrec* list, const double* values, int count) {
  if (!list || list->values.empty() || count <= 0) return false;
  double lo = values[0], hi = values[0];
  for (int i = 0; i < count; ++i) {
    // An unknown value defeats the minimum and maximum, so the range cannot be ruled out and the
    // answer has to be yes.
    if (std::isnan(values[i])) return true;
    lo = std::min(lo, values[i]), hi = std::max(hi, values[i]);
  }
  const double margin = crossingMargin(valueTolerance(), std::max(std::fabs(lo), std::fabs(hi)));
  // Finds the lowest contour value not below the range; if that one lies above the range, all
  // later ones do too. With contours 10, 20, 30, a range of 12 to 18 finds 20 and gives false,
  // while 12 to 21 finds 20 and gives true.
  const auto first = std::lower_bound(list->values.begin(), list->values.end(), lo - margin,
                                      [](const contourvalueentry& e, double v) { return e.value < v; });
  return first != list->values.end() && !(first->value > hi + margin);
}

ContourValueGaps::ContourValueGaps(const contourlistrec& list) {
  const double tolerance = valueTolerance();
  values_.reserve(list.values.size());
  margins_.reserve(list.values.size());
  for (const contourvalueentry& e : list.values) {
    // Every value of a range within the gap is no larger in magnitude than the gap's larger end, so
    // this margin holds the range's own margin in cnValuesMayCrossContours.
    margins_.push_back(values_.empty() ? 0.0
                                       : crossingMargin(tolerance, std::max(std::fabs(values_.back()), std::fabs(e.value))));
    // Added after the margin, because the margin reads values_.back() as the lower end of the gap.
    // The first margin belongs to no gap and is not used.
    values_.push_back(e.value);
  }
}

int ContourValueGaps::searchedClearGap(double value) {
  // Returns before the remembered position is touched, so an unknown value does not spoil the
  // shortcut for its neighbours.
  if (std::isnan(value)) return -1;
  const auto above = std::lower_bound(values_.begin(), values_.end(), value);
  // Stored even when the value lies outside all gaps; clearGap rejects position 0 and the end
  // position before using it. With contours 10, 20, 30, value 15 gives gap 1, while 20 itself
  // finds the same position but fails the margin test and gives -1.
  lastAbove_ = static_cast<std::size_t>(above - values_.begin());
  if (above == values_.begin() || above == values_.end()) return -1;
  return clearIn(lastAbove_, value);
}

void cnContourTriangleFloat(contourlistrec* list, const Point3d& a, const Point3d& b, const Point3d& c, float fa,
                            float fb, float fc) {
  contourTriangle<float>(list, a, b, c, fa, fb, fc, cnGetCoarseTolerance(), cnFindFirstContourValueFloat,
                         cnGetTriangleContourSegmentFloat);
}

int cnSortContours(contourlistrec* list, double xyTolerance, double zTolerance) {
  // Plain straight lines look the same chained or not, so the work is spared unless splines or
  // labels need connected lines.
  if (!list || !(cnGetCurrentContourOptions().useSplines || labelsShown())) return 0;
  if (xyTolerance == 0.0) xyTolerance = GetXYTolerance();
  if (zTolerance == 0.0) zTolerance = gmToleranceZ;
  // The z tolerance is always handed on, so the chaining's rule of using the xy tolerance for a
  // missing one does not apply here.
  return cnSortContourListRecord(*list, xyTolerance, &zTolerance);
}

void cnDrawContourLines(contourlistrec* list, ContourLabelSink* labels) {
  if (!list) return;
  EContourOptions& o = cnGetCurrentContourOptions();
  const bool shown = labelsShown();
  const bool smoothed = o.useSplines || shown;
  // Smoothing reads only the points of a line, and those exist only after chaining; without this
  // step an unsorted list would draw nothing.
  if (!list->sorted && smoothed) cnSortContours(list, 0.0, 0.0);
  // Decided once before the loop: the labels of the first value fill the sink, and asking again
  // would stop labelling there. A sink that already holds labels is left alone on redraw.
  const bool makeLabels = shown && labels && labels->empty();
  if (makeLabels && cnGetLabelOptions().autospace) cnAutoLabelSpacing();
  // The spans compare their chord with this step, so it has to be up to date before the first one
  // is drawn.
  cnUpdateSplineStep();
  const EDispAttLine attribute = o.GetLineAttributes();
  dpSetDispAtt(attribute);
  const ContourColoring coloring(o, *list);
  // Lives until the function returns, so every span drawn in the loop sees the changed tension.
  TensionOverride straightChords(shown && !o.useSplines);
  for (int i = 0; i < list->count(); ++i) {
    contourvalueentry& entry = list->values[i];
    if (o.boldContours) {
      // A "bold every" below 1 makes no contour bold.
      const bool bold = o.boldEvery >= 1 && (i + 1) % o.boldEvery == 0;
      // Set for thin values as well, since the one before may have been bold. With boldEvery 5,
      // the 5th, 10th and 15th values are two wider.
      dpSetLineStyle(attribute.style, attribute.width + (bold ? 2 : 0));
    }
    coloring.apply(i, entry.value);
    const bool labelThis = makeLabels && o.labelEvery >= 1 && (i + 1) % o.labelEvery == 0;
    if (smoothed)
      cniDrawSmoothContourValue(entry, labelThis, labels);
    else
      cniDrawContourValue(entry, list->sorted);
    // Tested after drawing, so a value is never left half drawn and at least the first one
    // appears.
    if (ouEscapePressed()) break;
  }
}

void cniDrawContourValue(const contourvalueentry& entry, bool sorted) {
  for (const contourlooprec& line : entry.loops) {
    if (!sorted) {
      // Unchained segments come in no useful order, so each needs its own move.
      for (const contoursegmentrec& s : line.segments) {
        dpMoveTo(s.start.x, s.start.y, s.start.z);
        dpDrawTo(s.end.x, s.end.y, s.end.z);
      }
      continue;
    }
    if (line.points.empty()) continue;
    dpMoveTo(line.points[0].x, line.points[0].y, line.points[0].z);
    for (std::size_t k = 1; k < line.points.size(); ++k) dpDrawTo(line.points[k].x, line.points[k].y, line.points[k].z);
  }
}

void cniDrawSmoothContourValue(contourvalueentry& entry, bool makeLabels, ContourLabelSink* labels) {
  for (contourlooprec& line : entry.loops) {
    const std::vector<Point3d>& p = line.points;
    if (makeLabels && labels) {
      // Computed on first need and kept in the line, because labelling relies on the length.
      if (isUnknownLength(line.length)) cnComputeLoopLength(line);
      labels->labelLine(line, entry.value);
    }
    const std::size_t n = p.size();
    if (n < 2) continue;
    // Two points leave no neighbours to bend the curve, so the chord is the whole line.
    if (n < 3) {
      dpMoveTo(p[0].x, p[0].y, p[0].z);
      dpDrawTo(p[1].x, p[1].y, p[1].z);
      continue;
    }
    std::vector<Point3d> tangents(n);
    // An inner tangent is half the step between the two neighbours: for points (0,0), (2,0), (4,2)
    // it is (2,1) at the middle one. Spans on both sides share it, which keeps the line smooth
    // there.
    for (std::size_t k = 1; k + 1 < n; ++k) tangents[k] = half(minus(p[k + 1], p[k - 1]));
    if (line.closed) {
      // The same tangent at both ends, so the curve closes without a kink.
      tangents[0] = tangents[n - 1] = half(minus(p[1], p[n - 2]));
    } else {
      // An open end has a neighbour on one side only, so it takes the full chord to it.
      tangents[0] = minus(p[1], p[0]);
      tangents[n - 1] = minus(p[n - 1], p[n - 2]);
    }
    for (std::size_t k = 0; k + 1 < n; ++k) cniDrawSplineSpan(p[k], tangents[k], p[k + 1], tangents[k + 1]);
  }
}

void cniDrawSplineSpan(const Point3d& p0, const Point3d& t0, const Point3d& p1, const Point3d& t1) {
  // The curve would hardly differ from a chord this short, so the ten pieces are saved.
  if (gmDistance3D(p0, p1) < cnGetSplineStep()) {
    dpMoveTo(p0.x, p0.y, p0.z);
    dpDrawTo(p1.x, p1.y, p1.z);
    return;
  }
  const double w = cnGetCurrentContourOptions().splineTension;
  auto at = [&](double t) {
    const double t2 = t * t, t3 = t2 * t;
    // The cubic Hermite weights: at t = 0 only h00 is 1, at t = 1 only h01 is 1, so the curve runs
    // through both points. At the middle they are 0.5, 0.125, 0.5 and -0.125.
    const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    auto blend = [&](double a, double ta, double b, double tb) {
      // Weight w moves the point from the curve (0) to the straight chord (1).
      return (1 - w) * (h00 * a + h10 * ta + h01 * b + h11 * tb) + w * ((1 - t) * a + t * b);
    };
    return Point3d{blend(p0.x, t0.x, p1.x, t1.x), blend(p0.y, t0.y, p1.y, t1.y), blend(p0.z, t0.z, p1.z, t1.z)};
  };
  Point3d previous = p0;
  double t = 0.0;
  for (int piece = 0; piece < 10; ++piece) {
    // Ten additions of 0.1 end a rounding error short of 1, so the last piece reaches p1 to within
    // rounding; the next span starts from the exact point.
    t += 0.1;
    const Point3d next = at(t);
    dpMoveTo(previous.x, previous.y, previous.z);
    dpDrawTo(next.x, next.y, next.z);
    previous = next;
  }
}
