/*
 * Turns chart properties into overlay segments and keeps a drag zoom as properties of the chart.
 * Annotation points are paired into segments and cut to the ranges of the layout. A zoom converts
 * the drag's pixels through the layout's maps and stores four ranges and a flag, which plApplyZoom
 * later copies over the axis ranges. Unzooming clears only the flag, so the stored ranges remain
 * but are ignored.
 */
#include "plots/widget/ChartOverlays.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kSegmentStart = 38, kSegmentEnd = 45;
constexpr int kZoomBoth = 3, kZoomX = 1, kZoomY = 2;
constexpr int kLeastDrag = 3;

// Cuts the segment to the box (Liang-Barsky); false when none of it lies inside.
bool clipToBox(plAnnotationLine& line, double xMin, double xMax, double yMin, double yMax) {
  // A point of the segment is start + t * (dx, dy); sides being entered raise t0, sides being left
  // lower t1. For x from -10 to 30 in a box 0 to 10, t0 becomes 0.25 and t1 0.5, leaving x 0 to
  // 10.
  const double dx = line.x1 - line.x0, dy = line.y1 - line.y0;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {line.x0 - xMin, xMax - line.x0, line.y0 - yMin, yMax - line.y0};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: there is no crossing to divide for, and a negative q puts the whole
    // segment outside.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  line = {line.x0 + t0 * dx, line.y0 + t0 * dy, line.x0 + t1 * dx, line.y0 + t1 * dy, line.colour};
  return true;
}

}  // namespace

std::vector<plAnnotationLine> plAnnotationLines(const EPlotChart& chart, const plChartLayout& layout) {
  std::vector<plAnnotationLine> lines;
  if (chart.GetIntProperty(PLOT_ANNOTATIONS_ON) == 0) return lines;
  const std::vector<double> x = chart.GetRealArray(PLOT_ANNOTATION_X), y = chart.GetRealArray(PLOT_ANNOTATION_Y);
  const std::vector<int> kinds = chart.GetIntArray(PLOT_ANNOTATION_KINDS);
  const std::vector<int> colours = chart.GetIntArray(PLOT_ANNOTATION_COLOURS);
  // The shortest array sets the limit; colours may run short, and a segment without one is black.
  const std::size_t n = std::min({x.size(), y.size(), kinds.size()});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (kinds[i] != kSegmentStart || kinds[i + 1] != kSegmentEnd) continue;
    const uint32_t colour = i < colours.size() ? static_cast<uint32_t>(colours[i]) : 0;
    plAnnotationLine line{x[i], y[i], x[i + 1], y[i + 1], colour};
    if (clipToBox(line, layout.x.min, layout.x.max, layout.y.min, layout.y.max)) lines.push_back(line);
  }
  return lines;
}

bool plZoomChart(EPlotChart& chart, const plChartLayout& layout, int x0, int y0, int x1, int y1) {
  const int mode = chart.GetIntProperty(PLOT_ZOOM_MODE);
  const bool zoomX = mode == kZoomBoth || mode == kZoomX, zoomY = mode == kZoomBoth || mode == kZoomY;
  // Only zoomed axes need the least drag, so a flat horizontal drag still zooms in mode 1.
  if ((!zoomX && !zoomY) || (zoomX && std::abs(x1 - x0) < kLeastDrag) || (zoomY && std::abs(y1 - y0) < kLeastDrag))
    return false;
  // An axis that is not zoomed keeps the range it shows now, fitted or fixed.
  double xMin = layout.x.min, xMax = layout.x.max, yMin = layout.y.min, yMax = layout.y.max;
  if (zoomX) {
    const double a = layout.xMap.toValue(x0), b = layout.xMap.toValue(x1);
    xMin = std::min(a, b), xMax = std::max(a, b);
  }
  if (zoomY) {
    const double a = layout.yMap.toValue(y0), b = layout.yMap.toValue(y1);
    yMin = std::min(a, b), yMax = std::max(a, b);
  }
  // All four are stored even for a one-axis zoom, because plApplyZoom fixes both axes.
  for (auto [property, value] : {std::pair{PLOT_ZOOM_X_MIN, xMin}, {PLOT_ZOOM_X_MAX, xMax}, {PLOT_ZOOM_Y_MIN, yMin},
                                 {PLOT_ZOOM_Y_MAX, yMax}})
    chart.SetRealProperty(property, value);
  chart.SetIntProperty(PLOT_ZOOMED, 1);
  return true;
}

void plApplyZoom(EPlotChart& shown) {
  if (shown.GetIntProperty(PLOT_ZOOMED) == 0) return;
  // The previous ranges are overwritten, not saved.
  shown.fixedX = shown.fixedY = true;
  shown.xMin = shown.GetRealProperty(PLOT_ZOOM_X_MIN), shown.xMax = shown.GetRealProperty(PLOT_ZOOM_X_MAX);
  shown.yMin = shown.GetRealProperty(PLOT_ZOOM_Y_MIN), shown.yMax = shown.GetRealProperty(PLOT_ZOOM_Y_MAX);
}

void plUnzoomChart(EPlotChart& chart) { chart.SetIntProperty(PLOT_ZOOMED, 0); }
