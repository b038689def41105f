#pragma once
// Where a plot goes in a window: the plot rectangle, the axes fitted to the data (or to the plot's
// fixed ranges), and the legend's place. The widget only paints what this layout says.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plots/widget/ChartModel.h"
#include "plots/widget/PlotAxis.h"

// A box in data coordinates.
struct plBox {
  double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
};
// The data box of bar i of a bar series: x0 < x1, y0 the baseline 0 and y1 the value.
plBox plBarBox(const plSeries& series, std::size_t i);

// Text measurement of the device the chart is drawn on.
struct plTextMetrics {
  int lineHeight = 14;
  std::function<int(const std::string&)> width;  // pixels; when empty, 7 per character
  int textWidth(const std::string& text) const;
};

struct plRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
};

// One line of the legend: a subset's name and look, or a custom entry.
struct plLegendLine {
  std::string text;
  uint32_t colour = 0;
  bool lines = true, points = false, bars = false;
  int lineStyle = 0, symbol = 0;  // as the subset's (plSeries)
};

struct plChartLayout {
  plRect plot;  // the axes' box
  plAxisScale x, y;
  plAxisMapping xMap, yMap;
  // At the chart's legend location: a column of lines at the left or right, a row at the top or
  // bottom; empty when there is no legend.
  plRect legend;
  bool legendRow = false;
  int titleY = 0;   // baseline-free top of the title line
  int subtitleY = 0;  // top of the subtitle's line, under the title
  int xTitleY = 0;  // top of the x title's line
  int yTitleX = 0;  // left of the rotated y title
};

// Written under the x axis in place of the tick numbers.
struct plAxisLabel {
  double x = 0.0;
  std::string text;
};

constexpr int kPlotTickLength = 5;
constexpr int kPlotPadding = 8;
// A legend line's sample before its text, and the gap between two lines of a row.
constexpr int kPlotLegendSample = 30;
constexpr int kPlotLegendGap = 12;

// The chart as it is drawn: values equal to its missing-value marker become gaps, every series is
// a bar series under the bar plotting method, and only the subsets the legend lists keep a legend
// line.
EPlotChart plDisplayedChart(const EPlotChart& chart);
// The data's range over every series (points with a non-finite coordinate are skipped; a bar
// counts with its whole box, baseline included); false when there is no such point.
bool plDataRange(const EPlotChart& chart, double* xMin, double* xMax, double* yMin, double* yMax);
// The legend's lines: the custom entries when the chart lists them (a single -1 in the legend's
// subsets with custom texts set), else every subset with a name that is not blank.
std::vector<plLegendLine> plLegendLines(const EPlotChart& chart);
// The width of one legend line: its sample and its text.
int plLegendLineWidth(const plLegendLine& line, const plTextMetrics& text);
// A bar chart's point labels of its first subset, placed under the bars' centres; one label more
// than there are bars labels the boundaries instead (label i at bar i's left edge, the last at the
// last bar's right edge). Blank labels are left out; none for other charts.
std::vector<plAxisLabel> plPointAxisLabels(const EPlotChart& chart);
plChartLayout plLayoutChart(const EPlotChart& chart, int width, int height, const plTextMetrics& text);
