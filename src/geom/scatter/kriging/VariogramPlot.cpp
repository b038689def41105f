/*
 * Turns a kriging record into a chart: a series for each visible experimental variogram, then the
 * model curves, all computed at one shared set of lags. Each series is pushed first and styled
 * afterwards, because the style codes are addressed by the series' index. A record without
 * structures yields a chart of its experimental curves alone.
 */
#include "geom/scatter/kriging/VariogramPlot.h"

#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/VariogramModels.h"

namespace {

// The chart's subset codes: the experimental variograms are solid lines through their points, the
// model curves lines of their own style without points.
constexpr int kVariogramLineCode = 0, kVariogramPointCode = 7;
constexpr int kModelLineCode = 6, kNoPointsCode = 0;

// Styles the series pushed last, so it has to follow the push_back: with three series in the chart
// the codes go to subset 2. On an empty chart the subset would be -1.
void setCodes(EPlotChart& chart, int line, int point) {
  const int subset = static_cast<int>(chart.series.size()) - 1;
  chart.SetIntCell(PLOT_SERIES_LINE_TYPE, subset, line);
  chart.SetIntCell(PLOT_SERIES_POINT_TYPE, subset, point);
}

// Appends one model curve; curve 0 is the main one, 1 and 2 are the anisotropic ones. It needs at
// least one structure, since the colour comes from the front one.
void addModelSeries(EPlotChart& chart, const EKrigingData& data, const std::vector<double>& lags, int curve,
                    const char* name) {
  plSeries series;
  series.name = name;
  series.colour = data.structures.front()->lineAtt.GetColorRef();
  const std::vector<double> values = iniDrawModelVariograms(data, lags, curve);
  // Exactly 100 points are copied, so both lags and values must hold at least that many; with
  // fewer the end iterators would run past the vectors.
  series.x.assign(lags.begin(), lags.begin() + 100);
  series.y.assign(values.begin(), values.begin() + 100);
  chart.series.push_back(std::move(series));
  setCodes(chart, kModelLineCode, kNoPointsCode);
}

}  // namespace

EPlotChart krVariogramChart(const EKrigingData& data, bool is2D) {
  EPlotChart chart;
  chart.xTitle = "Distance";
  chart.yTitle = "Variogram";
  // Lag distances are measured from 0: the axis starts there, wherever the first lag lies.
  chart.SetIntProperty(PLOT_X_SCALE, PLOT_MINIMUM_SCALE);
  chart.SetRealProperty(PLOT_X_MIN, 0.0);
  for (const auto& v : data.expVariograms) {
    if (!v->visible) continue;
    plSeries series;
    series.name = v->name;
    series.colour = v->lineAtt.GetColorRef();
    series.x = v->distances;
    series.y = v->gammaValues;
    chart.series.push_back(std::move(series));
    setCodes(chart, kVariogramLineCode, kVariogramPointCode);
  }
  if (data.structures.empty()) return chart;
  const std::vector<double> lags = krModelCurveAbscissae(data);
  addModelSeries(chart, data, lags, 0, "Model var.");
  bool anis1 = false, anis2 = false;
  for (const auto& s : data.structures) {
    anis1 = anis1 || krDiffersFromOne(s->anis1);
    anis2 = anis2 || krDiffersFromOne(s->anis2);
  }
  // One structure with a factor other than 1 is enough for the extra curve, which covers the whole
  // model. In 2D the second factor is ignored.
  if (anis1) addModelSeries(chart, data, lags, 1, "Model var.-anis1");
  if (anis2 && !is2D) addModelSeries(chart, data, lags, 2, "Model var.-anis2");
  return chart;
}
