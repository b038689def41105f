/*
 * Turns a chart model into what is painted and where. plDisplayedChart makes a copy with gaps,
 * hidden subsets and zoom applied, and the other functions read whatever chart they are given.
 * plLayoutChart combines the data range, the legend lines and the device's text measurements into
 * rectangles, axis scales and pixel mappings. Nothing is kept between calls.
 */
#include "plots/widget/PlotChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plots/widget/ChartOverlays.h"

int plTextMetrics::textWidth(const std::string& text) const {
  return width ? width(text) : static_cast<int>(text.size()) * 7;
}

plBox plBarBox(const plSeries& series, std::size_t i) {
  // The absolute value keeps x0 at or below x1 for a negative width. A negative bar value still
  // puts y1 below y0.
  const double half = std::fabs(series.barWidth) / 2.0;
  return {series.x[i] - half, series.x[i] + half, 0.0, series.y[i]};
}

bool plDataRange(const EPlotChart& chart, double* xMin, double* xMax, double* yMin, double* yMax) {
  // Inverted infinities let the first usable point set all four bounds. Without one they stay
  // inverted, so the caller must check the result before using them.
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
        // Both corners count, because the value may lie on either side of the baseline: a bar at x
        // 2 of width 1 and value -3 widens the range to 1.5..2.5 and -3..0.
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
  // Working on a copy leaves the caller's chart with its markers, hidden subsets and names intact.
  EPlotChart shown = chart;
  const std::optional<double> missing = chart.Missing();
  const bool bars = chart.IsBarChart();
  const std::vector<int> listed = chart.GetIntArray(PLOT_LEGEND_SUBSETS);
  // An empty list or a leading -1 means no selection, and the series names then stay as they are.
  const bool someListed = !listed.empty() && listed.front() != -1;
  const std::vector<int> drawn = chart.GetIntArray(PLOT_SHOWN_SUBSETS);
  const auto isDrawn = [&drawn](int i) {
    if (drawn.empty()) return true;
    // The first element is a count and the subset indexes follow it: {2, 0, 3, 5} draws subsets 0
    // and 3 and ignores the 5, while {0} draws none. Clamping keeps a wrong count inside the list.
    const auto end = drawn.begin() + 1 + std::clamp(drawn.front(), 0, int(drawn.size()) - 1);
    return std::find(drawn.begin() + 1, end, i) != end;
  };
  for (std::size_t i = 0; i < shown.series.size(); ++i) {
    plSeries& s = shown.series[i];
    if (missing) {
      // The match is exact, with no tolerance. The resulting NaN is what makes plDataRange skip
      // the point.
      for (std::vector<double>* values : {&s.x, &s.y})
        for (double& v : *values)
          if (v == *missing) v = std::numeric_limits<double>::quiet_NaN();
    }
    if (bars) s.bars = true;
    // The values are emptied but the series stays in place, so later indexes still match the
    // subset numbers, and its name can still give a legend line.
    if (!isDrawn(int(i))) s.x.clear(), s.y.clear();
    if (someListed && std::find(listed.begin(), listed.end(), int(i)) == listed.end()) s.name.clear();
  }
  plApplyZoom(shown);
  return shown;
}

namespace {

bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// About one labelled tick per this many pixels.
constexpr int kPixelsPerTickX = 80;
constexpr int kPixelsPerTickY = 40;

int widestLabel(const plAxisScale& axis, const plTextMetrics& text) {
  int widest = 0;
  // Measures the labels with the step that spaces the ticks, so the width covers the decimals they
  // really show.
  for (double v : plTickValues(axis)) widest = std::max(widest, text.textWidth(plTickLabel(v, axis.step)));
  return widest;
}

}  // namespace

std::vector<plLegendLine> plLegendLines(const EPlotChart& chart) {
  std::vector<plLegendLine> lines;
  const std::vector<int> listed = chart.GetIntArray(PLOT_LEGEND_SUBSETS);
  const std::vector<std::string> texts = chart.GetStringArray(PLOT_LEGEND_TEXTS);
  // A custom entry without a matching colour gets 0, black, and its sample shows points only.
  if (listed.size() == 1 && listed.front() == -1 && !texts.empty()) {
    const std::vector<int> colours = chart.GetIntArray(PLOT_LEGEND_COLOURS);
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (!isBlank(texts[i]))
        lines.push_back({texts[i], i < colours.size() ? uint32_t(colours[i]) & 0xFFFFFF : 0u, false, true, false});
    return lines;
  }
  for (const plSeries& s : chart.series)
    if (!isBlank(s.name))
      lines.push_back({s.name, s.colour, s.lines && !s.bars, s.points && !s.bars, s.bars, s.lineStyle, s.symbol});
  return lines;
}

int plLegendLineWidth(const plLegendLine& line, const plTextMetrics& text) {
  return kPlotLegendSample + text.textWidth(line.text);
}

std::vector<plAxisLabel> plPointAxisLabels(const EPlotChart& chart) {
  std::vector<plAxisLabel> out;
  if (!chart.IsBarChart() || chart.series.empty()) return out;
  const plSeries& s = chart.series.front();
  const std::size_t n = std::min(s.x.size(), s.y.size());
  const std::vector<std::string> labels = chart.GetStringArray(PLOT_POINT_LABELS);
  // With three bars, three labels sit at the centres and four mark the edges. Any other count is
  // treated as centre labels, and those beyond the last bar are ignored.
  const bool boundaries = n > 0 && labels.size() == n + 1;
  for (std::size_t i = 0; i < labels.size() && i < n + (boundaries ? 1 : 0); ++i) {
    if (isBlank(labels[i])) continue;
    // Boundaries require at least one bar, so n - 1 cannot wrap around here.
    const double x = !boundaries ? s.x[i] : i < n ? plBarBox(s, i).x0 : plBarBox(s, n - 1).x1;
    if (std::isfinite(x)) out.push_back({x, labels[i]});
  }
  return out;
}

