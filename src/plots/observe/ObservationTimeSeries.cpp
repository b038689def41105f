// The time series kind: per chosen observation and solution the computed curve, optionally the
// calibration target's upper and lower curves and the observed values; one measurement or all.
#include <algorithm>

#include "plots/observe/EPlotObserve.h"
#include "plots/widget/ChartModel.h"
#include "plots/widget/PlotData.h"
#include "wingui/draw/Colors.h"

namespace {

// The observation's colour, lighter and paler, for its observed and target curves.
uint32_t lightColour(uint32_t colour) {
  // The hue is kept, so the pale curves stay recognisable beside the computed one. A value of 0.9
  // and saturation of 0.8 become 1.0 and 0.4; the cap keeps the value in range.
  drHSV hsv = drRGBToHSVPacked(colour);
  hsv.value = std::min(1.0, hsv.value + 0.2);
  hsv.saturation /= 2.0;
  return drColorToRGB(drHSVToRGBPacked(hsv.hue, hsv.saturation, hsv.value));
}

// A curve group per (measurement, solution, observation): computed, [upper, lower], [observed].
struct CurveLayout {
  // With both flags set a group has four curves: computed at 0, upper at 1, lower at 2, observed
  // at 3. Without intervals the observed curve moves up to 1 and the group has two.
  bool intervals, observed;
  int Per() const { return 1 + (intervals ? 2 : 0) + (observed ? 1 : 0); }
  int ObservedOffset() const { return intervals ? 3 : 1; }
};

}  // namespace

// The observation objects of the saved selection; ids that no feature has any more are dropped.
static void resolveSelection(EPlotObserve& plot) {
  if (plot.objectKind == 1) {
    plot.observationArcs.clear();
    const std::vector<farcrec*> arcs = obGetCoverageArcs(plot.coverage);
    // The predicate does two jobs: a match appends the feature and returns false to keep the id,
    // and an id without a match returns true and is erased. The object list and the trimmed
    // selection therefore end with the same length.
    std::erase_if(plot.arcSelection, [&](int id) {
      for (farcrec* arc : arcs)
        if (obGetArcId(arc) == id) return plot.observationArcs.push_back(arc), false;
      return true;
    });
    // The point selection is left alone while the plot shows arcs.
    return;
  }
  plot.observationPoints.clear();
  const std::vector<fpointrec*> points = obGetCoveragePoints(plot.coverage);
  std::erase_if(plot.pointSelection, [&](int id) {
    for (fpointrec* point : points)
      if (obGetPointId(point) == id) return plot.observationPoints.push_back(point), false;
    return true;
  });
}

void EPlotObserve::BuildTimeSeriesPlot() { BuildSeriesCurves(false); }
void EPlotObserve::BuildAllMeasurementsPlot() { BuildSeriesCurves(true); }

