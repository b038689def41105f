// The error statistics kinds: mean error, mean absolute error and root mean squared error against
// time, against the simulation, and as three summary bars; the custom legend of the time kind.
#include <cmath>

#include "plots/observe/EPlotObserve.h"
#include "plots/widget/ChartModel.h"
#include "plots/widget/PlotData.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr int kObservationStatisticsShownSubsets = 3080;
// Standard colour numbers, in the same order as the labels below: entry s belongs to statistic s.
constexpr int kStatisticColours[] = {7, 14, 15};
// This order, mean, absolute, root mean squared, is shared by the stats arrays, the subset
// numbering and ShowStatistics; changing it in one place mislabels curves.
const char* const kCurveLabels[] = {"Mean error", "Mean absolute error", "Root mean squared error"};
constexpr int kStatisticSymbol = 44;

void labelStatistics(EPlotData& data) {
  for (int i = 0; i < 3; ++i) {
    data.SetSubsetLabel(i, kCurveLabels[i]);
    data.SetSubsetColor(i, drGetStandardColorPacked(kStatisticColours[i]));
  }
}

}  // namespace

// Residuals 3 and -1 give a mean error of 1, since signs cancel, a mean absolute error of 2 and a
// root mean squared error of sqrt(10 / 2), about 2.24. All three pointers must be valid, as they
// are written even for an empty list.
void EPlotObserve::ComputeErrorStats(const std::vector<double>& residuals, double* meanError, double* meanAbsError,
                                     double* rmsError) {
  *meanError = *meanAbsError = *rmsError = 0.0;
  // The zeros set above stand as the result; going on would divide 0 by 0.
  if (residuals.empty()) return;
  double sum = 0.0, sumAbs = 0.0, sumSquares = 0.0;
  for (double r : residuals) {
    sum += r;
    sumAbs += std::fabs(r);
    sumSquares += r * r;
  }
  const double n = double(residuals.size());
  *meanError = sum / n;
  *meanAbsError = sumAbs / n;
  *rmsError = std::sqrt(sumSquares / n);
}

// Each residual is computed minus observed, so a positive one means the model lies above the
// observation. The computed rows must have been requested for the same object list and times,
// because row timeIndex and column j are matched by position alone.
std::vector<double> EPlotObserve::Residuals(const std::vector<std::vector<double>>& computed, std::size_t timeIndex,
                                            double time) const {
  std::vector<double> residuals;
  // Arc plots end here: their computed lists stay empty, so their statistics come out as 0.
  if (timeIndex >= computed.size()) return residuals;
  const std::vector<double>& values = computed[timeIndex];
  const bool arcs = objectKind == 1;
  const std::size_t n = arcs ? observationArcs.size() : observationPoints.size();
  for (std::size_t j = 0; j < n && j < values.size(); ++j) {
    // An object without a computed value is left out altogether, so the sentinel cannot swamp the
    // averages. The result may be shorter than the object list and no longer shows which object a
    // residual came from.
    if (values[j] == OB_NO_VALUE) continue;
    const double observed = arcs ? obGetObservedArcValue(observationArcs[j], measurementIndex, time)
                                 : obGetObservedValue(observationPoints[j], measurementIndex, time);
    residuals.push_back(values[j] - observed);
  }
  return residuals;
}

// Every block of three subsets always holds all three statistics, and the flags only pick which
// are listed. With two blocks and the mean absolute error switched off, the list is 0, 2, 3, 5.
void EPlotObserve::ShowStatistics(int blocks) {
  statsPerSolution = int(showMeanError) + int(showMeanAbsError) + int(showRmsError);
  std::vector<int> shown;
  for (int b = 0; b < blocks; ++b) {
    if (showMeanError) shown.push_back(b * 3);
    if (showMeanAbsError) shown.push_back(b * 3 + 1);
    if (showRmsError) shown.push_back(b * 3 + 2);
  }
  if (EPlotChart* chart = Chart()) chart->SetIntArray(kObservationStatisticsShownSubsets, shown);
}

void EPlotObserve::BuildTimestepPlot() {
  const int m = int(solutionNames.size());
  EPlotData data;
  // Solution k owns subsets 3k to 3k + 2, so with two solutions the second one's root mean squared
  // error is subset 5.
  data.SetSize(3 * m, int(observationTimes.size()), 0);
  for (int i = 0; i < 3; ++i) data.SetSubsetLabel(i, kCurveLabels[i]);
  const bool arcs = objectKind == 1;
  for (int k = 0; k < m; ++k) {
    const std::string& solution = solutionNames[std::size_t(k)];
    // A fresh list for each solution matters for arcs, where the call below does not touch it.
    std::vector<std::vector<double>> computed;
    if (arcs)
      obGetComputedArcValues(observationArcs, computed, coverage, measurementIndex, observationTimes, solution);
    else
      obGetComputedValues(observationPoints, computed, coverage, measurementIndex, observationTimes, solution, false);
    obGetObservationTimes(observationTimes, coverage, measurementIndex, solution, objectKind, false);
    for (std::size_t i = 0; i < observationTimes.size(); ++i) {
      double stats[3];
      ComputeErrorStats(Residuals(computed, i, observationTimes[i]), &stats[0], &stats[1], &stats[2]);
      for (int s = 0; s < 3; ++s) data.SetXY(3 * k + s, int(i), observationTimes[i], stats[s]);
    }
    for (int s = 0; s < 3; ++s) data.SetSubsetColor(3 * k + s, drGetStandardColorPacked(kStatisticColours[s]));
  }
  data.Apply(ChartWindow());
  // The three curves of a solution share one code, 3 for the first, 5 for the second, 7 for the
  // third; BuildLegendEntries reads it back to match each solution name to its curves.
  for (int k = 0; k < m; ++k)
    for (int s = 0; s < 3; ++s) SetSubsetCode3270(3 * k + s, 3 + 2 * k);
  ShowStatistics(m);
  SetSubTitle(obGetMeasurementName(coverage, measurementIndex, objectKind));
}