// Works in a fixed order, since each step needs the one before: legend and text lines settle the
// plot height, the height sets the number of y ticks, the widest y label sets the left edge, and
// the remaining width sets the number of x ticks.
plChartLayout plLayoutChart(const EPlotChart& chart, int width, int height, const plTextMetrics& text) {
  plChartLayout layout;
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  const bool hasData = plDataRange(chart, &x0, &x1, &y0, &y1);
  // One NaN end is enough to make plAutoAxis fall back to 0..1 on each axis.
  if (!hasData) x0 = y0 = std::numeric_limits<double>::quiet_NaN();

  // The legend: a column at the left or right, a row at the top or bottom.
  const std::vector<plLegendLine> lines = chart.showLegend ? plLegendLines(chart) : std::vector<plLegendLine>();
  const int location = chart.legendLocation;
  const bool row = location == 0 || location == 1;
  int legendWidth = 0, legendHeight = 0;
  if (!lines.empty()) {
    for (const plLegendLine& line : lines) {
      const int w = plLegendLineWidth(line, text);
      legendWidth = row ? legendWidth + w + (legendWidth ? kPlotLegendGap : 0) : std::max(legendWidth, w);
    }
    // The cap keeps a long legend within the window's padding, and the floor of 1 covers a very
    // narrow window.
    legendWidth = std::min(legendWidth + 2 * kPlotPadding, std::max(1, width - 2 * kPlotPadding));
    legendHeight = (row ? 1 : static_cast<int>(lines.size())) * text.lineHeight + kPlotPadding;
  }
  const int legendAbove = location == 0 && legendHeight ? legendHeight + kPlotPadding : 0;
  const int legendBelow = location == 1 && legendHeight ? legendHeight + kPlotPadding : 0;
  const int legendLeft = location == 2 && legendWidth ? legendWidth + kPlotPadding : 0;
  const int legendRight = location == 3 && legendWidth ? legendWidth + kPlotPadding : 0;

  const bool titled = !chart.title.empty() || !chart.subtitle.empty();
  const int titleLines = (chart.title.empty() ? 0 : 1) + (chart.subtitle.empty() ? 0 : 1);
  const int titleBottom = kPlotPadding + (titled ? titleLines * text.lineHeight + kPlotPadding : 0);
  // Half a text line stays free above the box when neither a title nor a top legend already leaves
  // room.
  const int top = titleBottom + legendAbove + (!titled && !legendAbove ? text.lineHeight / 2 : 0);
  const int xTextBottom =
      kPlotTickLength + 2 + text.lineHeight + (chart.xTitle.empty() ? 0 : text.lineHeight + 4) + kPlotPadding;
  const int bottomRoom = xTextBottom + legendBelow;
  // With height 300, line height 14 and no titles or legend, top is 15 and the room below 29,
  // leaving 256 pixels and so at most 6 y intervals.
  const int plotHeight = std::max(1, height - top - bottomRoom);
  layout.y = chart.fixedY ? plFixedAxis(chart.yMin, chart.yMax, std::max(1, plotHeight / kPixelsPerTickY))
                          : plAutoAxis(y0, y1, std::max(1, plotHeight / kPixelsPerTickY));
  // The y labels' width decides where the box starts.
  const int left = kPlotPadding + legendLeft + (chart.yTitle.empty() ? 0 : text.lineHeight + 4) +
                   widestLabel(layout.y, text) + 3 + kPlotTickLength;
  const int rightRoom = kPlotPadding + (legendRight ? legendRight : text.textWidth("0") * 2);
  const int plotWidth = std::max(1, width - left - rightRoom);
  const int xTicks = std::max(1, plotWidth / kPixelsPerTickX);
  if (chart.fixedX) {
    layout.x = plFixedAxis(chart.xMin, chart.xMax, xTicks);
  } else if (chart.fromXMin && hasData) {
    // If all data lies before the given start, the maximum makes both ends equal, and plAutoAxis
    // then pads them instead of swapping a reversed range.
    layout.x = plAutoAxis(chart.xMin, std::max(chart.xMin, x1), xTicks);
    // Ticks stay on multiples of the step: a start of 3 with step 5 has its first tick at 5.
    layout.x.min = chart.xMin;  // the given start, not the tick below it
  } else {
    layout.x = plAutoAxis(x0, x1, xTicks);
  }

  layout.plot = {left, top, plotWidth, plotHeight};
  layout.xMap = {layout.x.min, layout.x.max, left, left + plotWidth};
  // The mapping starts at the bottom pixel, so larger values land higher up.
  layout.yMap = {layout.y.min, layout.y.max, top + plotHeight, top};
  layout.titleY = kPlotPadding;
  layout.subtitleY = kPlotPadding + (chart.title.empty() ? 0 : text.lineHeight);
  layout.xTitleY = top + plotHeight + kPlotTickLength + 2 + text.lineHeight + 4;
  layout.yTitleX = kPlotPadding + legendLeft;
  layout.legendRow = row;
  if (!lines.empty()) {
    const int centred = std::max(kPlotPadding, (width - legendWidth) / 2);
    switch (location) {
      case 0:
        layout.legend = {centred, titleBottom, legendWidth, legendHeight};
        break;
      case 2:
        layout.legend = {kPlotPadding, top, legendWidth, legendHeight};
        break;
      case 3:
        layout.legend = {layout.plot.right() + kPlotPadding, top, legendWidth, legendHeight};
        break;
      default:
        layout.legend = {centred, top + plotHeight + xTextBottom, legendWidth, legendHeight};
        break;
    }
  }
  return layout;
}
