#pragma once
// What one chart shows (titles, series of points and lines, legend, axis ranges) and where it goes
// in a window: the plot rectangle, the axes fitted to the data, and the legend's place. The widget
// only paints what this layout says.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plots/widget/PlotAxis.h"

struct plSeries {
  std::string name;
  std::vector<double> x, y;
  uint32_t colour = 0x000000;  // 0x00BBGGRR, as everywhere in the program
  bool lines = true;
  bool points = true;
  int pointSize = 5;  // pixels across a point's square
  // A bar series draws each point as a filled bar from 0 up (or down) to y, barWidth wide and
  // centred on x; lines and points are then not drawn.
  bool bars = false;
  double barWidth = 1.0;
};

// A box in data coordinates.
struct plBox {
  double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
};
// The data box of bar i of a bar series: x0 < x1, y0 the baseline 0 and y1 the value.
plBox plBarBox(const plSeries& series, std::size_t i);

struct plChartData {
  std::string title;
  std::string xTitle, yTitle;
  std::vector<plSeries> series;
  bool showLegend = true;
  // Fixed axis ranges; otherwise the axes fit the data.
  bool fixedX = false, fixedY = false;
  double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;
};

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

struct plChartLayout {
  plRect plot;      // the axes' box
  plAxisScale x, y;
  plAxisMapping xMap, yMap;
  plRect legend;    // empty when there is no legend
  int titleY = 0;   // baseline-free top of the title line
};

constexpr int kPlotTickLength = 5;
constexpr int kPlotPadding = 8;

// The data's range over every series (points with a non-finite coordinate are skipped; a bar
// counts with its whole box, baseline included); false when there is no such point.
bool plDataRange(const plChartData& chart, double* xMin, double* xMax, double* yMin, double* yMax);
plChartLayout plLayoutChart(const plChartData& chart, int width, int height, const plTextMetrics& text);