void EPlotObserve::BuildSimulationPlot() {
  const int m = int(solutionNames.size());
  EPlotData data;
  // Here the subsets are the three statistics and the points are the solutions, placed at x = 1,
  // 2, 3 and so on.
  data.SetSize(3, m, 0);
  for (int k = 0; k < m; ++k) {
    const std::string& solution = solutionNames[std::size_t(k)];
    // The times are read again for each solution, before the computed values that are requested at
    // them.
    obGetObservationTimes(observationTimes, coverage, measurementIndex, solution, objectKind, true);
    std::vector<std::vector<double>> computed;
    if (objectKind == 1)
      obGetComputedArcValues(observationArcs, computed, coverage, measurementIndex, observationTimes, solution);
    else
      obGetComputedValues(observationPoints, computed, coverage, measurementIndex, observationTimes, solution, false);
    // The statistics are averaged over the times, so each time weighs the same however many
    // objects it has. Root mean squared errors of 1 and 3 at two times show as 2, which is not the
    // error of the pooled residuals.
    double sums[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < observationTimes.size(); ++i) {
      double stats[3];
      ComputeErrorStats(Residuals(computed, i, observationTimes[i]), &stats[0], &stats[1], &stats[2]);
      for (int s = 0; s < 3; ++s) sums[s] += stats[s];
    }
    // A simulation without observation times has nothing to average over: it shows 0.
    const double times = double(observationTimes.size());
    for (int s = 0; s < 3; ++s) data.SetXY(s, k, double(k + 1), times > 0 ? sums[s] / times : 0.0);
  }
  labelStatistics(data);
  data.Apply(ChartWindow());
  ShowStatistics(1);
  SetSubTitle(obGetMeasurementName(coverage, measurementIndex, objectKind));
}

void EPlotObserve::BuildSummaryPlot() {
  std::vector<double> times;
  if (summaryAllTimes) {
    times = observationTimes;
  } else {
    double t = 0.0;
    // Without a current time the list stays empty, no values are requested and the three bars show
    // 0.
    if (obGetCurrentTime(&t, coverage, measurementIndex, objectKind)) times.push_back(t);
  }
  if (solutionNames.empty()) {
    std::vector<std::string> names;
    int current = -1;
    obGetSolutionList(names, &current, coverage, measurementIndex, objectKind);
    if (current >= 0) solutionNames.push_back(names[std::size_t(current)]);
  }
  std::vector<double> residuals;
  if (!times.empty()) {
    std::vector<std::vector<double>> computed;
    obGetComputedValues(observationPoints, computed, coverage, measurementIndex, times, "", false);
    for (std::size_t i = 0; i < times.size(); ++i) {
      const std::vector<double> atTime = Residuals(computed, i, times[i]);
      // Unlike the simulation plot, this pools the residuals of all times before computing, so a
      // time with more valid points weighs more.
      residuals.insert(residuals.end(), atTime.begin(), atTime.end());
    }
  }
  double stats[3];
  ComputeErrorStats(residuals, &stats[0], &stats[1], &stats[2]);
  if (EPlotChart* chart = Chart()) {
    chart->SetRealArray(PLOT_X_VALUES, {});
    chart->SetRealArray(PLOT_Y_VALUES, {});
    chart->SetIntProperty(PLOT_NUM_SUBSETS, 3);
    chart->SetIntProperty(PLOT_NUM_POINTS, 1);
    chart->SetRealArray(PLOT_X_VALUES, {stats[0], stats[1], stats[2]});
    chart->SetRealArray(PLOT_Y_VALUES, {stats[0], stats[1], stats[2]});
  }
  SetSubTitle(obGetMeasurementName(coverage, measurementIndex, objectKind));
}

void EPlotObserve::BuildLegendEntries() {
  if (typeName == "Plot Timestep") {
    std::vector<EPlotLegendEntry> entries;
    const std::vector<int> colours = GetIntArray(PLOT_SUBSET_COLOURS);
    const bool shown[] = {showMeanError, showMeanAbsError, showRmsError};
    // The first three subsets suffice for the colours, because BuildTimestepPlot repeats the same
    // three for every solution.
    for (int i = 0; i < 3; ++i)
      if (shown[i])
        entries.push_back({std::size_t(i) < colours.size() ? uint32_t(colours[std::size_t(i)]) : 0u, kCurveLabels[i],
                           kStatisticSymbol});
    if (solutionNames.size() > 1 && !activeSolutionOnly) {
      const std::vector<int> codes = GetIntArray(3270);
      for (std::size_t k = 0; k < solutionNames.size(); ++k) {
        // The first subset of the solution's block stands for all three, as they share a code. The
        // second solution reads subset 3, finds 5 and gets a legend symbol of 6.
        const std::size_t at = 3 * k;
        entries.push_back({0u, solutionNames[k], (at < codes.size() ? codes[at] : 0) + 1});
      }
    }
    Legend().SetEntries(entries);
  }
  // Every kind of plot reaches this call; only the time kind replaces the entries first.
  ApplyLegendEntries();
}
