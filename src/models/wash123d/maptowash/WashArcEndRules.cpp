/*
 * Turns the values at an arc's two ends into one node's constant or curve. The stacked form
 * remembers only the last node's result, so nodes must come in arc order for a vertical column to
 * share a curve.
 */
#include "models/wash123d/maptowash/WashArcEndRules.h"

#include "map/conmod/MixedEndArcs.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "plots/series/XYSeries.h"

void fmiArcEndValue(const FmArcEnds& ends, double t, const std::string& curveName, const ECovAtts& atts, int arcId,
                    double& value, int& curveId, const char* list, bool recordMixed) {
  const int s1 = ends.series[0], s2 = ends.series[1];
  if (s1 == -1 && s2 == -1) {
    // End values 2 and 6 at t = 0.25 give 3.
    value = ends.value[0] + t * (ends.value[1] - ends.value[0]);
    return;
  }
  // Returns before the naming below, which would rename a curve that other nodes may share.
  if (s1 != -1 && s1 == s2) {
    curveId = fmiSharedCurve(s1, list);
    return;
  }
  if (ends.Mixed()) {
    // The fraction weighs the constant: the start's constant counts 1 - t, the end's t.
    curveId = s1 == -1 ? xyInterpolateToConstant(s2, ends.value[0], list, 1.0 - t)
                       : xyInterpolateToConstant(s1, ends.value[1], list, t);
    if (recordMixed) fmiAddMixedEndArc(atts, arcId);
  } else {
    curveId = xyInterpolateSeries(s1, s2, list, t);
  }
  if (curveId != -1) xySetSeriesName(curveId, curveName);
}

void FmStackedArcValues::Apply(double x, double y, double t, const std::string& curveName, double& value,
                               int& curveId) {
  const bool curveNeeded = ends_.series[0] != -1 || ends_.series[1] != -1;
  // Constants skip the reuse: only the curve is remembered, so value would stay unset.
  if (curveNeeded && havePrevious_ && x == x_ && y == y_ && t == t_)
    curveId = curve_;
  else
    fmiArcEndValue(ends_, t, curveName, atts_, arcId_, value, curveId, list_);
  havePrevious_ = true;
  x_ = x, y_ = y, t_ = t;
  curve_ = curveId;
}
