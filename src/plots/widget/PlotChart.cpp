#include "plots/widget/PlotChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

int plTextMetrics::textWidth(const std::string& text) const {
  return width ? width(text) : static_cast<int>(text.size()) * 7;
}

plBox plBarBox(const plSeries& series, std::size_t i) {
  const double half = std::fabs(series.barWidth) / 2.0;
  return {series.x[i] - half, series.x[i] + half, 0.0, series.y[i]};
}

bool plDataRange(const EPlotChart& chart, double* xMin, double* xMax, double* yMin, double* yMax) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  *xMin = *yMin = inf;
  *xMax = *yMax = -inf;
  bool any = false;
  auto widen = [&](double x, double y) {
    *xMin = std::min(*xMin, x);
    *xMax = std::max(*xMax, x);
    *yMin = std::min(*yMin, y);
    *yMax = std::max(*yMax, y);
  };
  for (const plSeries& s : chart.series) {
    const size_t n = std::min(s.x.size(), s.y.size());
    for (size_t i = 0; i < n; ++i) {
      if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) continue;
      if (s.bars) {
        const plBox bar = plBarBox(s, i);
        widen(bar.x0, bar.y0);
        widen(bar.x1, bar.y1);
      } else {
        widen(s.x[i], s.y[i]);
      }
      any = true;
    }
  }
  return any;
}

EPlotChart plDisplayedChart(const EPlotChart& chart) {
  EPlotChart shown = chart;
  const std::optional<double> missing = chart.Missing();
  const bool bars = chart.IsBarChart();
  const std::vector<int> listed = chart.GetIntArray(PLOT_LEGEND_SUBSETS);
  const bool someListed = !listed.empty() && listed.front() != -1;
  for (std::size_t i = 0; i < shown.series.size(); ++i) {
    plSeries& s = shown.series[i];
    if (missing) {
      for (std::vector<double>* values : {&s.x, &s.y})
        for (double& v : *values)
          if (v == *missing) v = std::numeric_limits<double>::quiet_NaN();
    }
    if (bars) s.bars = true;
    if (someListed && std::find(listed.begin(), listed.end(), int(i)) == listed.end()) s.name.clear();
  }
  return shown;
}

namespace {

// About one labelled tick per this many pixels.
constexpr int kPixelsPerTickX = 80;
constexpr int kPixelsPerTickY = 40;

int widestLabel(const plAxisScale& axis, const plTextMetrics& text) {
  int widest = 0;
  for (double v : plTickValues(axis)) widest = std::max(widest, text.textWidth(plTickLabel(v, axis.step)));
  return widest;
}

}  // namespace

plChartLayout plLayoutChart(const EPlotChart& chart, int width, int height, const plTextMetrics& text) {
  plChartLayout layout;
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  const bool hasData = plDataRange(chart, &x0, &x1, &y0, &y1);
  if (!hasData) x0 = y0 = std::numeric_limits<double>::quiet_NaN();

  // Legend on the right, one line per named series with a sample in front of the name.
  int legendWidth = 0, legendLines = 0;
  if (chart.showLegend) {
    for (const plSeries& s : chart.series) {
      if (s.name.empty()) continue;
      legendWidth = std::max(legendWidth, text.textWidth(s.name));
      ++legendLines;
    }
    if (legendLines) legendWidth += 30 + 2 * kPlotPadding;
  }

  const int top = kPlotPadding + (chart.title.empty() ? text.lineHeight / 2 : text.lineHeight + kPlotPadding);
  const int bottomRoom =
      kPlotTickLength + 2 + text.lineHeight + (chart.xTitle.empty() ? 0 : text.lineHeight + 4) + kPlotPadding;
  const int plotHeight = std::max(1, height - top - bottomRoom);
  layout.y = chart.fixedY ? plFixedAxis(chart.yMin, chart.yMax, std::max(1, plotHeight / kPixelsPerTickY))
                          : plAutoAxis(y0, y1, std::max(1, plotHeight / kPixelsPerTickY));
  // The y labels' width decides where the box starts.
  const int left = kPlotPadding + (chart.yTitle.empty() ? 0 : text.lineHeight + 4) + widestLabel(layout.y, text) + 3 +
                   kPlotTickLength;
  const int rightRoom = kPlotPadding + (legendWidth ? legendWidth + kPlotPadding : text.textWidth("0") * 2);
  const int plotWidth = std::max(1, width - left - rightRoom);
  layout.x = chart.fixedX ? plFixedAxis(chart.xMin, chart.xMax, std::max(1, plotWidth / kPixelsPerTickX))
                          : plAutoAxis(x0, x1, std::max(1, plotWidth / kPixelsPerTickX));

  layout.plot = {left, top, plotWidth, plotHeight};
  layout.xMap = {layout.x.min, layout.x.max, left, left + plotWidth};
  layout.yMap = {layout.y.min, layout.y.max, top + plotHeight, top};
  layout.titleY = kPlotPadding;
  if (legendLines)
    layout.legend = {layout.plot.right() + kPlotPadding, top, legendWidth,
                     legendLines * text.lineHeight + kPlotPadding};
  return layout;
}
