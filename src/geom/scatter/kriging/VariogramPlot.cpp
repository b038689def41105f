#include "geom/scatter/kriging/VariogramPlot.h"

#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/VariogramModels.h"

namespace {

plSeries modelSeries(const EKrigingData& data, const std::vector<double>& lags, int curve, const char* name) {
  plSeries series;
  series.name = name;
  series.points = false;
  series.colour = data.structures.front()->lineAtt.GetColorRef();
  const std::vector<double> values = iniDrawModelVariograms(data, lags, curve);
  series.x.assign(lags.begin(), lags.begin() + 100);
  series.y.assign(values.begin(), values.begin() + 100);
  return series;
}

}  // namespace

EPlotChart krVariogramChart(const EKrigingData& data, bool is2D) {
  EPlotChart chart;
  chart.xTitle = "Distance";
  chart.yTitle = "Variogram";
  for (const auto& v : data.expVariograms) {
    if (!v->visible) continue;
    plSeries series;
    series.name = v->name;
    series.colour = v->lineAtt.GetColorRef();
    series.x = v->distances;
    series.y = v->gammaValues;
    chart.series.push_back(std::move(series));
  }
  if (data.structures.empty()) return chart;
  const std::vector<double> lags = krModelCurveAbscissae(data);
  chart.series.push_back(modelSeries(data, lags, 0, "Model var."));
  bool anis1 = false, anis2 = false;
  for (const auto& s : data.structures) {
    anis1 = anis1 || krDiffersFromOne(s->anis1);
    anis2 = anis2 || krDiffersFromOne(s->anis2);
  }
  if (anis1) chart.series.push_back(modelSeries(data, lags, 1, "Model var.-anis1"));
  if (anis2 && !is2D) chart.series.push_back(modelSeries(data, lags, 2, "Model var.-anis2"));
  return chart;
}
