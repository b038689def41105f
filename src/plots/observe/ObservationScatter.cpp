// The computed and residual scatter kinds, and the reference lines and zoom rules they share with
// the error kinds.
#include <algorithm>

#include "plots/observe/EPlotObserve.h"
#include "plots/widget/ChartModel.h"
#include "plots/widget/PlotChart.h"
#include "plots/widget/PlotData.h"

namespace {

constexpr int kAnnotationX = 3291, kAnnotationY = 3292, kAnnotationType = 3246, kAnnotationColour = 3236,
              kAnnotationText = 3293;
constexpr int kAnnotationsOn = 3290, kAnnotationsShown = 3208;
constexpr int kSegmentStart = 38, kSegmentEnd = 45;
// Stands in for an unbounded end, so the zero line runs past both edges of an ordinary axis.
constexpr double kFar = 1e10;
constexpr int kCodeCycle = 20;

bool isComputed(const std::string& t) { return t == "Plot Computed" || t == "Plot Computed_WT"; }
bool isWeighted(const std::string& t) { return t == "Plot Computed_WT" || t == "Plot Residual_WT"; }
bool isResidual(const std::string& t) { return t == "Plot Residual" || t == "Plot Residual_WT"; }

}  // namespace

// Every pair of solution and feature becomes a subset of its own with a single point, which gives
// each point its own label and colour. With 2 solutions and 3 features there are 6 subsets, and
// the last feature of the second solution is number 1 * 3 + 2 = 5.
void EPlotObserve::BuildScatterPlot() {
  observationTimes.clear();
  const bool arcs = objectKind == 1;
  const std::size_t n = arcs ? observationArcs.size() : observationPoints.size();
  const std::size_t m = solutionNames.size();
  EPlotData data;
  data.SetSize(int(m * n), 1, 0);
  const bool weighted = isWeighted(typeName);
  for (std::size_t h = 0; h < m; ++h) {
    const std::string& solution = solutionNames[h];
    std::vector<std::vector<double>> computed;
    std::vector<double> observedWeighted;
    if (arcs) {
      obGetComputedArcValues(observationArcs, computed, coverage, measurementIndex, observationTimes, solution);
    } else {
      obGetComputedValues(observationPoints, computed, coverage, measurementIndex, observationTimes, solution,
                          weighted);
      if (weighted)
        obGetWeightedObserved(observationPoints, observedWeighted, coverage, measurementIndex, observationTimes,
                              solution);
    }
    const std::vector<double> noValues;
    const std::vector<double>& values = computed.empty() ? noValues : computed.front();
    for (std::size_t j = 0; j < n; ++j) {
      const int s = int(h * n + j);
      // The code moves on by one per feature and per solution and wraps at 20: feature 19 has code
      // 19 in the first solution and 0 in the second.
      SetSubsetCode3270(s, int((h + j) % kCodeCycle));
      std::string label = arcs ? obGetArcLabel(observationArcs[j]) : obGetPointLabel(observationPoints[j]);
      // The solution name is added only when several solutions share the plot and the feature's
      // label alone would be ambiguous.
      if (m > 1) label += " " + solution;
      data.SetSubsetLabel(s, label);
      double x = 0.0;
      if (weighted) {
        x = j < observedWeighted.size() ? observedWeighted[j] : 0.0;
      } else {
        double t = 0.0;
        // A steady measurement is read at time 0 and a transient one at the current time. If no
        // current time is available, x keeps its 0.
        const bool atTime = !obIsTransientMeasurement(coverage, measurementIndex, objectKind) ||
                            obGetCurrentTime(&t, coverage, measurementIndex, objectKind);
        if (atTime)
          x = arcs ? obGetObservedArcValue(observationArcs[j], measurementIndex, t)
                   : obGetObservedValue(observationPoints[j], measurementIndex, t);
      }
      data.SetSubsetColor(s, arcs ? obGetArcColor(observationArcs[j]) : obGetPointColor(observationPoints[j]));
      double c = j < values.size() ? values[j] : OB_NO_VALUE, r = 0.0;
      // A value that was not computed must be caught before the subtraction, or the marker number
      // itself would be plotted as a huge residual. Both results become missing, so either kind
      // can use its own.
      if (c == OB_NO_VALUE)
        c = r = PLOT_MISSING_VALUE;
      else
        r = c - x;
      // The observed value is the x coordinate in all four kinds. Observed 10 and computed 12 give
      // the point (10, 12) in a computed plot and (10, 2) in a residual plot, so a positive
      // residual means the model is too high.
      data.SetXY(s, 0, x, isResidual(typeName) ? r : c);
    }
  }
  data.Apply(ChartWindow());
  SetSubTitle(obGetMeasurementName(coverage, measurementIndex, objectKind));
  SetIntProperty(3090, 2);
  SetIntProperty(3081, 2);
  for (int property : {3279, 3274, 3287, 3288, 3281, 3272, 3254, 3022, 3648}) SetIntProperty(property, 0);
}

void EPlotObserve::SetReferenceSegment(double x0, double y0, double x1, double y1) {
  SetDoubleCell(kAnnotationX, 0, x0), SetDoubleCell(kAnnotationY, 0, y0);
  SetDoubleCell(kAnnotationX, 1, x1), SetDoubleCell(kAnnotationY, 1, y1);
  if (EPlotChart* chart = Chart()) {
    chart->SetIntArray(kAnnotationType, {kSegmentStart, kSegmentEnd});
    chart->SetIntArray(kAnnotationColour, {0, 0});
  }
  SetStringCell(kAnnotationText, 0, "");
  SetStringCell(kAnnotationText, 1, "");
}

