#pragma once
// What the chart draws over its series and how a drag zooms it. Graph annotations: while 3290 is set,
// the points of 3291 (x) and 3292 (y) with their kinds (3246) and colours (3236); a point of kind 38
// starts a straight segment that the next point, of kind 45, ends. Zoom: while the zoom mode (3282) is
// not 0, a drag over the plot box shows that part of the graph (3 both axes, 1 x only, 2 y only); the
// chart is then zoomed (3283) and shows the ranges of 3284, 3285 (x) and 3248, 3249 (y), whatever its
// own scale, until the unzoom command ends the zoom.
#include <cstdint>
#include <vector>

#include "plots/widget/ChartModel.h"
#include "plots/widget/PlotChart.h"

inline constexpr int PLOT_ANNOTATIONS_ON = 3290, PLOT_ANNOTATION_X = 3291, PLOT_ANNOTATION_Y = 3292,
                     PLOT_ANNOTATION_KINDS = 3246, PLOT_ANNOTATION_COLOURS = 3236;
inline constexpr int PLOT_ZOOM_MODE = 3282, PLOT_ZOOMED = 3283;
inline constexpr int PLOT_ZOOM_X_MIN = 3284, PLOT_ZOOM_X_MAX = 3285, PLOT_ZOOM_Y_MIN = 3248, PLOT_ZOOM_Y_MAX = 3249;
// The notification a chart sends its plot after a zoom.
inline constexpr int PLOT_NOTICE_ZOOMED = 3966;

struct plAnnotationLine {
  double x0, y0, x1, y1;
  uint32_t colour;  // 0x00BBGGRR
};
// The segments to draw, cut to the graph's ranges (segments may reach far beyond them, as the zero line
// of a residual plot does); none while annotations are off.
std::vector<plAnnotationLine> plAnnotationLines(const EPlotChart& chart, const plChartLayout& layout);

// Zooms the chart onto the part of the graph between the two pixels of its layout; false, changing
// nothing, for a drag of fewer than 3 pixels along a zoomed axis or while the zoom mode is 0.
bool plZoomChart(EPlotChart& chart, const plChartLayout& layout, int x0, int y0, int x1, int y1);
// A zoomed chart is drawn on its zoom ranges, over its own scale, until it is unzoomed.
void plApplyZoom(EPlotChart& shown);
void plUnzoomChart(EPlotChart& chart);