// Curves are numbered by nested position, measurement outermost, then solution, then observation,
// and each group is filled on its own. Both time series kinds run through here and differ in the
// measurement loop, the labels and the codes.
void EPlotObserve::BuildSeriesCurves(bool all) {
  resolveSelection(*this);
  const bool arcs = objectKind == 1;
  // Counted after the selection is resolved, since deleted features may have shortened it.
  const int n = int(arcs ? observationArcs.size() : observationPoints.size());
  const int m = int(solutionNames.size());
  const CurveLayout layout{showIntervals, showObserved};
  const int per = layout.Per();
  const int measurements = all ? obGetMeasurementCount(coverage, objectKind) : 1;

  if (EPlotChart* chart = Chart()) {
    for (int property : {2627, 2626, 2625}) chart->SetIntCell(property, 0, 0);
  }
  Legend().ResetVisibility();
  // Two measurements, two solutions, three observations and four curves per group make 48 subsets.
  // The base index used below, ((q * m + k) * n + j) * per, gives 32 for q = 1, k = 0, j = 2, and
  // that group's observed curve is 35.
  const int subsets = measurements * m * n * per;
  SetIntProperty(PLOT_NUM_SUBSETS, subsets);

  int points = int(observationTimes.size());
  // A transient point is drawn at its own observation times, which can outnumber the solution's
  // times, so the point count is raised to the longest such series.
  if (!all && showObserved && coverage && measurementIndex != -1 && !arcs) {
    for (fpointrec* point : observationPoints) {
      if (!obIsTransientPoint(point)) continue;
      std::vector<double> times, values;
      obGetObservedSeries(coverage, point, times, values);
      points = std::max(points, int(times.size()));
    }
  }
  EPlotData data;
  data.SetSize(subsets, points, 0);
  std::vector<std::pair<int, int>> codes;  // (subset, 3270), set once the data is in the chart
  std::vector<int> lineCodes(std::size_t(subsets), 0);

  for (int q = 0; q < measurements; ++q) {
    const int measurement = all ? q : measurementIndex;
    const std::string measurementText = obGetMeasurementName(coverage, measurement, objectKind);
    for (int k = 0; k < m; ++k) {
      const std::string& solution = solutionNames[std::size_t(k)];
      // With nothing to look up, the computed curves are filled with zeros and the services are
      // not asked for times or values.
      if (!coverage || measurement == -1) {
        for (int j = 0; j < n; ++j)
          for (std::size_t i = 0; i < observationTimes.size(); ++i)
            data.SetXY(((q * m + k) * n + j) * per, int(i), 0.0, 0.0);
        continue;
      }
      obGetObservationTimes(observationTimes, coverage, measurement, solution, objectKind, true);
      // Times outside the range are removed before the computed values are requested, so that row
      // i of the result still belongs to time i. Both range ends are kept.
      std::erase_if(observationTimes, [&](double t) { return t < timeRangeMin || t > timeRangeMax; });
      std::vector<std::vector<double>> computed;
      if (arcs)
        obGetComputedArcValues(observationArcs, computed, coverage, measurement, observationTimes, solution);
      else
        obGetComputedValues(observationPoints, computed, coverage, measurement, observationTimes, solution, false);
      for (int j = 0; j < n; ++j) {
        const int b = ((q * m + k) * n + j) * per;
        // Only the computed and observed curves of a group are marked visible in the legend, not
        // the two interval curves.
        Legend().SetSubsetVisible(b, true);
        if (showObserved) Legend().SetSubsetVisible(b + layout.ObservedOffset(), true);
      }
      for (int j = 0; j < n; ++j) {
        const int b = ((q * m + k) * n + j) * per;
        fpointrec* point = arcs ? nullptr : observationPoints[std::size_t(j)];
        farcrec* arc = arcs ? observationArcs[std::size_t(j)] : nullptr;
        const std::string label = arcs ? obGetArcLabel(arc) : obGetPointLabel(point);
        const uint32_t colour = arcs ? obGetArcColor(arc) : obGetPointColor(point);
        const uint32_t light = lightColour(colour);
        const bool transient = !arcs && obIsTransientPoint(point);
        std::string curveLabel = label;
        // The solution name is added only when there are several to tell apart, so an observation
        // "A" of solution "S2" reads "A - S2", and with all measurements "A - S2 - " plus the
        // measurement name.
        if (all)
          curveLabel = m > 1 ? label + " - " + solution + " - " + measurementText : label + " - " + measurementText;
        else if (m > 1)
          curveLabel = label + " - " + solution;
        const std::string observedLabel =
            all ? label + " - " + measurementText + " - Observed" : label + " - Observed";
        codes.push_back({b, all ? b : j + 2 * k + 3});
        data.SetSubsetColor(b, colour);
        data.SetSubsetLabel(b, curveLabel);
        for (std::size_t i = 0; i < observationTimes.size(); ++i) {
          const double t = observationTimes[i];
          // A missing row or column becomes OB_NO_VALUE instead of reading past the end; for arcs,
          // whose computed lists stay empty, that is the case at every time.
          const double c = i < computed.size() && std::size_t(j) < computed[i].size() ? computed[i][std::size_t(j)]
                                                                                      : OB_NO_VALUE;
          data.SetXY(b, int(i), t, c);
          const double o = arcs ? obGetObservedArcValue(arc, measurement, t) : obGetObservedValue(point, measurement, t);
          const double w = arcs ? obGetObservedArcInterval(arc, measurement) : obGetObservedInterval(point, measurement);
          if (showIntervals) {
            // An observed value of 10 with an interval of 2 puts the upper curve at 12 and the
            // lower at 8.
            data.SetXY(b + 1, int(i), t, o + w);
            data.SetXY(b + 2, int(i), t, o - w);
          }
          // Transient points are skipped because their observed curve is written further down from
          // their own series, at times unrelated to the solution's.
          if (showObserved && !transient) data.SetXY(b + layout.ObservedOffset(), int(i), t, o);
        }
        if (showIntervals) {
          data.SetSubsetLabel(b + 1, "Upper Interval");
          data.SetSubsetLabel(b + 2, "Lower Interval");
          data.SetSubsetColor(b + 1, light);
          data.SetSubsetColor(b + 2, light);
          codes.push_back({b + 1, -1});
          codes.push_back({b + 2, -1});
          // Interval curves alone get 1 here; computed and observed curves keep the 0 they were
          // initialised with.
          lineCodes[std::size_t(b + 1)] = lineCodes[std::size_t(b + 2)] = 1;
        }
        if (showObserved) {
          const int o = b + layout.ObservedOffset();
          data.SetSubsetLabel(o, observedLabel);
          data.SetSubsetColor(o, light);
          if (transient) {
            std::vector<double> times, values;
            obGetObservedSeries(coverage, point, times, values);
            // Stopping at the shorter list keeps each value paired with its time.
            for (std::size_t i = 0; i < times.size() && i < values.size(); ++i) data.SetXY(o, int(i), times[i], values[i]);
          }
        }
      }
    }
  }
  data.Apply(ChartWindow());
  // The codes were collected in the loop and go in only now, after Apply has put the data into the
  // chart.
  for (const auto& [subset, code] : codes) SetSubsetCode3270(subset, code);
  SetSubsetCodes3271(lineCodes);
  SetSubTitle(all ? OB_ALL_MEASUREMENTS : obGetMeasurementName(coverage, measurementIndex, objectKind));
}