void EPlotObserve::DrawReferenceLine() {
  const bool lined = isComputed(typeName) || isResidual(typeName) || typeName == "Plot Simulation" ||
                     typeName == "Plot Timestep";
  // The summary and time series kinds have no line of perfect fit, so their annotations are
  // switched off.
  if (!lined) {
    SetIntProperty(kAnnotationsOn, 0);
    return;
  }
  double lo = -kFar, hi = kFar;
  if (isComputed(typeName)) {
    // The diagonal is drawn only where the two axis ranges overlap. With x from 0 to 10 and y from
    // 2 to 12 it runs from (2, 2) to (10, 10).
    lo = std::max(GetDoubleProperty(PLOT_X_MIN), GetDoubleProperty(PLOT_Y_MIN));
    hi = std::min(GetDoubleProperty(PLOT_X_MAX), GetDoubleProperty(PLOT_Y_MAX));
  }
  SetIntProperty(kAnnotationsOn, 1);
  SetIntProperty(kAnnotationsShown, 0);
  SetIntProperty(2623, 0);
  if (isComputed(typeName))
    SetReferenceSegment(lo, lo, hi, hi);
  else
    SetReferenceSegment(-kFar, 0.0, kFar, 0.0);
}

void EPlotObserve::AdjustZoom() {
  Redraw();
  // An axis that fits the data shows the data's range: the fixed range starts from that one.
  if (EPlotChart* chart = Chart()) {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (plDataRange(plDisplayedChart(*chart), &x0, &x1, &y0, &y1)) {
      if (!chart->fixedX) chart->SetRealProperty(PLOT_X_MIN, x0), chart->SetRealProperty(PLOT_X_MAX, x1);
      if (!chart->fixedY) chart->SetRealProperty(PLOT_Y_MIN, y0), chart->SetRealProperty(PLOT_Y_MAX, y1);
    }
  }
  SetIntProperty(PLOT_X_SCALE, PLOT_MANUAL_SCALE);
  SetIntProperty(PLOT_Y_SCALE, PLOT_MANUAL_SCALE);
  // Read only after the displayed range was copied in, so the rules below widen what the user
  // sees. For a residual plot with y from 3 to 10, the lower end becomes -10 / 5 = -2.
  const double xMin = GetDoubleProperty(PLOT_X_MIN), xMax = GetDoubleProperty(PLOT_X_MAX);
  const double yMin = GetDoubleProperty(PLOT_Y_MIN), yMax = GetDoubleProperty(PLOT_Y_MAX);
  if (isComputed(typeName)) {
    // Both axes get the union of their ranges, so equal values lie on the diagonal of the chart: x
    // from 2 to 10 and y from 0 to 12 both become 0 to 12.
    const double top = std::max(xMax, yMax), bottom = std::min(xMin, yMin);
    if (xMax != top) SetDoubleProperty(PLOT_X_MAX, top);
    if (yMax != top) SetDoubleProperty(PLOT_Y_MAX, top);
    if (xMin != bottom) SetDoubleProperty(PLOT_X_MIN, bottom);
    if (yMin != bottom) SetDoubleProperty(PLOT_Y_MIN, bottom);
  } else if (isResidual(typeName) || typeName == "Plot Timestep" || typeName == "Plot Simulation") {
    // Zero stays in view: the line of a perfect fit.
    if (yMin > 0.0)
      SetDoubleProperty(PLOT_Y_MIN, -yMax / 5.0);
    else if (yMax < 0.0)
      SetDoubleProperty(PLOT_Y_MAX, -yMin / 5.0);
  } else if (typeName == "Plot Timeseries") {
    // The time axis follows the range stored with the plot, not the extent of the curves.
    SetDoubleProperty(PLOT_X_MIN, timeRangeMin);
    SetDoubleProperty(PLOT_X_MAX, timeRangeMax);
  }
}

// Recomputes the diagonal from two ranges read from the chart, for the computed kinds only; the
// other kinds are just redrawn.
void EPlotObserve::OnNotify3966() {
  if (isComputed(typeName)) {
    SetIntProperty(3283, 1);
    const double aMin = GetDoubleProperty(3248), aMax = GetDoubleProperty(3249);
    const double bMin = GetDoubleProperty(3284), bMax = GetDoubleProperty(3285);
    double lo = -kFar, hi = kFar;
    // Ranges that do not meet have no common stretch for the diagonal, so the annotations go off
    // and the far ends set above are written unseen. Ranges 0 to 10 and 4 to 20 do meet and give a
    // line from 4 to 10.
    if (bMin > aMax || bMax < aMin) {
      SetIntProperty(kAnnotationsOn, 0);
    } else {
      SetIntProperty(kAnnotationsOn, 1);
      lo = std::max(bMin, aMin), hi = std::min(aMax, bMax);
    }
    SetIntProperty(kAnnotationsShown, 0);
    SetIntProperty(2623, 0);
    SetReferenceSegment(lo, lo, hi, hi);
  }
  Redraw();
}
